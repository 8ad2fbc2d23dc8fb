/*
 * Supplies the shared random generator to the store, so choosing a level and building it draw from
 * one sequence.
 */
#include "game/levels/LevelLoader.h"

#include "engine/core/Random.h"

namespace game {

std::optional<Level> LevelLoader::ReadLevel(int lvlNumber, bool randomize) {
    return _store.ReadLevel(lvlNumber, randomize, engine::Random::Shared());
}

std::optional<int> LevelLoader::DrawRandomLevelNumber() { return _store.DrawRandomLevelNumber(engine::Random::Shared()); }

}  // namespace game
