#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <utility>
#include <vector>

#include "LevelTestSupport.h"
#include "engine/core/Random.h"
#include "game/levels/SlideGraph.h"
#include "game/levels/LevelSetCheck.h"
#include "game/levels/LevelSolver.h"
#include "game/levels/LevelVerifier.h"
#include "game/levels/SwipePlanner.h"

namespace game {
namespace {

using test::Grid;

// Plays the moves with the game's own slide and tells whether they win.
bool Wins(const BlockMatrix& level, const std::vector<Direction>& moves) {
    LevelGrid grid(level);
    grid.PlacePlayer();
    for (const Direction d : moves) grid.MovePlayer(d, FlattenEveryEnemy{});
    return grid.IsLevelComplete();
}

TEST(LevelSolver, FindsTheFewestSwipesOnSmallLevels) {
    struct Case {
        BlockMatrix level;
        size_t swipes;
    };
    const Case cases[] = {
        {Grid({"11111", "10001", "10001", "11111"}), 4},  // the ring: every side once
        {Grid({"1110", "0010", "0010"}), 2},
        {Grid({"1", "1", "1"}), 1},
        {Grid({"10", "11"}), 3},
        {Grid({"1"}), 0},  // the landing paints it
    };
    for (const Case& c : cases) {
        const Solution s = LevelSolver::SolveLevel(c.level);
        ASSERT_TRUE(s.solved) << test::Text(c.level);
        EXPECT_TRUE(s.optimal);
        EXPECT_EQ(s.moves.size(), c.swipes) << test::Text(c.level);
        EXPECT_TRUE(Wins(c.level, s.moves)) << test::Text(c.level);
    }
}

// Fewest swipes by plain breadth-first search over (rest cell, unpainted cells): slow, but no bound to get wrong.
int BreadthFirstSwipes(const BlockMatrix& level) {
    LevelGrid grid(level);
    grid.PlacePlayer();
    const SlideGraph graph(grid.Blocks(), grid.PlayerPos());
    CellSet start = LevelSolver::Unpainted(graph, grid.Blocks());
    start.Remove(graph.FloorIndex(grid.PlayerPos()));
    if (start.Empty()) return 0;
    std::set<std::pair<int, std::vector<uint64_t>>> seen{{0, start.Words()}};
    std::vector<std::pair<int, CellSet>> layer{{0, start}};
    for (int depth = 1; !layer.empty() && depth < 40; ++depth) {
        std::vector<std::pair<int, CellSet>> next;
        for (const auto& [v, left] : layer) {
            for (const Direction d : SlideGraph::Directions) {
                const SlideGraph::Edge& e = graph.EdgeOf(v, d);
                if (e.to < 0) continue;
                CellSet rest = left;
                rest.RemoveAll(e.cells);
                if (rest.Empty()) return depth;
                if (seen.insert({e.to, rest.Words()}).second) next.emplace_back(e.to, rest);
            }
        }
        layer = std::move(next);
    }
    return -1;
}

TEST(LevelSolver, ProvesTheSameFewestSwipesAsAnExhaustiveSearch) {
    // Random little dungeons: open halls, corridors and dead ends, where a bound that overshoots or a
    // cell wrongly taken as painted along with another would show as a count off by some swipes.
    engine::Pcg32 random(77);
    int compared = 0;
    for (int trial = 0; trial < 400; ++trial) {
        const int rows = random.Range(2, 7), columns = random.Range(2, 7);
        BlockMatrix level(rows, columns);
        for (int i = 0; i < rows; ++i) {
            for (int j = 0; j < columns; ++j) level.At(i, j) = random.Value() < 0.7f ? 1 : 0;
        }
        const int expected = BreadthFirstSwipes(level);
        const Solution s = LevelSolver::SolveLevel(level);
        if (expected < 0) {
            EXPECT_FALSE(s.solved) << test::Text(level);
            continue;
        }
        ASSERT_TRUE(s.optimal) << test::Text(level);
        EXPECT_EQ(static_cast<int>(s.moves.size()), expected) << test::Text(level);
        EXPECT_TRUE(Wins(level, s.moves)) << test::Text(level);
        ++compared;
    }
    EXPECT_GT(compared, 100);  // the table of levels is mostly paintable ones
}

TEST(LevelSolver, SaysSoWhenACellCanNeverBePainted) {
    const Solution s = LevelSolver::SolveLevel(Grid({"111", "111", "111"}));  // the middle is never crossed
    EXPECT_FALSE(s.solved);
    EXPECT_TRUE(s.moves.empty());
}

TEST(LevelSolver, PlansFromTheGridAsItIsNowTakingEnemiesAsFloor) {
    // Mid-level: the rock at (0,4), the top row painted, a goblin and a body in the bottom row.
    LevelGrid grid(Grid({"22222", "00001", "13511"}), {0, 4});
    const Solution s = LevelSolver::Solve(grid);
    ASSERT_TRUE(s.solved);
    EXPECT_EQ(s.moves, (std::vector<Direction>{Direction::Down, Direction::Left}));
    for (const Direction d : s.moves) grid.MovePlayer(d, FlattenEveryEnemy{});
    EXPECT_TRUE(grid.IsLevelComplete());
    EXPECT_EQ(LevelSolver::NextMove(grid), Direction::NULL_);
}

TEST(LevelSolver, FallsBackToAGreedyPlanWhenTheBudgetRunsOut) {
    const BlockMatrix level = Grid({"00111", "01111", "11100", "11100", "10100", "10100", "11100"});
    ASSERT_TRUE(LevelSolver::SolveLevel(level).optimal);
    SolveOptions tiny;
    tiny.maxStates = 2;
    const Solution s = LevelSolver::SolveLevel(level, tiny);
    ASSERT_TRUE(s.solved);
    EXPECT_FALSE(s.optimal);
    EXPECT_TRUE(Wins(level, s.moves));
}

// Plays the planner's swipes on `grid`; `between` runs after every swipe (wandering enemies, a bounce).
int PlayToTheEnd(SwipePlanner& planner, LevelGrid& grid, const std::function<void(int)>& between) {
    int swipes = 0;
    for (; swipes < 50 && !grid.IsLevelComplete(); ++swipes) {
        const Direction d = planner.NextMove(grid);
        if (d == Direction::NULL_) break;
        grid.MovePlayer(d, FlattenEveryEnemy{});
        between(swipes);
    }
    return swipes;
}

TEST(SwipePlanner, HandsOutTheFewestSwipesWhileEnemiesWander) {
    // A goblin paces the bottom row; the plan stays good, so the swipes stay the fewest.
    LevelGrid grid(Grid({"11111", "10001", "10001", "11311"}));
    grid.PlacePlayer();
    SwipePlanner planner;
    GridPosition goblin{3, 2};
    const int swipes = PlayToTheEnd(planner, grid, [&](int) {
        const BlockState here = grid.State(goblin);
        if (here != BlockState::EmptyEnemy && here != BlockState::PaintedEnemy) return;  // flattened
        for (const Direction d : grid.GetValidEnemyMoveDirections(goblin)) {
            const GridPosition to = MoveOneInDirection(goblin, d);
            grid.EnemyMoved(goblin, to);
            goblin = to;
            break;
        }
    });
    EXPECT_TRUE(grid.IsLevelComplete());
    EXPECT_EQ(swipes, 4);
    EXPECT_EQ(planner.PlansMade(), 1);
}

TEST(SwipePlanner, PlansAgainWhenTheRockEndsUpElsewhere) {
    // After the first swipe the rock is put back on its start cell, as a bounce off a strong enemy would.
    const BlockMatrix level = Grid({"00111", "01111", "11100", "11100", "10100", "10100", "11100"});
    LevelGrid grid(level);
    grid.PlacePlayer();
    const GridPosition start = grid.PlayerPos();
    SwipePlanner planner;
    PlayToTheEnd(planner, grid, [&](int swipe) {
        if (swipe == 0) grid.SetPlayerPos(start);
    });
    EXPECT_TRUE(grid.IsLevelComplete());
    EXPECT_EQ(planner.PlansMade(), 2);
}

TEST(LevelVerifier, AcceptsSoundLevelsAndNamesEachFault) {
    struct Case {
        BlockMatrix level;
        std::string fault;  // empty: sound
    };
    const Case cases[] = {
        {Grid({"11111", "10001", "10001", "11111"}), ""},
        {Grid({"1110", "0010", "0010"}), ""},
        {Grid({"0111", "0101"}), "column 0 holds no unpainted floor cell for the rock to start on"},
        {Grid({"111", "111", "111"}), "cell (1, 1) never painted: no roll crosses it"},
        {Grid({"1010", "1110", "0010"}), "dead end: after Right Up the rock at (0, 2) can no longer paint the rest"},
        {Grid({"1001", "1111", "0001"}), "dead end: after Right Up the rock at (0, 3) can no longer paint the rest"},
    };
    for (const Case& c : cases) {
        const LayoutCheck check = LevelVerifier::CheckLayout(c.level);
        EXPECT_EQ(check.ok, c.fault.empty()) << test::Text(c.level);
        EXPECT_EQ(check.fault, c.fault);
    }
}

TEST(LevelSetCheck, ChecksRandomLevelFilesInAllEightOrientations) {
    test::TempLevelFolder folder;
    // Sound as written, but turned its start cell moves to a corner where the first swipe strands cells.
    folder.Write("5.txt", "1110\n0010\n0010\n");
    folder.Write("15.txt", "1110\n0010\n0010\n");
    folder.Write("16.txt", "11111\n10001\n10001\n11111\n");
    folder.Write("17.txt", "111\n11\n");
    folder.Write("notes.txt", "111\n");
    const LevelSetReport report = CheckLevelFolder(folder.Path());
    EXPECT_EQ(report.files, 4);
    EXPECT_EQ(report.layoutsChecked, 1 + 8 + 8);
    bool fiveFaulted = false, sixteenFaulted = false, fifteenFaulted = false, seventeen = false, notes = false;
    for (const LevelSetFault& f : report.faults) {
        fiveFaulted |= f.file == "5.txt";
        fifteenFaulted |= f.file == "15.txt" && !f.orientation.empty();
        sixteenFaulted |= f.file == "16.txt";
        seventeen |= f.file == "17.txt" && f.fault == "line 2 holds 2 cells where line 1 holds 3";
        notes |= f.file == "notes.txt";
    }
    EXPECT_FALSE(fiveFaulted);
    EXPECT_TRUE(fifteenFaulted);
    EXPECT_FALSE(sixteenFaulted);
    EXPECT_TRUE(seventeen);
    EXPECT_TRUE(notes);
}

}  // namespace
}  // namespace game
