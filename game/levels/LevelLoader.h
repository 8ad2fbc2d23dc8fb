#pragma once
// The single-instance level loader the game's managers call. All of its logic lives in LevelFileStore;
// this class only holds the running platform's store and the process-wide Instance.
// (It becomes a scene component once the engine's Component lands; the operations stay as they are.)

#include <optional>
#include <string>

#include "game/levels/LevelFileStore.h"

namespace game {

class LevelLoader {
public:
    static LevelLoader* Instance;

    LevelLoader();
    explicit LevelLoader(LevelFileStore store);
    ~LevelLoader();
    LevelLoader(const LevelLoader&) = delete;
    LevelLoader& operator=(const LevelLoader&) = delete;

    // Takes the Instance role when no live loader holds it.
    void Awake();
    void OnDestroy();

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
