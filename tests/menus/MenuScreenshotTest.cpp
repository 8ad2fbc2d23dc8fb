// The menu and the settings window on the real window and GL backends, at the two sizes the game is
// checked at, over the first shipped level. The PNGs land in <build>/screenshots for a human look.
// Without a display the test skips.

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>
#include "support/DisplayRequired.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Objects.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlatformSetup.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/store/KeyValueStore.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiRenderer.h"
#include "engine/ui/UiSystem.h"
#include "game/control/LevelManager.h"
#include "game/core/TickCount.h"
#include "game/presentation/LevelGraphicsManager.h"
#include "game/presentation/PaintableLevelBlock.h"
#include "game/scenes/GameSceneBuilder.h"

namespace game::test {
namespace {

std::filesystem::path OutputDir() {
    const char* dir = std::getenv("GL_TEST_OUTPUT_DIR");
    return dir ? std::filesystem::path(dir) : std::filesystem::path("screenshots");
}

struct Picture {
    glm::ivec2 size{0};
    std::vector<uint8_t> rgba;  // top row first
    // Screen pixels with the origin at the bottom left, as the interface's rectangles.
    glm::ivec3 At(glm::vec2 p) const {
        const int x = static_cast<int>(p.x), y = size.y - 1 - static_cast<int>(p.y);
        const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(size.x) + static_cast<size_t>(x)) * 4;
        return {rgba[i], rgba[i + 1], rgba[i + 2]};
    }
};

// Until the camera rig is in the game scene, a camera that frames the level the way the menu expects:
// centred a little below the middle of the screen, between the title and the play button.
void FrameTheLevel(engine::Scene& scene) {
    const LevelGrid& grid = LevelManager::Instance->Grid();
    const LevelGraphicsManager& graphics = *LevelGraphicsManager::Instance;
    const glm::vec3 first = graphics.PositionToXYZ({0, 0});
    const glm::vec3 last = graphics.PositionToXYZ({grid.Rows() - 1, grid.Columns() - 1});
    const glm::vec3 centre = (first + last) * 0.5f;
    const float width = std::abs(last.x - first.x) + 3.0f;
    engine::SceneObject* cameraObject = scene.CreateObject("TestCamera");
    cameraObject->GetTransform().SetPosition(centre + glm::vec3(0.0f, 1.5f, -width * 3.1f));
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->backgroundColor = {0.13f, 0.11f, 0.2f, 1.0f};
    engine::SceneObject* lightObject = scene.CreateObject("TestLight");
    lightObject->GetTransform().SetEulerAngles({30.0f, -20.0f, 0.0f});
    lightObject->AddComponent<engine::Light>(engine::LightType::Directional, glm::vec3(1.0f, 0.95f, 0.88f), 1.1f);
}

void Down(engine::UiSystem& ui, glm::vec2 at) {
    ui.InjectPointer({0, engine::PointerPhase::Down, at, {}});
    ui.InjectPointer({0, engine::PointerPhase::Up, at, {}});
}

class MenuScreenshot : public ::testing::TestWithParam<glm::ivec2> {
protected:
    ~MenuScreenshot() override {
        engine::KeyValueStore::SetShared(nullptr);
        TickCount::Fix(std::nullopt);
    }
    engine::KeyValueStore store = engine::KeyValueStore::InMemory();
};

TEST_P(MenuScreenshot, MenuAndSettingsReadOverTheLevel) {
    const glm::ivec2 size = GetParam();
    engine::PlatformOptions options;
    options.title = "menu screenshots";
    options.width = size.x;
    options.height = size.y;
    std::string error;
    const std::unique_ptr<engine::PlatformSetup> platform = engine::PlatformSetup::Create(options, error);
    GL_CASE_REQUIRES(platform, "no display: " << error);
    GL_CASE_REQUIRES(!platform->Render().IsNull(), "no GL context");
    // A display smaller than the window shrinks it, and the picture would not be the size checked.
    GL_CASE_REQUIRES(platform->GetPlatform().ScreenSize() == size,
                     "the display cannot hold a " << size.x << "x" << size.y << " window");

    engine::KeyValueStore::SetShared(&store);
    store.SetInt("HasPersonalizedAds", 0);  // the ad question answered on an earlier start
    store.SetInt("Coin", 1250);
    store.SetInt("XPLevel", 4);
    store.SetInt("XPAmount", 40);
    TickCount::Fix(11u);
    engine::Engine engine{engine::EngineConfig{}};
    engine::TweenManager tweens(engine);
    platform->Install(engine);
    engine::UiSystem ui;
    engine.AddSystem(ui);
    engine::UiRenderer uiRenderer(ui, engine::UiBackend::OpenGL);
    const int pass =
        platform->Render().AddOverlayPass([&uiRenderer](glm::ivec2 viewport) { uiRenderer.Draw(viewport.x, viewport.y); });

    GameSceneConfig config;
    config.levelsFolder = GAME_LEVELS_DIR;
    GameSceneBuilder::Register(engine.Scenes(), config);
    engine.Scenes().LoadSceneNow(GameSceneBuilder::SceneName);
    engine.StepFrames(1);
    FrameTheLevel(engine.Scenes().ActiveScene());
    engine.AdvanceSeconds(1.5f);  // the navigation bar has slid in, the free-coins button with it

    const std::filesystem::path dir = OutputDir();
    std::filesystem::create_directories(dir);
    const std::string suffix = std::to_string(size.x) + "x" + std::to_string(size.y) + ".png";
    Picture menu;
    ASSERT_TRUE(platform->Render().CaptureNow(dir / ("menu_" + suffix), error)) << error;
    ASSERT_TRUE(platform->Render().GetRenderer().Backend().ReadPixels(menu.size, menu.rgba));
    ASSERT_EQ(menu.size, size);

    auto centreOf = [](const char* name) {
        const engine::Rect r = engine::FindObject(name)->GetComponent<engine::RectTransform>()->ScreenRect();
        return glm::vec2(r.x + r.width * 0.5f, r.y + r.height * 0.5f);
    };
    auto leftOf = [](const char* name) {
        const engine::Rect r = engine::FindObject(name)->GetComponent<engine::RectTransform>()->ScreenRect();
        return glm::vec2(r.x + r.width * 0.06f, r.y + r.height * 0.5f);
    };
    const glm::ivec3 play = menu.At(leftOf("PlayButton"));
    EXPECT_GT(play.g, play.r + 40) << "the play button is green";
    const glm::vec2 middle{static_cast<float>(size.x) * 0.5f, static_cast<float>(size.y) * 0.5f};
    EXPECT_FALSE(ui.IsPointerOverUi(middle)) << "the middle of the screen is left to the level";

    // The keyboard's focus: a bright frame just outside the play button, there only once a key is used.
    const engine::Rect playRect = engine::FindObject("PlayButton")->GetComponent<engine::RectTransform>()->ScreenRect();
    auto frameBeside = [&](const Picture& picture) {
        for (float out = 1.0f; out <= 24.0f; out += 1.0f) {
            const glm::ivec3 c = picture.At({playRect.x - out, playRect.y + playRect.height * 0.5f});
            if (c.r > 200 && c.g > 170 && c.b < 140) return true;
        }
        return false;
    };
    EXPECT_FALSE(frameBeside(menu));
    ui.Navigator().Press(engine::NavKey::Down);
    engine.StepFrames(1);
    Picture focused;
    ASSERT_TRUE(platform->Render().CaptureNow(dir / ("menu_focus_" + suffix), error)) << error;
    ASSERT_TRUE(platform->Render().GetRenderer().Backend().ReadPixels(focused.size, focused.rgba));
    EXPECT_TRUE(frameBeside(focused)) << "the focused play button is framed";
    Down(ui, {1.0f, 1.0f});  // a pointer press puts the focus away again

    ASSERT_TRUE(ui.Click("SettingsButton").ok);
    engine.AdvanceSeconds(0.8f);  // the card has grown and the rock has landed
    Picture settings;
    ASSERT_TRUE(platform->Render().CaptureNow(dir / ("settings_" + suffix), error)) << error;
    ASSERT_TRUE(platform->Render().GetRenderer().Backend().ReadPixels(settings.size, settings.rgba));
    // Below the credits button, between the dungeon-look caption and its dropdown.
    const glm::ivec3 card = settings.At(centreOf("CreditsButton") - glm::vec2(0.0f, static_cast<float>(size.y) * 0.09f));
    EXPECT_GT(card.r, 200) << "the settings card is light";
    const glm::ivec3 credits = settings.At(leftOf("CreditsButton"));
    EXPECT_GT(credits.b, credits.r + 40) << "the credits button is blue";
    for (const char* name : {"ReducedMotionSlider", "PatternedPaintSlider"}) {
        EXPECT_NE(ui.PressTargetAt(centreOf(name)), nullptr) << name << " is on the card, in reach";
    }

    // Patterned paint on, a tile painted: its stripes show on the level once the window is shut.
    ui.Navigator().Press(engine::NavKey::Cancel);
    engine::ActiveScene()->Find("PatternedPaintSlider", true)->GetComponent<engine::Slider>()->SetValue(1.0f);
    PaintableLevelBlock* tile = nullptr;
    const LevelGrid& grid = LevelManager::Instance->Grid();
    for (int i = 0; i < grid.Rows() && !tile; ++i) {
        for (int j = 0; j < grid.Columns() && !tile; ++j) tile = LevelGraphicsManager::Instance->PaintableAt({i, j});
    }
    ASSERT_NE(tile, nullptr);
    tile->Paint();
    engine.AdvanceSeconds(0.5f);
    EXPECT_TRUE(tile->ShowsPaintMark());
    ASSERT_TRUE(platform->Render().CaptureNow(dir / ("pattern_" + suffix), error)) << error;

    engine.UnloadScenes();
    platform->Render().RemoveOverlayPass(pass);
    engine.RemoveSystem(ui);
    platform->Uninstall();
}

INSTANTIATE_TEST_SUITE_P(Sizes, MenuScreenshot, ::testing::Values(glm::ivec2(540, 960), glm::ivec2(1080, 1920)),
                         [](const auto& p) { return std::to_string(p.param.x) + "x" + std::to_string(p.param.y); });

}  // namespace
}  // namespace game::test
