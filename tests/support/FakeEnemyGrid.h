#pragma once
// A rectangular grid of floor cells for enemies to wander on: cells are free, walls or taken by an
// enemy; one cell can hold the rock. Counts the questions it is asked.

#include <vector>

#include "game/core/GridPosition.h"
#include "game/enemies/IEnemyGrid.h"

namespace testsupport {

class FakeEnemyGrid final : public game::IEnemyGrid {
public:
    enum class Cell { Free, Wall, Enemy };

    FakeEnemyGrid(int rows, int columns)
        : rows_(rows), columns_(columns), cells_(static_cast<size_t>(rows * columns), Cell::Free) {}

    Cell& At(game::GridPosition p) { return cells_[static_cast<size_t>(p.x * columns_ + p.y)]; }
    Cell At(game::GridPosition p) const { return cells_[static_cast<size_t>(p.x * columns_ + p.y)]; }
    bool Inside(game::GridPosition p) const { return p.x >= 0 && p.y >= 0 && p.x < rows_ && p.y < columns_; }
    void SetRock(game::GridPosition p) { rock_ = p; }

    bool EnemyCanMove(game::GridPosition position, game::Direction direction) const override {
        ++questions;
        const game::GridPosition target = game::MoveOneInDirection(position, direction);
        return Inside(target) && !(target == rock_) && At(target) == Cell::Free;
    }
    void EnemyMoved(game::GridPosition startPosition, game::GridPosition finalPos) override {
        ++moves;
        At(startPosition) = Cell::Free;
        At(finalPos) = Cell::Enemy;
    }

    mutable long questions = 0;
    long moves = 0;

private:
    int rows_;
    int columns_;
    std::vector<Cell> cells_;
    game::GridPosition rock_{-1, -1};
};

}  // namespace testsupport
