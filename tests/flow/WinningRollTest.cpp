// The winning roll and what may come after it: the coins of a goblin on the roll's last cell, swipes
// made while the winning roll runs, and a swipe kept when the player leaves the level. Rolls are tried
// at every length a level of the shipped set can hold, and input at every frame of the roll.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "FlowFixture.h"
#include "game/levels/SwipePlanner.h"

namespace game::test {
namespace {

class WinningRoll : public FlowFixture {
protected:
    // The longest straight roll any shipped level can hold: its larger side, less the wall-free start cell.
    static int LongestRollOfTheLevelSet() {
        int longest = 0;
        for (const auto& entry : std::filesystem::directory_iterator(GAME_LEVELS_DIR)) {
            std::ifstream file(entry.path());
            int rows = 0;
            int columns = 0;
            for (std::string line; std::getline(file, line);) {
                if (!line.empty() && line.back() == '\r') line.pop_back();
                if (line.empty()) continue;
                ++rows;
                columns = std::max(columns, static_cast<int>(line.size()));
            }
            longest = std::max({longest, rows - 1, columns - 1});
        }
        return longest;
    }

    // A fresh one-row level of `length` + 1 floor cells, the rock landed on its left end.
    void PlayRow(int length) {
        events.clear();
        store.SetInt("MaxLevel", 0);
        WriteLevel(1, {std::string(static_cast<size_t>(length) + 1, '1')});
        Load();
        ClearEnemies();
        Play();
        ASSERT_EQ(Game().LoadedLevel(), 1);
        ASSERT_TRUE(SwipeInput::Instance->CanSwipe());
    }
};

TEST_F(WinningRoll, TheLevelSetHoldsRollsOfTheLengthsWhereFloatDelaysComeOutAboveTheRollTime) {
    // 13 and 21 cells: 13 x 0.4f / 13 is 0.40000004f. The sweep below must reach them.
    EXPECT_GE(LongestRollOfTheLevelSet(), 21);
}

TEST_F(WinningRoll, AGoblinOnTheLastCellIsPaidBeforeTheWinForEveryRollLengthOfTheLevelSet) {
    const int longest = LongestRollOfTheLevelSet();
    for (int length = 1; length <= longest; ++length) {
        SCOPED_TRACE("roll of " + std::to_string(length) + " cells");
        PlayRow(length);
        PutEnemy(0, length);
        events.clear();
        Swipe(Direction::Right);
        for (int frame = 0; frame < 60 && !Game().CompletedLevel(); ++frame) Frames(1);
        ASSERT_TRUE(Game().CompletedLevel());
        const int goblinCoins = ExpectPaidBeforeTheWin();
        // Three stars and every enemy gone: the level's coins are the goblin's and two bonuses on top.
        EXPECT_GT(Game().LevelCoinAmount(), goblinCoins + 1);
        EXPECT_EQ(store.GetString("LevelStatus").find("\"Coins\":" + std::to_string(goblinCoins) + ","), std::string::npos)
            << "the saved result lacks the bonuses";
    }
}

TEST_F(WinningRoll, ASwipeAtAnyFrameOfTheWinningRollIsNotPlayedAfterTheWin) {
    // Every frame of the 0.4 s roll, and every direction: the first two would roll back over painted
    // floor, the others run into a wall.
    for (int frame = 0; frame < 24; ++frame) {
        for (const Direction late : {Direction::Left, Direction::Up, Direction::Right, Direction::Down}) {
            SCOPED_TRACE("swipe " + std::string(ToString(late)) + " at frame " + std::to_string(frame));
            PlayRow(3);
            Swipe(Direction::Right);  // paints the last cells: the winning roll
            Frames(frame);
            Swipe(late);
            Seconds(1.0f);
            ASSERT_TRUE(Game().CompletedLevel());
            EXPECT_EQ(Named("PlayerMoved").size(), 1u);
            EXPECT_EQ(Game().LevelPlayerMoves(), 1);
            EXPECT_EQ(Levels().PlayerPos(), (GridPosition{0, 3}));
            EXPECT_FALSE(Game().IsTiming()) << "the level timer started again after the win";
            EXPECT_EQ(Game().PendingSwipe(), Direction::NULL_);
            EXPECT_NE(store.GetString("LevelStatus").find("\"Moves\":1,"), std::string::npos) << store.GetString("LevelStatus");
        }
    }
}

TEST_F(WinningRoll, ASwipeKeptDuringABounceIsNotPlayedOnTheLevelSetUpAfterTheMenu) {
    // A swipe kept during a bounce waits for the end of the next plain roll, which may never come on
    // this level: the player leaves for the menu first.
    BounceWithASwipeKept();
    Seconds(1.0f);
    ASSERT_EQ(Game().PendingSwipe(), Direction::Up);
    EventManager::TriggerEvent("Exit Level", EventArgs{});
    Seconds(1.0f);
    EXPECT_EQ(Game().PendingSwipe(), Direction::NULL_);

    Levels().SetEnemyRules(nullptr);
    events.clear();
    Play();
    ClearEnemies();
    Swipe(Direction::Right);
    Seconds(1.0f);
    ASSERT_EQ(Named("PlayerMoved").size(), 1u) << "the kept swipe rolled the rock on the level set up after";
    EXPECT_EQ(Levels().PlayerPos(), (GridPosition{1, 3}));
}

TEST_F(WinningRoll, AKeptSwipesRollWinsOnlyWhenItEndsEvenWhenThePresentationEndsTheRollBeforeItFirst) {
    // The rock's roll up ends, and the presentation's end replays the kept swipe right before the
    // controller's own check of that roll runs (either order is allowed). The right roll paints the last
    // cells and flattens a goblin on the way: the win is that roll's, after the goblin is paid.
    WriteLevel(1, {"1111", "1000"});
    Load();
    ClearEnemies();
    Play();
    PutEnemy(0, 2);
    events.clear();
    Swipe(Direction::Up);
    Frames(3);
    Swipe(Direction::Right);  // kept
    ASSERT_EQ(Game().PendingSwipe(), Direction::Right);
    Frames(20);
    EventManager::TriggerEvent("PlayerMoveEnded", EventArgs{});
    ASSERT_EQ(Named("PlayerMoved").size(), 2u) << "the kept swipe was not played";
    Seconds(1.0f);
    ASSERT_TRUE(Game().CompletedLevel());
    const int goblinCoins = ExpectPaidBeforeTheWin();
    EXPECT_GT(Game().LevelCoinAmount(), goblinCoins + 1) << "the bonuses were not worked out on the goblin's coins";
    EXPECT_EQ(Save().GetLevelStatus(1).Coins, Game().LevelCoinAmount());
}

TEST_F(WinningRoll, EveryCoinOfACrowdedShippedLevelIsInItsSavedResult) {
    // Level 370 of the shipped set built from level seed 9: 38 enemies, dozens of rolls, many of them
    // ending on a goblin. Whatever the level paid, its bonuses included, is in its saved result.
    std::filesystem::copy_file(std::filesystem::path(GAME_LEVELS_DIR) / "370.txt", folder / "370.txt");
    store.SetInt("MaxLevel", 369);
    TickCount::Fix(9u);
    Load();
    ASSERT_EQ(Game().LoadedLevel(), 370);
    Play();
    ASSERT_GT(EnemyManager::Instance()->AliveEnemies(), 30);
    SwipePlanner planner;
    for (int frame = 0; frame < 60 * 120 && !Game().CompletedLevel(); ++frame) {
        if (SwipeInput::Instance->CanSwipe() && !Graphics().IsMoving()) {
            const Direction next = planner.NextMove(Levels().Grid());
            ASSERT_NE(next, Direction::NULL_) << "no swipe helps";
            Swipe(next);
        }
        Frames(1);
    }
    ASSERT_TRUE(Game().CompletedLevel());
    Seconds(3.0f);  // long past any enemy's pay
    int paid = 0;
    for (const RecordedEvent& change : Named("Changed Coin Amount")) paid += change.args.GetInt("coinAmount");
    EXPECT_GT(Game().LevelGoblinsFlattened(), 10);
    EXPECT_EQ(Save().GetLevelStatus(370).Coins, paid);
    EXPECT_EQ(store.GetInt("Coin"), paid);
}

TEST_F(WinningRoll, ARollThatPaintsTheLastCellAfterThePlayerLeftForTheMenuWinsNothing) {
    PlayRow(3);
    Swipe(Direction::Right);  // the winning roll
    Frames(3);
    EventManager::TriggerEvent("Exit Level", EventArgs{});  // the pause window's menu button
    Seconds(1.0f);
    EXPECT_THAT(Named("Level Complete"), ::testing::IsEmpty());
    EXPECT_FALSE(Game().CompletedLevel());
    EXPECT_EQ(store.GetInt("MaxLevel"), 0);
    EXPECT_EQ(Game().LoadedLevel(), 1) << "the level left is set up again behind the menu";
}

}  // namespace
}  // namespace game::test
