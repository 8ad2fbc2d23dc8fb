/*
 * Builds the splash scene: a background, a studio logo with a debris burst, and a loading screen
 * that starts hidden with an empty bar. One Setup is threaded through the widget helpers, which
 * tie its fields to the objects they describe. ui::Build makes the objects and fills those fields,
 * and only then is the Setup moved into the SplashScreenManager that drives the scene. Registering
 * hands the scene manager a callback that repeats this whenever the scene is built.
 */
#include "game/scenes/SplashSceneBuilder.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "game/content/StudioLogo.h"
#include "game/menus/SplashScreenManager.h"
#include "game/menus/TapBurst.h"
#include "game/menus/UiParticleBurst.h"
#include "game/progression/SaveManager.h"
#include "game/ui/Widget.h"

namespace game {
namespace {

using engine::Color;
using engine::Rgb;

// The burst neither starts by itself nor removes itself when done, so whoever holds the reference
// has to play it and may do so again.
UiBurstSettings Debris() {
    UiBurstSettings debris;
    debris.count = 16;
    debris.distance = 420.0f;
    debris.sparkSize = 40.0f;
    debris.lifetime = 0.55f;
    debris.colors = {Rgb(0x8E939C), Rgb(0x5F636C), Rgb(0xFF8A1F), Rgb(0xB7BCC4)};
    debris.playOnStart = false;
    debris.destroyWhenDone = false;
    return debris;
}

// The returned widget keeps references into `s`, so the same Setup must stay alive and in place
// until ui::Build has run.
ui::Widget Logo(SplashScreenManager::Setup& s) {
    std::vector<ui::Widget> parts = content::StudioLogo();
    // The pictures are collected before the debris group joins `parts`, which keeps that group out
    // of the list of logos.
    for (ui::Widget& picture : parts) picture.Into(s.logos);
    // The debris flies from under the pebble, where it hits the ground.
    parts.push_back(
        ui::Group("LogoDebris", glm::vec2(10.0f)).At(ui::Centre, {0.0f, -140.0f}).Then([&s](engine::SceneObject& made) {
            s.particles = made.AddComponent<UiParticleBurst>(Debris());
        }));
    return ui::Group("PavrelLogo", glm::vec2(900.0f))
        .At(ui::Centre, {0.0f, 120.0f})
        .Scale({0.0f, 0.0f})  // grows in
        .Into(s.pavrelLogo)
        .With(std::move(parts));
}

// The screen is both inactive and scaled to zero: showing it takes activating it and scaling it
// up, as either one alone leaves it invisible.
ui::Widget LoadingScreen(SplashScreenManager::Setup& s) {
    const engine::UiStyle& style = engine::DefaultUiStyle();
    // The fill is 16 smaller than the bar each way, 744 by 48, which leaves a rim of 8 all round.
    // The corner radii, 32 and 24, are half of each height, so both have fully round ends.
    const glm::vec2 bar{760.0f, 64.0f};
    return ui::Group("LoadingScreen")
        .Stretch()
        .Scale({0.0f, 0.0f})
        .Hidden()
        .Into(s.loadingScreen)
        .With({
            ui::Rock("Rock", 220.0f, {0.0f, -700.0f}),
            ui::OutlinedLabel("LoadingText", "Loading the dungeon", 64.0f).At(ui::Centre, {0.0f, 40.0f}, {1000.0f, 100.0f}),
            ui::Image("LoadingBar", bar, Rgb(0x0E0A18, 0.8f))
                .Corner(32.0f)
                .Edge(6.0f, Rgb(0x3B2D4F))
                .NoRaycast()
                .At(ui::Centre, {0.0f, -80.0f})
                .With({
                    ui::Image("LoadingBarFill", bar - glm::vec2(16.0f), style.gold)
                        .Corner(24.0f)
                        .NoRaycast()
                        .Into(s.loadingBarFill)
                        .Then([](engine::SceneObject& made) {
                            auto* fill = made.GetComponent<engine::Image>();
                            // The fill uncovers from the left as the amount goes from 0 to 1; at
                            // 0.5 it shows 372 of its 744 units.
                            fill->SetFillMethod(engine::FillMethod::Horizontal);
                            fill->SetFillOrigin(engine::FillOrigin::Left);
                            fill->SetFillAmount(0.0f);
                        }),
                }),
        });
}

}  // namespace

SplashScreenManager* SplashSceneBuilder::Build(engine::Scene& scene) {
    // Held to the end of the function, so that Configure still happens inside the build scope.
    engine::Scene::BuildScope build(scene);
    auto* save = scene.CreateObject("SaveManager")->AddComponent<SaveManager>();

    engine::Canvas* canvas = engine::CreateCanvas(scene, "SplashCanvas");
    auto* splash = scene.CreateObject("SplashScreenManager")->AddComponent<SplashScreenManager>();
    SplashScreenManager::Setup s;
    s.canvas = &canvas->GetSceneObject();
    s.tapParticles = TapBurstTemplate();
    s.save = save;
    // The order is the drawing order: the background comes first so that the logo and the loading
    // screen lie over it.
    const ui::Widget table[] = {
        ui::Image("Background", glm::vec2(0.0f), Rgb(0x140E24)).Stretch(),
        Logo(s),
        LoadingScreen(s),
    };
    ui::Build(scene, &canvas->GetTransform(), table);
    // Has to follow ui::Build: before it the references to the logo, debris and bar are still
    // empty, and afterwards `s` has been moved from.
    splash->Configure(std::move(s));
    return splash;
}

void SplashSceneBuilder::Register(engine::SceneManager& scenes) {
    scenes.Register(SceneName, [](engine::Scene& scene) { Build(scene); });
}

}  // namespace game
