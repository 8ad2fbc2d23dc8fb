/*
 * Checks the rules of a level in play on small hand-drawn grids: where the rock starts, how far a
 * swipe slides it, what becomes of enemies on the way, when the level is won and how enemies step
 * about. A swipe asks an EnemyQuery about the enemies it meets, changes the grid's cells and
 * returns a SlideResult whose lists and delays describe the roll. The digits stand for wall (0),
 * floor (1), paint (2), an enemy on floor (3) or on paint (4), a flattened body (5) and an enemy
 * on a body (6). Positions are (row, column).
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <utility>

#include "LevelTestSupport.h"
#include "engine/core/Log.h"
#include "game/core/LevelGrid.h"

namespace game {
namespace {

using test::Grid;

// Enemies by cell: 's' strong (the rock bounces), 'g' goblin, 'c' coin bag; unlisted cells are goblins.
class FixedEnemies final : public EnemyQuery {
public:
    FixedEnemies(std::initializer_list<std::pair<GridPosition, char>> kinds) {
        // A cell listed twice keeps the kind given last.
        for (auto [cell, kind] : kinds) kinds_[{cell.x, cell.y}] = kind;
    }
    bool CanFlattenEnemy(GridPosition cell) const override { return Kind(cell) != 's'; }
    bool EnemyIsCoinBag(GridPosition cell) const override { return Kind(cell) == 'c'; }

private:
    char Kind(GridPosition cell) const {
        const auto it = kinds_.find({cell.x, cell.y});
        return it == kinds_.end() ? 'g' : it->second;
    }
    // Keyed by std::pair because it brings the ordering that std::map needs.
    std::map<std::pair<int, int>, char> kinds_;
};

TEST(LevelGrid, StartsOnTheLowestFloorCellOfColumnZero) {
    // Column 0 reads 1, 1, 0 from the top, so row 1 is its lowest floor cell.
    EXPECT_EQ(LevelGrid::PlayerStartingPosition(Grid({"10", "11", "00"})), (GridPosition{1, 0}));
    EXPECT_EQ(LevelGrid::PlayerStartingPosition(Grid({"12", "31", "21"})), (GridPosition{0, 0}));  // only Empty counts
    // With only walls in column 0 the answer falls back to (0, 0), here itself a wall, so the
    // position alone does not tell whether a start exists.
    EXPECT_EQ(LevelGrid::PlayerStartingPosition(Grid({"01", "01"})), (GridPosition{0, 0}));
}

TEST(LevelGrid, SlideStopsAtWallsAndEdgesPaintingEveryCellOnTheWay) {
    struct Case {
        Direction direction;
        GridPosition stop;
        int length;
    };
    // Rock at (1,1) of:  0 1 1 1 1 1
    //                    1 R 1 1 0 1
    //                    0 1 0 0 0 1
    const Case cases[] = {
        {Direction::Right, {1, 3}, 2},
        {Direction::Left, {1, 0}, 1},
        {Direction::Up, {0, 1}, 1},
        {Direction::Down, {2, 1}, 1},
    };
    for (const Case& c : cases) {
        // Each direction gets a fresh grid, since a slide moves the rock and paints cells.
        LevelGrid grid(Grid({"011111", "111101", "010001"}), {1, 1});
        grid.PlacePlayer();
        const SlideResult slide = grid.MovePlayer(c.direction, FlattenEveryEnemy{});
        EXPECT_EQ(slide.stop, c.stop) << ToString(c.direction);
        EXPECT_EQ(slide.length, c.length);
        EXPECT_EQ(grid.PlayerPos(), c.stop);
        // PlacePlayer has already painted the start cell, so the list holds only the cells
        // entered: rolling right enters (1, 2) and (1, 3) and stops before the wall at (1, 4).
        EXPECT_EQ(static_cast<int>(slide.painted.size()), c.length);
        EXPECT_EQ(grid.State(c.stop), BlockState::Painted);
        EXPECT_TRUE(slide.Counted());
        EXPECT_FALSE(slide.bounce);
    }
}

TEST(LevelGrid, SwipeIntoAnAdjacentWallChangesNothing) {
    LevelGrid grid(Grid({"010", "111"}), {1, 1});
    grid.PlacePlayer();
    // Copied after PlacePlayer, so that the paint under the rock is not taken for a change made by
    // the swipe.
    const BlockMatrix before = grid.Blocks();
    // The rock stands in the bottom row, so here it is the edge of the grid that blocks it.
    const SlideResult slide = grid.MovePlayer(Direction::Down, FlattenEveryEnemy{});
    EXPECT_TRUE(slide.Nothing());
    EXPECT_TRUE(slide.damaged.empty() && slide.flattened.empty() && slide.splatted.empty());
    EXPECT_EQ(grid.Blocks(), before);
    EXPECT_EQ(grid.PlayerPos(), (GridPosition{1, 1}));
}

TEST(LevelGrid, StrongEnemyStopsTheRockAndIsHitWhenItArrives) {
    struct Case {
        GridPosition rock;
        int length;
        float delay;
        float rotations;
    };
    // A strong enemy at (0,4); the rock starts next to it or three cells away.
    const Case cases[] = {{{0, 3}, 0, 0.0f, 0.0f}, {{0, 0}, 3, 0.4f, 0.75f}};
    for (const Case& c : cases) {
        LevelGrid grid(Grid({"11113"}), c.rock);
        grid.PlacePlayer();
        const SlideResult slide = grid.MovePlayer(Direction::Right, FixedEnemies{{{0, 4}, 's'}});
        EXPECT_TRUE(slide.bounce);
        EXPECT_EQ(slide.length, c.length);
        // A bounce on the spot still damages the enemy, but it is not a counted swipe because the
        // rock has not moved.
        EXPECT_EQ(slide.Counted(), c.length > 0);
        EXPECT_EQ(slide.stop, (GridPosition{0, 3}));
        EXPECT_EQ(slide.BounceFrom(), (GridPosition{0, 4}));
        ASSERT_EQ(slide.damaged.size(), 1u);
        EXPECT_EQ(slide.damaged[0], (EnemyContact{{0, 4}, c.delay}));
        EXPECT_FLOAT_EQ(slide.Rotations(), c.rotations);
        // The rock stops one cell short, so the enemy keeps its cell and the floor under it stays
        // unpainted.
        EXPECT_EQ(grid.State({0, 4}), BlockState::EmptyEnemy);
        EXPECT_EQ(grid.PlayerPos(), (GridPosition{0, 3}));
        for (int j = c.rock.y; j <= 3; ++j) EXPECT_EQ(grid.State({0, j}), BlockState::Painted);
    }
}

TEST(LevelGrid, RollFlattensGoblinsAndSacksAndSplatsOldBodies) {
    // Rock at (0,0) rolls right over a goblin (1), an old body (2), a sack (3), a painted goblin (4).
    LevelGrid grid(Grid({"135345", "000000"}), {0, 0});
    grid.PlacePlayer();
    const SlideResult slide = grid.MovePlayer(Direction::Right, FixedEnemies{{{0, 3}, 'c'}});
    EXPECT_EQ(slide.length, 5);
    // Flattened goblins leave a body (5), the sack leaves plain paint (2), and the old bodies
    // remain 5.
    EXPECT_EQ(grid.Blocks(), Grid({"255255", "000000"}));
    // Only cells that were unpainted floor are listed, the two 3s in columns 1 and 3; the 4 and
    // the 5s already counted as painted.
    EXPECT_EQ(slide.painted, (std::vector<GridPosition>{{0, 1}, {0, 3}}));
    // The rock crosses a cell every 0.08 s of the 0.4 s roll.
    const auto cellsAndDelays = [](const std::vector<EnemyContact>& contacts) {
        std::vector<std::pair<GridPosition, float>> out;
        for (const EnemyContact& c : contacts) out.emplace_back(c.cell, c.delay);
        return out;
    };
    using ::testing::FloatEq;
    using ::testing::Pair;
    EXPECT_THAT(cellsAndDelays(slide.flattened),
                ::testing::ElementsAre(Pair(GridPosition{0, 1}, FloatEq(0.08f)), Pair(GridPosition{0, 3}, FloatEq(0.24f)),
                                       Pair(GridPosition{0, 4}, FloatEq(0.32f))));
    EXPECT_THAT(cellsAndDelays(slide.splatted),
                ::testing::ElementsAre(Pair(GridPosition{0, 2}, FloatEq(0.16f)), Pair(GridPosition{0, 5}, FloatEq(0.4f))));
    // Row 1 is all wall, so this one roll finishes the level.
    EXPECT_TRUE(grid.IsLevelComplete());
}

TEST(LevelGrid, EnemyDelaysMatchTheRollTimes) {
    // Four cells, goblins on the 1st and 3rd: 0.1 and 0.3 exactly as floats.
    LevelGrid grid(Grid({"13131"}), {0, 0});
    const SlideResult slide = grid.MovePlayer(Direction::Right, FlattenEveryEnemy{});
    ASSERT_EQ(slide.flattened.size(), 2u);
    // EXPECT_EQ allows no rounding difference, unlike the float comparisons in the other tests, so
    // merely reordering the delay arithmetic can make this fail.
    EXPECT_EQ(slide.flattened[0].delay, 0.1f);
    EXPECT_EQ(slide.flattened[1].delay, 0.3f);
}

TEST(LevelGrid, RollOfFiveEndingAtAStrongEnemyHitsItAtTheEnd) {
    LevelGrid grid(Grid({"1311113"}), {0, 0});
    const SlideResult slide = grid.MovePlayer(Direction::Right, FixedEnemies{{{0, 6}, 's'}});
    EXPECT_EQ(slide.length, 5);
    // The strong enemy stands six cells from the start, but the hit is timed by the five cells
    // rolled and falls at the end of the roll. The goblin in the first cell is reached at 0.4 / 5
    // = 0.08 s.
    EXPECT_EQ(slide.damaged, (std::vector<EnemyContact>{{{0, 6}, 0.4f}}));
    ASSERT_EQ(slide.flattened.size(), 1u);
    EXPECT_EQ(slide.flattened[0].cell, (GridPosition{0, 1}));
    EXPECT_FLOAT_EQ(slide.flattened[0].delay, 0.08f);
}

TEST(LevelGrid, EachCellsDelayRisesAlongTheRollAndTheLastIsTheRollTimeForEveryLengthOfALevel) {
    // A goblin on every cell of a row as long as the largest level's side.
    for (int length = 1; length <= 22; ++length) {
        SCOPED_TRACE("roll of " + std::to_string(length));
        LevelGrid grid(Grid({"1" + std::string(static_cast<size_t>(length), '3')}), {0, 0});
        const SlideResult slide = grid.MovePlayer(Direction::Right, FlattenEveryEnemy{});
        ASSERT_EQ(slide.flattened.size(), static_cast<size_t>(length));
        // The roll takes 0.4 s whatever its length, so over 22 cells the delays lie about 0.018 s
        // apart. A roll of one cell has a single delay, and this loop does not run.
        for (size_t k = 1; k < slide.flattened.size(); ++k) EXPECT_GT(slide.flattened[k].delay, slide.flattened[k - 1].delay);
        EXPECT_FLOAT_EQ(slide.flattened.back().delay, 0.4f);
        EXPECT_GT(slide.flattened.front().delay, 0.0f);
    }
}

TEST(LevelGrid, WinsOnlyWhenNoUnpaintedFloorIsLeft) {
    struct Case {
        BlockMatrix grid;
        bool won;
    };
    const Case cases[] = {
        {Grid({"0256", "2220"}), true},
        {Grid({"0256", "2210"}), false},
        {Grid({"0256", "2230"}), false},  // a living enemy on unpainted floor
        {Grid({"0456"}), true},
    };
    // A living enemy does not by itself hold up the win: 4 and 6 stand on cells already painted,
    // while 3 stands on floor still to be painted.
    for (const Case& c : cases) EXPECT_EQ(LevelGrid(c.grid, {0, 0}).IsLevelComplete(), c.won);
}

TEST(LevelGrid, CountsCrossableTilesAndTheUnpaintedRatioOverWallsNotFloor) {
    // 2 unpainted (1, 3), 3 walls, 3 painted kinds that count nowhere.
    const LevelGrid grid(Grid({"0013", "0256"}), {0, 0});
    EXPECT_EQ(grid.CalculateCrossableTiles(), 5);
    // The divisor is the 2 unpainted cells plus the 3 walls.
    EXPECT_FLOAT_EQ(grid.EmptyOverPaintablePositions(), 2.0f / 5.0f);
    EXPECT_FALSE(grid.WantsUnpaintedHint());  // 0.4 is not below 0.4
    // One unpainted cell and four walls give 1 / 5 = 0.2, which is below the limit.
    EXPECT_TRUE(LevelGrid(Grid({"0001", "0222"}), {0, 0}).WantsUnpaintedHint());
    // With neither unpainted floor nor walls both counts are zero, and the ratio must come out as
    // 0 rather than as the not-a-number of 0 / 0.
    EXPECT_EQ(LevelGrid(Grid({"22"}), {0, 0}).EmptyOverPaintablePositions(), 0.0f);
}

TEST(LevelGrid, EnemiesStepOntoFloorAndBodiesButNotOntoWallsEnemiesOrTheRock) {
    // Enemy at (1,1); up a wall, right a body, down another enemy, left the rock.
    const LevelGrid grid(Grid({"101", "115", "161"}), {1, 0});
    // Cell (1, 1) itself is plain floor in this grid, so the answer rests on its neighbours and
    // the rock's position alone.
    const DirectionList list = grid.GetValidEnemyMoveDirections({1, 1});
    ASSERT_EQ(list.size(), 1);
    EXPECT_EQ(list[0], Direction::Right);
    EXPECT_FALSE(grid.EnemyCanMove({1, 2}, Direction::Right));  // off the grid
    // The neighbours are the same, but the rock now stands at (0, 0), which opens the cell on the
    // left; right and left are both valid.
    EXPECT_TRUE(LevelGrid(Grid({"101", "105", "161"}), {0, 0}).GetValidEnemyMoveDirections({1, 1}).size() == 2);
    EXPECT_TRUE(LevelGrid(Grid({"000", "040", "000"}), {0, 0}).GetValidEnemyMoveDirections({1, 1}).empty());
}

TEST(LevelGrid, EnemyStepRestoresTheFloorItLeaves) {
    struct Case {
        BlockState from, to, fromAfter, toAfter;
    };
    // Leaving a cell takes the enemy away and keeps what lay under it; entering adds an enemy to
    // what the target held. In the first row the body stays behind and the painted target becomes
    // PaintedEnemy.
    const Case cases[] = {
        {BlockState::FlattenedAndEnemy, BlockState::Painted, BlockState::FlattenedEnemy, BlockState::PaintedEnemy},
        {BlockState::PaintedEnemy, BlockState::Empty, BlockState::Painted, BlockState::EmptyEnemy},
        {BlockState::EmptyEnemy, BlockState::FlattenedEnemy, BlockState::Empty, BlockState::FlattenedAndEnemy},
    };
    for (const Case& c : cases) {
        LevelGrid grid(BlockMatrix(1, 2), {0, 0});
        grid.ChangeBlockState({0, 0}, c.from);
        grid.ChangeBlockState({0, 1}, c.to);
        engine::LogCapture log;
        grid.EnemyMoved({0, 0}, {0, 1});
        EXPECT_EQ(grid.State({0, 0}), c.fromAfter);
        EXPECT_EQ(grid.State({0, 1}), c.toAfter);
        EXPECT_TRUE(log.Lines().empty());
    }
}

TEST(LevelGrid, EnemyStepFromOrToAWrongCellIsLogged) {
    LevelGrid grid(Grid({"21", "04"}), {0, 0});
    engine::LogCapture log;
    grid.EnemyMoved({0, 0}, {1, 1});
    // One call checks both ends and reports the source first; a bad source does not keep the bad
    // target from being reported.
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"Tried to move enemy from wrong space type: Painted. Position: (0, 0)",
                                                     "Tried to move enemy to wrong space type: PaintedEnemy position: (1, 1)"}));
    // A refused step changes neither cell.
    EXPECT_EQ(grid.Blocks(), Grid({"21", "04"}));
}

}  // namespace
}  // namespace game
