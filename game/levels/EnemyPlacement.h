#pragma once
// Scatters a level's random enemies over its free floor.

#include "engine/core/Random.h"
#include "game/core/BlockMatrix.h"

namespace game {

// Marks floor(free cells outside column 0 x EnemyQtyFactor) of them EmptyEnemy, drawing one integer
// per enemy from `random`. Column 0 stays free: the rock starts there.
void AddEnemies(BlockMatrix& levelMatrix, engine::Pcg32& random);

}  // namespace game
