/*
 * Picks a template by a random index, which at() checks against the list's bounds.
 */
#include "game/enemies/EnemyPool.h"

#include "engine/core/Random.h"

namespace game {

const EnemyTemplate& EnemyPool::GetRandomEnemy() const {
    const int index = engine::Random::Range(0, static_cast<int>(_enemyTemplates.size()));
    return _enemyTemplates.at(static_cast<size_t>(index));
}

}  // namespace game
