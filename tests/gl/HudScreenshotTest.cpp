// The game scene on the real GL backend with its interface drawn over it: a level with its top bar,
// the pause window and the level-complete window, at the two sizes the game is checked at. The PNGs
// are left in <build>/screenshots for a human look; a few pixels are checked here.

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>
#include "support/DisplayRequired.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/platform/SdlPlatform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSystem.h"
#include "engine/store/KeyValueStore.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRenderer.h"
#include "engine/ui/UiSystem.h"
#include "game/control/GameManager.h"
#include "game/control/LevelManager.h"
#include "game/core/SwipeInput.h"
#include "game/core/TickCount.h"
#include "game/levels/LevelSolver.h"
#include "game/presentation/LevelGraphicsManager.h"
#include "game/scenes/GameSceneBuilder.h"
#include "game/screens/GameHUDManager.h"

namespace {

using namespace engine;

std::filesystem::path OutputDir() {
    const char* dir = std::getenv("GL_TEST_OUTPUT_DIR");
    return dir ? std::filesystem::path(dir) : std::filesystem::path("screenshots");
}

game::SwipeGesture GestureFor(game::Direction d) {
    switch (d) {
        case game::Direction::Up: return {game::SwipeDirection::Up, {0.0f, 300.0f}};
        case game::Direction::Down: return {game::SwipeDirection::Down, {0.0f, -300.0f}};
        case game::Direction::Left: return {game::SwipeDirection::Left, {-300.0f, 0.0f}};
        default: return {game::SwipeDirection::Right, {300.0f, 0.0f}};
    }
}

class HudScreenshot : public ::testing::TestWithParam<glm::ivec2> {
protected:
    ~HudScreenshot() override {
        KeyValueStore::SetShared(nullptr);
        game::TickCount::Fix(std::nullopt);
    }

    // A camera on the level from the rock's side, with a key light, until the presentation frames it itself.
    static void FrameLevel(Scene& scene) {
        const game::LevelGrid& grid = game::LevelManager::Instance->Grid();
        const game::LevelGraphicsManager& graphics = *game::LevelGraphicsManager::Instance;
        const glm::vec3 a = graphics.PositionToXYZ({0, 0});
        const glm::vec3 b = graphics.PositionToXYZ({grid.Rows() - 1, grid.Columns() - 1});
        const glm::vec3 centre = (a + b) * 0.5f;
        const float span = std::max(std::abs(b.x - a.x), std::abs(b.y - a.y)) + 2.0f;
        SceneObject* eye = scene.CreateObject("MainCamera");
        eye->SetTag("MainCamera");
        eye->GetTransform().SetPosition(centre + glm::vec3(0.0f, -span * 0.35f, -span * 1.7f));
        eye->GetTransform().SetEulerAngles({-12.0f, 0.0f, 0.0f});
        Camera* camera = eye->AddComponent<Camera>();
        camera->backgroundColor = {0.13f, 0.11f, 0.2f, 1.0f};
        SceneObject* sun = scene.CreateObject("KeyLight");
        sun->GetTransform().SetEulerAngles({-30.0f, 25.0f, 0.0f});
        sun->AddComponent<Light>(LightType::Directional, glm::vec3(1.0f, 0.95f, 0.88f), 1.1f, 0.0f);
    }

