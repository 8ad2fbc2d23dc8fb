#include "game/scenes/SplashSceneBuilder.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/content/StudioLogo.h"
#include "game/menus/SplashScreenManager.h"
#include "game/menus/TapBurst.h"
#include "game/progression/SaveManager.h"
#include "game/screens/UiParticleBurst.h"

namespace game {
namespace {

using engine::Color;
using engine::Rgb;

const Color Dungeon = Rgb(0x140E24);

void BuildLogo(engine::Scene& scene, engine::Transform* root, SplashScreenManager& splash) {
    engine::RectTransform* logo = engine::CreateUiObject(scene, "PavrelLogo", root, glm::vec2(900.0f));
    logo->SetAnchoredPosition({0.0f, 120.0f});
    logo->GetTransform().SetLocalScale(glm::vec3(0.0f));  // grows in
    for (engine::SceneObject* picture : content::BuildStudioLogo(scene, &logo->GetTransform())) splash._logos.emplace_back(picture);

    UiBurstSettings debris;
    debris.count = 16;
    debris.distance = 420.0f;
    debris.sparkSize = 40.0f;
    debris.lifetime = 0.55f;
    debris.colors = {Rgb(0x8E939C), Rgb(0x5F636C), Rgb(0xFF8A1F), Rgb(0xB7BCC4)};
    debris.playOnStart = false;
    debris.destroyWhenDone = false;
    engine::RectTransform* burst = engine::CreateUiObject(scene, "LogoDebris", &logo->GetTransform(), glm::vec2(10.0f));
    burst->SetAnchoredPosition({0.0f, -120.0f});
    splash._particles = burst->GetSceneObject().AddComponent<UiParticleBurst>(debris);
    splash._pavrelLogo = logo;
}

void BuildLoadingScreen(engine::Scene& scene, engine::Transform* root, SplashScreenManager& splash) {
    const engine::UiStyle& style = engine::DefaultUiStyle();
    engine::RectTransform* screen = engine::CreateUiObject(scene, "LoadingScreen", root);
    screen->SetStretch();
    engine::Transform* s = &screen->GetTransform();

    engine::Image* rock = engine::CreateImage(scene, "Rock", s, glm::vec2(220.0f), Rgb(0x8E939C));
    rock->SetShape(engine::ImageShape::Circle);
    rock->SetOutline(10.0f, Rgb(0x3A3D46));
    rock->SetRaycastTarget(false);
    rock->GetComponent<engine::RectTransform>()->SetFixed({0.5f, 0.5f}, glm::vec2(220.0f), {0.0f, 230.0f});

    engine::Text* title = engine::CreateText(scene, "LoadingText", s, "Loading the dungeon", 64.0f, Color(1.0f));
    title->SetBold(true);
    title->SetOutline(5.0f, Rgb(0x3A2A1E));
    title->SetRaycastTarget(false);
    title->GetComponent<engine::RectTransform>()->SetFixed({0.5f, 0.5f}, {1000.0f, 100.0f}, {0.0f, 40.0f});

    const glm::vec2 barSize{760.0f, 64.0f};
    engine::Image* track = engine::CreateImage(scene, "LoadingBar", s, barSize, Rgb(0x0E0A18, 0.8f));
    track->SetCornerRadius(32.0f);
    track->SetOutline(6.0f, Rgb(0x3B2D4F));
    track->SetRaycastTarget(false);
    track->GetComponent<engine::RectTransform>()->SetFixed({0.5f, 0.5f}, barSize, {0.0f, -80.0f});
    engine::Image* fill = engine::CreateImage(scene, "LoadingBarFill", &track->GetTransform(), barSize - glm::vec2(16.0f), style.gold);
    fill->SetCornerRadius(24.0f);
    fill->SetFillMethod(engine::FillMethod::Horizontal);
    fill->SetFillOrigin(engine::FillOrigin::Left);
    fill->SetFillAmount(0.0f);
    fill->SetRaycastTarget(false);

    screen->GetTransform().SetLocalScale(glm::vec3(0.0f));
    screen->GetSceneObject().SetActive(false);
    splash._loadingScreen = &screen->GetSceneObject();
    splash._loadingBarFill = fill;
}

}  // namespace

SplashScreenManager* SplashSceneBuilder::Build(engine::Scene& scene) {
    engine::Scene::BuildScope build(scene);
    scene.CreateObject("SaveManager")->AddComponent<SaveManager>();

    engine::Canvas* canvas = engine::CreateCanvas(scene, "SplashCanvas");
    engine::Transform* root = &canvas->GetTransform();
    engine::Image* background = engine::CreateImage(scene, "Background", root, glm::vec2(0.0f), Dungeon);
    background->GetComponent<engine::RectTransform>()->SetStretch();
    // A warm glow behind the logo, as of a forge at the back of the cave.
    engine::Image* glow = engine::CreateImage(scene, "Glow", root, glm::vec2(1300.0f), Rgb(0x3A1F3A, 0.8f));
    glow->SetShape(engine::ImageShape::Circle);
    glow->SetShadow({0.0f, 0.0f}, 200.0f, Rgb(0x3A1F3A, 0.6f));
    glow->SetRaycastTarget(false);
    glow->GetComponent<engine::RectTransform>()->SetAnchoredPosition({0.0f, 120.0f});

    auto* splash = scene.CreateObject("SplashScreenManager")->AddComponent<SplashScreenManager>();
    splash->_canvas = &canvas->GetSceneObject();
    splash->_tapParticles = TapBurstTemplate();
    BuildLogo(scene, root, *splash);
    BuildLoadingScreen(scene, root, *splash);
    return splash;
}

void SplashSceneBuilder::Register(engine::SceneManager& scenes) {
    scenes.Register(SceneName, [](engine::Scene& scene) { Build(scene); });
}

}  // namespace game
