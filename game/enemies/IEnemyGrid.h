#pragma once
// What the wandering enemies need from the level's grid rules. LevelManager answers it in the game (its
// LevelGrid has both operations); tests and benchmarks answer it with small grids of their own.

#include "game/core/Constants.h"
#include "game/core/GridPosition.h"

namespace game {

class IEnemyGrid {
public:
    virtual ~IEnemyGrid() = default;
    // An enemy on `position` may step to its neighbour in `direction`: inside the grid, not the rock's
    // cell, not a wall, no living enemy there.
    virtual bool EnemyCanMove(GridPosition position, Direction direction) const = 0;
    // An enemy stepped from one cell to the other; both cells change at once.
    virtual void EnemyMoved(GridPosition startPosition, GridPosition finalPos) = 0;
};

}  // namespace game
