/*
 * Tests write a level, load the scene, then drive it with swipes and clicks and read the result
 * through the HUD. The lookups and the static accessors all go through GameHUDManager::Instance,
 * so they reflect whichever HUD is live. Apart from Find and Shown, they need that instance to
 * exist.
 */
#pragma once
// "GameScene" headless with its interface: the flow fixture's scene, store and hands, plus the ad
// layer with every network ready.

#include <string>

#include "engine/ads/AdMediation.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "flow/FlowFixture.h"
#include "game/progression/ExpManager.h"
#include "game/screens/DeadGoblinUIManager.h"
#include "game/screens/EnemyHPWarning.h"
#include "game/screens/ExperienceBar.h"
#include "game/screens/GameHUDManager.h"
#include "game/screens/LevelCompleteCard.h"
#include "game/screens/TimerBar.h"
#include "game/screens/PauseWindow.h"

namespace game::test {

class ScreensFixture : public FlowFixture {
protected:
    ScreensFixture() : ScreensFixture(std::filesystem::path()) {}
    explicit ScreensFixture(const std::filesystem::path& fontDirectory) : FlowFixture(fontDirectory) {
        engine.AddSystem(ads);
        ads.ConfigureFromFlag("ready");
        // The screen size is static and the interface keeps its own, so both are set to the same
        // 540x960.
        engine::Screen::SetSize({540, 960});
        ui.SetScreenSize({540.0f, 960.0f});
    }
    ~ScreensFixture() override {
        // Scenes go first, while the ad layer is still registered. The layer leaves the engine
        // next, because this class's members are destroyed before the base's engine.
        engine.UnloadScenes();
        engine.RemoveSystem(ads);
        engine::Screen::SetSize({1080, 1920});
    }

    // Level 1: the rock starts at (1, 0); Up paints column 0, then Right wins. Five walkable cells.
    void WriteTwoMoveLevel() { WriteLevel(1, {"1111", "1000"}); }

    // Plays the two-move level to its win and returns the game time of the win's frame.
    double WinTwoMoveLevel() {
        Swipe(Direction::Up);
        Seconds(0.4f);
        Swipe(Direction::Right);
        // Stops on the first frame that reports the win, so the returned time is that frame's.
        // After 120 frames without one, the expectation fails but the time is still returned.
        for (int frame = 0; frame < 120 && !Game().CompletedLevel(); ++frame) Frames(1);
        EXPECT_TRUE(Game().CompletedLevel()) << "the two-move level was not won";
        return engine::Time::Now();
    }
    // Counts from `start`, not from now: with start 10, seconds 1.5 and the clock at 10.4, it runs
    // frames until 11.5. A moment already past runs none.
    void SecondsAfter(double start, double seconds) {
        while (engine::Time::Now() < start + seconds) Frames(1);
    }

    // False for a missing object as well as for one hidden by an inactive parent.
    bool Shown(const std::string& name) const {
        const engine::SceneObject* object = Find(name);
        return object && object->ActiveInHierarchy();
    }
    engine::SceneObject* Find(const std::string& name) const {
        return GameHUDManager::Instance ? GameHUDManager::Instance->GetScene().Find(name, true) : nullptr;
    }
    std::string TextOf(const std::string& name) const { return Find(name)->GetComponent<engine::Text>()->GetText(); }

    static GameHUDManager& Hud() { return *GameHUDManager::Instance; }
    static TimerBar& Timer() { return *Hud().Parts().timer.Get(); }
    static LevelCompleteCard& Card() { return *Hud().Parts().card.Get(); }
    static ExperienceBar& Experience() { return *Hud().Parts().xpBar.Get(); }
    static PauseWindow& Pause() { return *Hud().Parts().pause.Get(); }
    static EnemyHPWarning& Warning() { return *Hud().Parts().warning.Get(); }
    static float TimerFill() { return Hud().GetTimerFill(); }
    static float XPBar() { return Experience().Parts().levelEndXPSlider->Value(); }

    engine::AdMediation ads;
};

}  // namespace game::test
