#pragma once
// The roster seen by the rock's slide: whether the living enemy on a cell can be flattened by the
// current rock, and whether it is a coin bag.

#include "game/core/EnemyQuery.h"
#include "game/enemies/EnemyManager.h"

namespace game {

class RosterEnemyQuery final : public EnemyQuery {
public:
    explicit RosterEnemyQuery(const EnemyManager& roster) : roster_(roster) {}

    // A cell without a living enemy has nothing to stop the rock.
    bool CanFlattenEnemy(GridPosition cell) const override {
        const engine::SceneObject* enemy = roster_.FindAliveEnemy(cell);
        return !enemy || roster_.CanFlattenEnemy(enemy);
    }
    bool EnemyIsCoinBag(GridPosition cell) const override {
        const engine::SceneObject* enemy = roster_.FindAliveEnemy(cell);
        return enemy && roster_.EnemyIsCoinBag(enemy);
    }

private:
    const EnemyManager& roster_;
};

}  // namespace game
