#pragma once
// The "LevelTrial" scene: the game as `--level-file` plays it, the editor's drawn level on a store of
// the trial's own, with a button back to the editor.

#include <memory>

#include "game/scenes/GameSceneBuilder.h"

namespace game {

class LevelTrial;

class LevelTrialSceneBuilder {
public:
    static constexpr const char* SceneName = "LevelTrial";
    static constexpr const char* EditorSceneName = "LevelEditor";
    static constexpr int CanvasSortOrder = 9;  // under the level's windows, which cover it

    static void Build(engine::Scene& scene, GameSceneConfig config, LevelTrial& trial);
    static void Register(engine::SceneManager& scenes, GameSceneConfig config, std::shared_ptr<LevelTrial> trial);
};

}  // namespace game
