/*
 * Joins the roster to the level's grid in both directions: a wandering step, passed on through
 * LevelGridEnemyMoves, moves the enemy mark in LevelGrid, and RosterEnemyQuery answers by cell
 * whether the enemy there can be flattened or is a coin bag.
 */
#include <gtest/gtest.h>

#include "EnemySceneFixture.h"
#include "game/core/LevelGrid.h"
#include "game/enemies/LevelGridEnemyMoves.h"
#include "game/enemies/RosterEnemyQuery.h"

using namespace enemytests;
using game::BlockState;
using game::Direction;

namespace {

class EnemyGridWiring : public EnemyScene {};

}  // namespace

TEST_F(EnemyGridWiring, WanderingStepsMoveTheEnemyMarksOfTheLevelGrid) {
    // One row: rock, goblin, floor, wall. The goblin paces between the rock and the wall.
    game::BlockMatrix cells(1, 4);
    cells.SetState({0, 1}, BlockState::EmptyEnemy);
    cells.SetState({0, 3}, BlockState::Solid);
    game::LevelGrid level(cells, {0, 0});
    game::LevelGridEnemyMoves moves(level);
    auto& r = Roster({{{Goblin(1)}, 0}}, &moves);
    engine::SceneObject* goblin = r.SpawnEnemy(0, CellToWorld({0, 1}), 0, 1);
    Frames(1);
    ASSERT_TRUE(r.TryMoveEnemy(goblin, 0.4f));
    EXPECT_EQ(level.State({0, 1}), BlockState::Empty);
    EXPECT_EQ(level.State({0, 2}), BlockState::EmptyEnemy);
    // The goblin now stands in column 2 with the wall at 3, so its only way is back to 1, and from
    // there the rock's cell 0 sends it to 2 again.
    for (const int column : {1, 2, 1, 2}) {
        ASSERT_TRUE(r.TryMoveEnemy(goblin, 0.4f));
        EXPECT_EQ(r.GetEnemyScript(goblin)->MatrixPos().y, column) << "between the rock's cell and the wall";
    }
}

TEST_F(EnemyGridWiring, TheSlideAsksTheRosterWhatItCanFlatten) {
    auto& r = Roster({{{Goblin(2)}, 0}});
    r.SpawnEnemy(0, CellToWorld({0, 2}), 0, 2);
    const game::RosterEnemyQuery query(r);
    EXPECT_FALSE(query.CanFlattenEnemy({0, 2}));
    RockDamage(2);
    EXPECT_TRUE(query.CanFlattenEnemy({0, 2}));
    EXPECT_FALSE(query.EnemyIsCoinBag({0, 2}));
}
