#pragma once
// `--level-file PATH`: the file is checked before anything opens, and the game goes straight from the
// menu into the level once the scene has had its first frame (the menu's Start has run by then) and
// the personalised-ads question of a first start has been answered, as PLAY waits for it.

#include <filesystem>
#include <string>

#include "GameSceneWatch.h"
#include "engine/core/EngineSystem.h"

namespace app {

// Empty when `path` is a level file the game can play; otherwise what is wrong with it.
std::string CheckLevelFile(const std::filesystem::path& path);

class LevelFilePlay : public engine::EngineSystem {
public:
    explicit LevelFilePlay(const GameSceneWatch& scene) : scene_(scene) {}
    void EndFrame(float unscaledDeltaTime) override;

private:
    const GameSceneWatch& scene_;
    bool started_ = false;
};

}  // namespace app
