// The game scene on the real GL backend with its interface drawn over it: a level with its top bar,
// the pause window and the level-complete window, at the two sizes the game is checked at. The PNGs
// are left in <build>/screenshots for a human look; a few pixels are checked here.

#include <string>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/control/GameManager.h"
#include "game/control/LevelManager.h"
#include "game/core/SwipeInput.h"
#include "game/levels/LevelSolver.h"
#include "game/presentation/LevelGraphicsManager.h"
#include "game/scenes/GameSceneBuilder.h"
#include "game/screens/GameHUDManager.h"
#include "support/GlWindowFixture.h"

namespace {

using namespace engine;
using glshots::Picture;

game::SwipeGesture GestureFor(game::Direction d) {
    switch (d) {
        case game::Direction::Up: return {game::SwipeDirection::Up, {0.0f, 300.0f}};
        case game::Direction::Down: return {game::SwipeDirection::Down, {0.0f, -300.0f}};
        case game::Direction::Left: return {game::SwipeDirection::Left, {-300.0f, 0.0f}};
        default: return {game::SwipeDirection::Right, {300.0f, 0.0f}};
    }
}

class HudScreenshot : public glshots::GlWindowFixture, public ::testing::WithParamInterface<glm::ivec2> {
protected:
    void SetUp() override {
        UseStore(11u);
        store.SetInt("HasPersonalizedAds", 0);  // the ad question answered on an earlier start
        if (!OpenWindow("gl_tests", GetParam())) return;
        Install(true);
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

    // One swipe of the solver's plan once the rock is still; false when the level is painted (or the
    // rock never comes to rest).
    bool Swipe() {
        game::LevelManager& levels = *game::LevelManager::Instance;
        if (levels.Grid().IsLevelComplete()) return false;
        auto still = [] { return game::SwipeInput::Instance->CanSwipe() && !game::LevelGraphicsManager::Instance->IsMoving(); };
        for (int frame = 0; frame < 600 && !still(); ++frame) engine.StepFrames(1);
        EXPECT_TRUE(still()) << "the rock never came to rest";
        if (!still()) return false;
        game::SwipeInput::Instance->DelayedSwipe(GestureFor(game::LevelSolver::NextMove(levels.Grid())));
        engine.StepFrames(1);
        return true;
    }
};

TEST_P(HudScreenshot, DrawsTheLevelHudPauseAndLevelCompleteWindows) {
    const glm::ivec2 size = GetParam();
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
    Swipe();
    engine.AdvanceSeconds(1.0f);

    Capture(ShotName("hud_level", size));
    ASSERT_TRUE(ui.Click("OpenPauseWindowButton").ok);
    engine.AdvanceSeconds(0.6f);
    Capture(ShotName("hud_pause", size));
    ASSERT_TRUE(ui.Click("ClosePauseWindowButton").ok);
    engine.AdvanceSeconds(0.3f);

    while (Swipe()) {}
    for (int i = 0; i < 600 && !game::GameManager::Instance->CompletedLevel(); ++i) engine.StepFrames(1);
    ASSERT_TRUE(game::GameManager::Instance->CompletedLevel());
    for (int i = 0; i < 600 && !game::GameHUDManager::Instance->Parts().card->ContinueButtonsShown(); ++i) engine.StepFrames(1);
    engine.AdvanceSeconds(0.3f);
    const Picture complete = Capture(ShotName("hud_level_complete", size));

    // The continue button's face is green where the layout put it.
    const Rect face = ui.FindButton("ContinueButton")->GetComponent<RectTransform>()->ScreenRect();
    const glm::ivec3 green = complete.Rgb({face.x + face.width * 0.06f, face.y + face.height * 0.5f});
    EXPECT_GT(green.g, green.r + 40) << "continue button is green";
}

INSTANTIATE_TEST_SUITE_P(Sizes, HudScreenshot, ::testing::Values(glm::ivec2(540, 960), glm::ivec2(1080, 1920)),
                         [](const auto& p) { return std::to_string(p.param.x) + "x" + std::to_string(p.param.y); });

}  // namespace
