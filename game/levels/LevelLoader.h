#pragma once
// The single-instance level loader the game's managers call. All of its logic lives in LevelFileStore;
// this component only holds the running platform's store and the process-wide Instance.

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/SingleInstance.h"
#include "game/levels/LevelFileStore.h"

namespace game {

class LevelLoader : public engine::SingleInstance<LevelLoader> {
public:
    // The running platform's bundle: <executable dir>/data/levels, or the package on a phone.
    LevelLoader() = default;
    explicit LevelLoader(LevelFileStore store) : _store(std::move(store)) {}

    std::string GetLevelPath(int levelNumber) const { return _store.GetLevelPath(levelNumber); }
    bool LevelExists(int lvlNumber) { return _store.LevelExists(lvlNumber); }
    // Draws from the shared generator; nothing when the file is missing or broken (already logged).
    std::optional<Level> ReadLevel(int lvlNumber, bool randomize);
    // A random level's file number from the shared generator; nothing when no file of the range is usable.
    std::optional<int> DrawRandomLevelNumber();

    BundleAccess CurrentPlatformAccess() const { return _store.Access(); }
    LevelFileStore& Store() { return _store; }

private:
    LevelFileStore _store;
};

}  // namespace game
