#include "game/levels/LevelLoader.h"

#include "engine/core/Random.h"

namespace game {

LevelLoader* LevelLoader::Instance = nullptr;

LevelLoader::LevelLoader() = default;

LevelLoader::LevelLoader(LevelFileStore store) : _store(std::move(store)) {}

LevelLoader::~LevelLoader() { OnDestroy(); }

void LevelLoader::Awake() {
    if (Instance == nullptr) Instance = this;
}

void LevelLoader::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

std::optional<Level> LevelLoader::ReadLevel(int lvlNumber, bool randomize) {
    return _store.ReadLevel(lvlNumber, randomize, engine::Random::Shared());
}

std::optional<int> LevelLoader::DrawRandomLevelNumber() {
    return _store.DrawRandomLevelNumber(engine::Random::Shared());
}

}  // namespace game
