#pragma once
// One weighted pool of enemy templates that unlocks at a level number. Scene data: the content sets the
// three values when it builds the roster, and nothing changes them afterwards.

#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "game/enemies/Enemy.h"

namespace game {

// An enemy template: the builder of its object tree, and the values its Enemy component is built with,
// readable without building it (the coin balance tool draws thousands).
struct EnemyTemplate {
    EnemyValues values;
    engine::Template build;
};

class EnemyPool : public engine::Component {
public:
    EnemyPool(std::vector<EnemyTemplate> enemyTemplates, int minLevelAppearance, float spawnWeight)
        : _enemyTemplates(std::move(enemyTemplates)), _minLevelAppearance(minLevelAppearance), _spawnWeight(spawnWeight) {}

    int MinLevelAppearance() const { return _minLevelAppearance; }
    float SpawnWeight() const { return _spawnWeight; }
    const std::vector<EnemyTemplate>& EnemyTemplates() const { return _enemyTemplates; }

    // One template, uniformly (one integer draw from the shared generator).
    const EnemyTemplate& GetRandomEnemy() const;

private:
    std::vector<EnemyTemplate> _enemyTemplates;
    int _minLevelAppearance = 0;
    float _spawnWeight = 1.0f;
};

}  // namespace game
