// The tutorial level as a new player plays it: the pause while the level lands, the messages that
// follow the moves, no coins for what is flattened, and the way out into the game, which only a
// finished tutorial records.

#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "engine/ui/RectTransform.h"

#include "FirstRunFixture.h"
#include "engine/ui/Text.h"
#include "game/control/LevelManager.h"
#include "game/core/EventManager.h"
#include "game/core/Events.h"
#include "game/core/SwipeInput.h"
#include "game/enemies/EnemyManager.h"
#include "game/levels/SwipePlanner.h"
#include "game/presentation/LevelGraphicsManager.h"
#include "game/progression/SkinManager.h"
#include "game/screens/GameHUDManager.h"
#include "game/tutorial/TutorialManager.h"

namespace game::test {
namespace {

// A column with one cell to its side: up and down never win, and it has too few cells for a random enemy.
constexpr const char* ColumnLevel = "10\n10\n11\n";

class Tutorial : public FirstRunFixture {
protected:
    // Into the tutorial scene through the splash, as on a first run.
    GameRun& EnterTutorial(const std::string& level0) {
        WriteLevel(0, level0);
        GameRun& r = NewRun();
        r.Start();
        EXPECT_TRUE(r.RunUntilScene(TutorialSceneBuilder::SceneName, 8.0f));
        r.engine.StepFrames(1);
        return r;
    }
    static SwipeGesture Gesture(Direction d) {
        switch (d) {
            case Direction::Up: return {SwipeDirection::Up, {0.0f, 400.0f}};
            case Direction::Down: return {SwipeDirection::Down, {0.0f, -400.0f}};
            case Direction::Left: return {SwipeDirection::Left, {-400.0f, 0.0f}};
            default: return {SwipeDirection::Right, {400.0f, 0.0f}};
        }
    }
    // A swipe once the rock can take one, then the roll and its bump.
    void Move(Direction d) {
        WaitUntilLanded();
        SwipeInput::Instance->DelayedSwipe(Gesture(d));
        run->Seconds(0.45f);
    }
    void WaitUntilLanded() {
        for (int i = 0; i < 600 && !(SwipeInput::Instance->CanSwipe() && !LevelGraphicsManager::Instance->IsMoving()); ++i) {
            run->engine.StepFrames(1);
        }
    }
    std::string Message() { return run->engine.Scenes().Find("MessageText", true)->GetComponent<engine::Text>()->GetText(); }
    bool Shown(const char* name) {
        engine::SceneObject* o = run->engine.Scenes().Find(name, true);
        return o && o->ActiveInHierarchy();
    }
    // Plays the level with the solver's swipes until it is painted.
    void Finish() {
        SwipePlanner planner;
        for (int i = 0; i < 40 && !LevelManager::Instance->Grid().IsLevelComplete(); ++i)
            Move(planner.NextMove(LevelManager::Instance->Grid()));
        ASSERT_TRUE(LevelManager::Instance->Grid().IsLevelComplete());
    }
    void WaitForContinue() {
        for (int i = 0; i < 1200 && !GameHUDManager::Instance->Parts().card->ContinueButtonsShown(); ++i) run->engine.StepFrames(1);
        ASSERT_TRUE(GameHUDManager::Instance->Parts().card->ContinueButtonsShown());
    }
    void Click(const std::string& name) {
        const engine::UiSystem::ClickResult click = run->ui.Click(name);
        ASSERT_TRUE(click.ok) << click.error;
    }
};

TEST_F(Tutorial, TheRockTakesSwipesOnceLandedAndTheMessageWindowOpensAt2_5Seconds) {
    GameRun& r = EnterTutorial(ColumnLevel);
    const int start = LevelManager::Instance->Grid().PlayerPos().x;
    r.Seconds(1.6f);  // landed (1.5 s), still inside the 2.5 s pause
    EXPECT_FALSE(Shown("MessageWindow"));
    SwipeInput::Instance->DelayedSwipe(Gesture(Direction::Up));
    r.engine.StepFrames(1);
    EXPECT_NE(LevelManager::Instance->Grid().PlayerPos().x, start) << "a landed rock takes the swipe";
    r.Seconds(0.7f);
    EXPECT_FALSE(Shown("MessageWindow")) << "2.3 s in";
    r.Seconds(0.3f);
    EXPECT_TRUE(Shown("MessageWindow")) << "2.6 s in";
}

TEST_F(Tutorial, EachMoveSetsItsMessageAndTheFifthClearsIt) {
    EnterTutorial(ColumnLevel);
    EXPECT_EQ(Message(), "Swipe to roll the rock");
    run->Seconds(2.5f);
    const char* expected[] = {"Moving paints the floor",
                              "Roll over goblins or sacks to get coins",
                              "Paint all the squares to pass the level",
                              "Have fun!",
                              "",
                              ""};
    Direction d = Direction::Up;
    for (int move = 1; move <= 6; ++move) {
        Move(d);
        d = d == Direction::Up ? Direction::Down : Direction::Up;
        EXPECT_EQ(TutorialManager::Instance->PlayerMoveCount(), move);
        EXPECT_EQ(Message(), expected[move - 1]) << "after move " << move;
        EXPECT_TRUE(Shown("MessageWindow")) << "the window stays open; only its text changes";
    }
}

TEST_F(Tutorial, ASwipeWhileTheRockStillRollsIsPlayedWhenItStops) {
    GameRun& r = EnterTutorial(ColumnLevel);
    WaitUntilLanded();
    const int bottom = LevelManager::Instance->Grid().PlayerPos().x;
    SwipeInput::Instance->DelayedSwipe(Gesture(Direction::Up));
    r.Seconds(0.35f);  // input is back, the roll is not over
    ASSERT_TRUE(LevelGraphicsManager::Instance->IsMoving());
    SwipeInput::Instance->DelayedSwipe(Gesture(Direction::Down));
    r.engine.StepFrames(1);
    EXPECT_EQ(TutorialManager::Instance->PendingSwipe(), Direction::Down);
    r.Seconds(0.2f);
    EXPECT_EQ(TutorialManager::Instance->PendingSwipe(), Direction::NULL_);
    r.Seconds(0.5f);
    EXPECT_EQ(LevelManager::Instance->Grid().PlayerPos().x, bottom) << "up, then back down";
    EXPECT_EQ(TutorialManager::Instance->PlayerMoveCount(), 2);
}

TEST_F(Tutorial, FlattenedEnemiesPayNothingIntoTheBalance) {
    // A fixed enemy on the rock's way, and the rest of the row.
    EnterTutorial("1311\n");
    ASSERT_NE(EnemyManager::Instance(), nullptr);
    ASSERT_EQ(EnemyManager::Instance()->AliveEnemies(), 1);
    Finish();
    WaitForContinue();
    EXPECT_EQ(EnemyManager::Instance()->AliveEnemies(), 0) << "the enemy was flattened";
    EXPECT_EQ(store.GetInt("Coin", 0), 0);
    EXPECT_EQ(run->engine.Scenes().Find("CoinCounterText", true)->GetComponent<engine::Text>()->GetText(), "0");
}

TEST_F(Tutorial, ContinueAndReplayBothLeaveForTheGameAndOnlyThenIsTheTutorialRecorded) {
    for (const char* button : {"ContinueButton", "RestartLevelButton"}) {
        store.SetInt("TutorialStatus", 0);
        EnterTutorial(ColumnLevel);
        Finish();
        WaitForContinue();
        Click(button);
        run->Seconds(1.9f);
        EXPECT_EQ(run->Scene(), TutorialSceneBuilder::SceneName) << button << ": the level explodes for 2 s first";
        EXPECT_EQ(store.GetInt("TutorialStatus", 0), 0) << button;
        EXPECT_TRUE(run->RunUntilScene(GameSceneBuilder::SceneName, 1.0f)) << button;
        EXPECT_EQ(store.GetInt("TutorialStatus", 0), 1) << button;
        // The game's goblins reckon with the rock the player has, kept from the tutorial's scene.
        ASSERT_NE(EnemyManager::Instance, nullptr);
        SkinManager* skins = SkinManager::Instance();
        ASSERT_NE(skins, nullptr);
        skins->UpgradeSkin(skins->CurrentSkinID());  // a rock stronger than the default one's 1
        EXPECT_EQ(EnemyManager::Instance->CurrentRockDamage(), skins->GetPlayerDamage()) << button;
    }
}

TEST_F(Tutorial, AGameEndedDuringTheTutorialStartsItAgainAndOneEndedAfterItNever) {
    EnterTutorial(ColumnLevel);
    Finish();
    WaitForContinue();
    Click("ContinueButton");
    run->Seconds(1.0f);  // the process ends while the level explodes

    GameRun& second = NewRun();
    second.Start();
    ASSERT_TRUE(second.RunUntilScene(TutorialSceneBuilder::SceneName, 8.0f));
    second.engine.StepFrames(1);
    Finish();
    WaitForContinue();
    Click("ContinueButton");
    ASSERT_TRUE(second.RunUntilScene(GameSceneBuilder::SceneName, 3.0f));
    second.Seconds(1.0f);  // and ends in the game

    GameRun& third = NewRun();
    third.Start();
    EXPECT_TRUE(third.RunUntilScene(GameSceneBuilder::SceneName, 8.0f)) << third.Scene();
}

// The tutorial's bar is titled, and its card is as tall as what it holds: no empty half between the
// lines and the buttons.
TEST_F(Tutorial, TheBarIsTitledAndTheCardHasNoEmptyHalf) {
    EnterTutorial(ColumnLevel);
    EXPECT_EQ(run->engine.Scenes().Find("LevelText", true)->GetComponent<engine::Text>()->GetText(), "Tutorial");
    Finish();
    WaitForContinue();
    run->Seconds(0.5f);
    const auto rect = [this](const char* name) {
        return run->engine.Scenes().Find(name, true)->GetComponent<engine::RectTransform>()->ScreenRect();
    };
    const engine::Rect card = rect("LevelCompleteCard");
    const engine::Rect text = rect("TutorialDoneText");
    const engine::Rect button = rect("ContinueButton");
    // y grows upwards: the gap under the lines down to the buttons.
    EXPECT_LT(text.y - (button.y + button.height), card.height * 0.2f);
    EXPECT_GE(button.y, card.y);
    EXPECT_FALSE(Shown("MessageWindow")) << "the message's card would peek out under the shorter level-complete card";
}

TEST_F(Tutorial, TheShippedLevelIsWonOnTheFourthMoveWithItsLastMessage) {
    std::ifstream file(std::filesystem::path(GAME_LEVELS_DIR) / "0.txt", std::ios::binary);
    const std::string shipped((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(shipped.empty());
    EnterTutorial(shipped);
    Finish();
    WaitForContinue();
    EXPECT_EQ(TutorialManager::Instance->PlayerMoveCount(), 4) << "one move per message, and the fourth wins";
    EXPECT_EQ(Message(), "Have fun!");
}

}  // namespace
}  // namespace game::test
