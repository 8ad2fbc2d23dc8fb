// The level's timings as the player sees them: the drop, the roll, the painting, the bounce, the
// buffered swipe and the level switch.

#include <algorithm>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "FlowFixture.h"

namespace game::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class Timing : public FlowFixture {};

int PaintedTiles(int columns) {
    int painted = 0;
    for (int c = 0; c < columns; ++c) {
        const PaintableLevelBlock* tile = LevelGraphicsManager::Instance->PaintableAt({0, c});
        painted += (tile && tile->IsPainted()) ? 1 : 0;
    }
    return painted;
}

TEST_F(Timing, TheRockDropsForOneAndAHalfSecondsAndSwipesCountFromTheLanding) {
    WriteLevel(1, {"1111", "1111"});
    Load();
    Click("PlayButton");
    const glm::vec3 rest = Graphics().PositionToXYZ({1, 0}) + glm::vec3(0, 0, Constants::PlayerZOffset);
    EXPECT_FLOAT_EQ(Graphics().GetPlayerPosition().z, rest.z - 70.0f);
    EXPECT_TRUE(Graphics().IsMoving());
    Seconds(1.5f - Frame);
    EXPECT_FALSE(SwipeInput::Instance->CanSwipe());
    EXPECT_FALSE(Graphics().PaintableAt({1, 0})->IsPainted());
    Frames(1);
    EXPECT_EQ(Graphics().GetPlayerPosition(), rest);
    EXPECT_TRUE(SwipeInput::Instance->CanSwipe());
    EXPECT_FALSE(Graphics().IsMoving());
    EXPECT_TRUE(Graphics().PaintableAt({1, 0})->IsPainted());
}

// Every roll length a shipped level can hold (its larger side is 23 cells).
class RollLength : public Timing, public ::testing::WithParamInterface<int> {};

TEST_P(RollLength, TakesPointFourSecondsAndPaintsTheTilesOnTheWayInOrderWithTheLastAtTheEnd) {
    const int length = GetParam();
    WriteLevel(1, {std::string(static_cast<size_t>(length) + 1, '1')});
    Load();
    ClearEnemies();
    Play();
    Swipe(Direction::Right);
    int painted = PaintedTiles(length + 1);
    EXPECT_EQ(painted, 1);  // the start cell
    // 0.4 s is 24 frames of 1/60 s: the painting never goes back, is done only at the roll's end, and the
    // roll reports its end then and not before.
    for (int frame = 1; frame < 24; ++frame) {
        Frames(1);
        const int now = PaintedTiles(length + 1);
        EXPECT_GE(now, painted) << "frame " << frame;
        painted = now;
        EXPECT_TRUE(Graphics().IsMoving());
    }
    EXPECT_LE(painted, length + 1);
    EXPECT_THAT(Named("PlayerMoveEnded"), IsEmpty());
    Frames(1);
    EXPECT_EQ(PaintedTiles(length + 1), length + 1);
    EXPECT_FALSE(Graphics().IsMoving());
    EXPECT_EQ(Named("PlayerMoveEnded").size(), 1u);
    EXPECT_EQ(Graphics().GetPlayerPosition(), Graphics().PositionToXYZ({0, length}) + glm::vec3(0, 0, Constants::PlayerZOffset));
}

INSTANTIATE_TEST_SUITE_P(EveryLengthOfTheLevelSet, RollLength, ::testing::Range(1, 23),
                         [](const ::testing::TestParamInfo<int>& tested) { return std::to_string(tested.param) + "cells"; });

TEST_F(Timing, OnlyTheLastSwipeOfARollIsPlayedWhenTheRollEnds) {
    WriteLevel(1, {"1111", "1001", "1111"});
    Load();
    ClearEnemies();
    Play();
    Swipe(Direction::Right);  // (2, 0) -> (2, 3)
    Frames(5);
    Swipe(Direction::Down);  // a wall below: would do nothing
    Swipe(Direction::Up);    // replaces it
    EXPECT_EQ(Game().PendingSwipe(), Direction::Up);
    EXPECT_EQ(Named("PlayerMoved").size(), 1u);
    Seconds(0.4f);
    EXPECT_EQ(Game().PendingSwipe(), Direction::NULL_);
    ASSERT_EQ(Named("PlayerMoved").size(), 2u);
    EXPECT_EQ(Named("PlayerMoved")[1].args.GetDirection("moveDirection"), Direction::Up);
    EXPECT_EQ(Levels().PlayerPos(), (GridPosition{0, 3}));
}

