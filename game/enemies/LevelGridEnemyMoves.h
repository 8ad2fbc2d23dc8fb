#pragma once
// The level grid seen by the wandering enemies: the grid's own enemy rules, unchanged.

#include "game/core/LevelGrid.h"
#include "game/enemies/IEnemyGrid.h"

namespace game {

class LevelGridEnemyMoves final : public IEnemyGrid {
public:
    explicit LevelGridEnemyMoves(LevelGrid& grid) : grid_(grid) {}

    bool EnemyCanMove(GridPosition position, Direction direction) const override {
        return grid_.EnemyCanMove(position, direction);
    }
    void EnemyMoved(GridPosition startPosition, GridPosition finalPos) override { grid_.EnemyMoved(startPosition, finalPos); }

private:
    LevelGrid& grid_;
};

}  // namespace game
