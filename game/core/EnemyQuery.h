#pragma once
// What the rock's slide needs to know about the enemy standing on a cell. The enemy roster answers it
// in the game; planners and tests answer it with fixed rules.

#include "game/core/GridPosition.h"

namespace game {

class EnemyQuery {
public:
    virtual ~EnemyQuery() = default;
    // The current rock's damage is at least the health of the living enemy on `cell`.
    virtual bool CanFlattenEnemy(GridPosition cell) const = 0;
    // A flattened coin bag leaves painted floor, a goblin its body.
    virtual bool EnemyIsCoinBag(GridPosition cell) const = 0;
};

// Every enemy is a goblin the rock flattens: the view a planner takes.
class FlattenEveryEnemy final : public EnemyQuery {
public:
    bool CanFlattenEnemy(GridPosition) const override { return true; }
    bool EnemyIsCoinBag(GridPosition) const override { return false; }
};

}  // namespace game