TEST_F(Timing, ASwipeKeptDuringABounceWaitsForTheEndOfTheNextPlainRoll) {
    BounceWithASwipeKept();
    Seconds(1.0f);
    EXPECT_EQ(Named("PlayerMoved").size(), 1u);
    EXPECT_EQ(Game().PendingSwipe(), Direction::Up);
    Swipe(Direction::Left);  // a plain roll; its end plays the kept Up
    Seconds(0.4f);
    ASSERT_EQ(Named("PlayerMoved").size(), 3u);
    EXPECT_EQ(Named("PlayerMoved")[2].args.GetDirection("moveDirection"), Direction::Up);
}

TEST_F(Timing, GoingOnSwitchesToTheNextLevelTwoSecondsLaterAndDropsTheRockOnIt) {
    WriteLevel(1, {"1111"});
    WriteLevel(2, {"111", "111"});
    Load();
    Play();
    Swipe(Direction::Right);
    Seconds(0.5f);
    ASSERT_TRUE(Game().CompletedLevel());
    events.clear();
    EventManager::TriggerEvent("Load Next Level", EventArgs{}.Set("replayLevel", false));
    EXPECT_FALSE(Game().CompletedLevel());
    Seconds(2.0f - Frame);
    EXPECT_EQ(Game().LoadedLevel(), 1);
    EXPECT_EQ(Levels().Grid().Rows(), 1);
    Frames(1);
    EXPECT_EQ(Game().LoadedLevel(), 2);
    EXPECT_EQ(Levels().Grid().Rows(), 2);
    EXPECT_EQ(store.GetInt("Level"), 2);
    EXPECT_THAT(Names(), ElementsAre("Spawn Enemy", "Reset Level Coins"));  // 2 x 3 holds one random enemy
    EXPECT_EQ(Game().LevelCoinAmount(), 0);
    EXPECT_EQ(Game().LevelPlayerMoves(), 0);
    EXPECT_TRUE(Graphics().IsMoving());
    Seconds(1.5f);
    EXPECT_TRUE(SwipeInput::Instance->CanSwipe());
}

// Windowed frames are as long as they took: one frame can pass both the moment the rock reaches a
// goblin and the end of the roll. The goblin's coins must be in the level's coins before the win
// that roll causes, whatever the frame lengths and wherever on the roll the goblin stands.
TEST_F(Timing, AGoblinFlattenedOnTheWinningRollIsPaidBeforeTheWinWhateverTheFrameLengths) {
    const struct {
        const char* frames;
        std::vector<float> lengths;
    } patterns[] = {{"steady", {1.0f / 60.0f}},
                    {"short then long", {0.004f, 0.24f}},
                    {"long then short", {0.24f, 0.004f}},
                    {"clamped stall", {0.25f}},
                    {"uneven", {0.001f, 0.13f, 0.25f, 0.017f, 0.09f}}};
    for (const int column : {1, 2, 3, 4, 5}) {
        for (const auto& pattern : patterns) {
            SCOPED_TRACE(std::string(pattern.frames) + ", goblin in column " + std::to_string(column));
            events.clear();
            store.SetInt("MaxLevel", 0);  // the case before won level 1
            WriteLevel(1, {"111111"});
            Load();
            ClearEnemies();
            Play();
            ASSERT_EQ(Game().LoadedLevel(), 1);
            PutEnemy(0, column);
            events.clear();
            Swipe(Direction::Right);
            for (size_t i = 0; i < 40 && !Game().CompletedLevel(); ++i) engine.Tick(pattern.lengths[i % pattern.lengths.size()]);
            ASSERT_TRUE(Game().CompletedLevel());

            const int goblinCoins = ExpectPaidBeforeTheWin();
            EXPECT_GT(goblinCoins, 0);
            EXPECT_GT(Game().LevelCoinAmount(), goblinCoins);  // the bonuses were worked out on the goblin's coins
        }
    }
}

}  // namespace
}  // namespace game::test