    bool Swipe(Engine& engine) {
        game::LevelManager& levels = *game::LevelManager::Instance;
        if (levels.Grid().IsLevelComplete()) return false;
        while (!game::SwipeInput::Instance->CanSwipe() || game::LevelGraphicsManager::Instance->IsMoving()) engine.StepFrames(1);
        game::SwipeInput::Instance->DelayedSwipe(GestureFor(game::LevelSolver::NextMove(levels.Grid())));
        engine.StepFrames(1);
        return true;
    }
};

TEST_P(HudScreenshot, DrawsTheLevelHudPauseAndLevelCompleteWindows) {
    const glm::ivec2 size = GetParam();
    PlatformOptions options;
    options.title = "gl_tests";
    options.width = size.x;
    options.height = size.y;
    std::string error;
    std::unique_ptr<SdlPlatform> platform = SdlPlatform::Open(options, error);
    GL_CASE_REQUIRES(platform, "no display: " << error);
    GL_CASE_REQUIRES(platform->ScreenSize() == size, "the display cannot hold a " << size.x << "x" << size.y << " window");

    KeyValueStore store = KeyValueStore::InMemory();
    KeyValueStore::SetShared(&store);
    store.SetInt("HasPersonalizedAds", 0);  // the ad question answered on an earlier start
    game::TickCount::Fix(11u);
    Engine engine;
    TweenManager tweens(engine);
    Input input;
    input.SetEventSource(platform.get());
    RenderSystem render(*platform, RenderMode::Gl);
    ASSERT_FALSE(render.IsNull());
    engine.AddSystem(input);
    engine.AddSystem(render);
    UiSystem ui;
    engine.AddSystem(ui);
    UiRenderer uiRenderer(ui, UiBackend::OpenGL);
    const int pass = render.AddOverlayPass([&uiRenderer](glm::ivec2 viewport) { uiRenderer.Draw(viewport.x, viewport.y); });
    Screen::SetSize(size);
    ui.SetScreenSize(glm::vec2(size));

    game::GameSceneBuilder::Register(engine.Scenes(), game::GameSceneConfig{});
    engine.Scenes().LoadSceneNow(game::GameSceneBuilder::SceneName);
    engine.StepFrames(1);
    store.SetInt("Coin", 1500);
    game::GameHUDManager::Instance->SetCoinCounter(1500);
    FrameLevel(engine.Scenes().ActiveScene());
    // The menu takes taps once its blocker has gone (0.2 s after it opens).
    for (int i = 0; i < 30 && !ui.CanTap("PlayButton"); ++i) engine.StepFrames(1);
    const UiSystem::ClickResult play = ui.Click("PlayButton");
    ASSERT_TRUE(play.ok) << play.error;
    engine.AdvanceSeconds(2.0f);  // the rock has landed and the bar slid in
    Swipe(engine);
    engine.AdvanceSeconds(1.0f);

    const std::string suffix = "_" + std::to_string(size.x) + "x" + std::to_string(size.y) + ".png";
    ASSERT_TRUE(render.CaptureNow(OutputDir() / ("hud_level" + suffix), error)) << error;
    ASSERT_TRUE(ui.Click("OpenPauseWindowButton").ok);
    engine.AdvanceSeconds(0.6f);
    ASSERT_TRUE(render.CaptureNow(OutputDir() / ("hud_pause" + suffix), error)) << error;
    ASSERT_TRUE(ui.Click("ClosePauseWindowButton").ok);
    engine.AdvanceSeconds(0.3f);

    while (Swipe(engine)) {}
    while (!game::GameManager::Instance->CompletedLevel()) engine.StepFrames(1);
    for (int i = 0; i < 600 && !game::GameHUDManager::Instance->ContinueButtonsShown(); ++i) engine.StepFrames(1);
    engine.AdvanceSeconds(0.3f);
    ASSERT_TRUE(render.CaptureNow(OutputDir() / ("hud_level_complete" + suffix), error)) << error;

    // The continue button's face is green where the layout put it.
    std::vector<uint8_t> rgba;
    glm::ivec2 read{0};
    ASSERT_TRUE(render.GetRenderer().Backend().ReadPixels(read, rgba));
    const Rect face = ui.FindButton("ContinueButton")->GetComponent<RectTransform>()->ScreenRect();
    const int x = static_cast<int>(face.x + face.width * 0.06f), y = read.y - 1 - static_cast<int>(face.y + face.height * 0.5f);
    const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(read.x) + static_cast<size_t>(x)) * 4;
    EXPECT_GT(rgba[i + 1], rgba[i] + 40) << "continue button is green";

    engine.UnloadScenes();
    render.RemoveOverlayPass(pass);
    engine.RemoveSystem(ui);
    Screen::SetSize({1080, 1920});
}

INSTANTIATE_TEST_SUITE_P(Sizes, HudScreenshot, ::testing::Values(glm::ivec2(540, 960), glm::ivec2(1080, 1920)),
                         [](const auto& p) { return std::to_string(p.param.x) + "x" + std::to_string(p.param.y); });

}  // namespace
