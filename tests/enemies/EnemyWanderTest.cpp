/*
 * Checks how enemies wander over a grid: how many may pause at once, how far apart steps come and
 * who stays put. A test builds a roster, spawns enemies on it, then either lets time run through
 * Watch or asks for one step with TryMoveEnemy. Watch samples the grid's move counter and the
 * roster's count of moving enemies after each frame, and the assertions read what it gathered.
 * Spawn uses the roster built last, so Roster has to come first.
 */
#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "EnemySceneFixture.h"
#include "engine/core/Time.h"

using namespace enemytests;
using game::Direction;
using game::EnemyManager;

namespace {

class EnemyWander : public EnemyScene {
protected:
    // Runs frame by frame, noting every step's time and the largest number of enemies pausing at once.
    void Watch(float seconds) {
        const long before = grid.moves;
        long seen = before;
        const int frames = static_cast<int>(seconds * 60.0f);
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            peakMoving = std::max(peakMoving, roster->MovingEnemies());
            // Moves are noticed after the frame that made them, so several in one frame share one
            // time.
            for (; seen < grid.moves; ++seen) stepTimes.push_back(engine::Time::Now());
        }
    }
    std::vector<double> stepTimes;
    int peakMoving = 0;
};

}  // namespace

TEST(EnemyWanderCap, GrowsWithTheLivingEnemiesUpToSix) {
    // The rows fit two thirds of the living, rounded down and held between 1 and 6: 5 alive gives
    // 3.33, so 3; 20 gives 13, so 6.
    const std::pair<int, int> cases[] = {{0, 1}, {1, 1}, {2, 1}, {3, 2}, {4, 2},  {5, 3},
                                         {6, 4}, {7, 4}, {8, 5}, {9, 6}, {20, 6}, {700, 6}};
    for (const auto& [alive, cap] : cases) EXPECT_EQ(EnemyManager::MovingEnemyCap(alive), cap) << alive << " alive";
}

TEST_F(EnemyWander, ALoneGoblinRestsBetweenSteps) {
    Roster({{{Goblin(1)}, 0}});
    Spawn(5, 5);
    Watch(20.0f);
    // Without enough steps the loop over neighbouring times below would pass having compared
    // nothing.
    ASSERT_GT(stepTimes.size(), 10u);
    EXPECT_EQ(peakMoving, 1);
    for (size_t i = 1; i < stepTimes.size(); ++i) EXPECT_GE(stepTimes[i] - stepTimes[i - 1], 0.48 - 1e-6);
}

TEST_F(EnemyWander, TheCapHoldsHowManyPauseAtOnce) {
    // A pass comes at least 0.1 s after the last and a pause lasts 0.48 s, so at most five passes can
    // overlap: caps above that (six from nine enemies up) are never the limit.
    const std::pair<int, int> cases[] = {{2, 1}, {3, 2}, {5, 3}};
    for (const auto& [enemies, cap] : cases) {
        Roster({{{Goblin(1)}, 0}});
        for (int i = 0; i < enemies; ++i) Spawn(i * 2, (i % 2) * 5);
        // Watch only ever raises the peak, so the previous case's value must go first.
        peakMoving = 0;
        Watch(60.0f);
        EXPECT_EQ(peakMoving, cap) << enemies << " goblins";
        roster->ClearEnemies();
        // The grid outlives each roster, and the next case spawns on these same cells.
        for (int i = 0; i < enemies; ++i) grid.At({i * 2, (i % 2) * 5}) = testsupport::FakeEnemyGrid::Cell::Free;
    }
}

TEST_F(EnemyWander, CoinBagsNeverMoveAndEveryPassSpendsTenPicks) {
    Roster({{{Bag()}, 0}});
    Spawn(1, 1);
    Spawn(3, 3);
    Watch(10.0f);
    EXPECT_EQ(grid.moves, 0);
    // Zero questions would also satisfy the remainder check below.
    EXPECT_GT(grid.questions, 0);
    EXPECT_EQ(grid.questions % (EnemyManager::MoveAttempts * 4), 0) << "each pick asks the grid about four directions";
}

TEST_F(EnemyWander, AStepEndsOnTheNewCellFacingTheWayItWent) {
    auto& r = Roster({{{Goblin(1)}, 0}});
    engine::SceneObject* goblin = Spawn(0, 0);
    grid.At({1, 0}) = testsupport::FakeEnemyGrid::Cell::Wall;  // only Right is open
    Frames(1);
    ASSERT_TRUE(r.TryMoveEnemy(goblin, 0.4f));
    game::Enemy& e = Script(goblin);
    EXPECT_EQ(e.MatrixPos(), (game::GridPosition{0, 1})) << "the cell changes when the step starts";
    EXPECT_EQ(e.Facing(), Direction::Right);
    EXPECT_EQ(e.Parts().animator->TriggerCount("Move"), 1);
    // Boxed in on its new cell, so the wandering cannot start another step while this one is shown.
    grid.At({0, 0}) = grid.At({0, 2}) = grid.At({1, 1}) = testsupport::FakeEnemyGrid::Cell::Wall;
    Seconds(0.41f);
    // Cell (0, 1) lies at world (1, 0, 0), so the goblin must stand at (1, -0.3, 0).
    EXPECT_NEAR(glm::distance(goblin->GetTransform().Position(), CellToWorld({0, 1}) + glm::vec3(0, -0.3f, 0)), 0.0f, 1e-5f);
}

TEST_F(EnemyWander, AStunnedOrBoxedInGoblinStaysPut) {
    auto& r = Roster({{{Goblin(1)}, 0}});
    engine::SceneObject* stunned = Spawn(5, 5);
    engine::SceneObject* boxed = Spawn(0, 0);
    grid.At({0, 1}) = grid.At({1, 0}) = testsupport::FakeEnemyGrid::Cell::Wall;
    Frames(1);
    r.StopMovingEnemy(stunned);
    EXPECT_FALSE(r.TryMoveEnemy(stunned, 0.4f));
    EXPECT_FALSE(r.TryMoveEnemy(boxed, 0.4f));
    r.ContinueMovingEnemy(stunned);
    // Success here shows that the stop caused the first refusal, not the cells around it.
    EXPECT_TRUE(r.TryMoveEnemy(stunned, 0.4f));
}

TEST_F(EnemyWander, TheLevelsEndStopsAllWandering) {
    auto& r = Roster({{{Goblin(1)}, 0}});
    for (int i = 0; i < 5; ++i) Spawn(i * 2, 3);
    Watch(2.0f);
    r.ClearAliveEnemies();
    const long moves = grid.moves;
    Watch(5.0f);
    EXPECT_EQ(grid.moves, moves);
}
