#pragma once
// The "LevelEditor" scene (`game --editor`): the level designer's screen of LevelCreator over a plain
// background, writing into a levels folder. Its Play goes to the "LevelTrial" scene, which plays the
// drawn level and comes back.

#include <filesystem>
#include <memory>

#include "game/scenes/GameSceneBuilder.h"

namespace engine {
class Scene;
class SceneManager;
}  // namespace engine

namespace game {

class LevelTrial;

class LevelEditorSceneBuilder {
public:
    static constexpr const char* SceneName = "LevelEditor";
    static constexpr float ToggleSize = 64.0f;  // the model box, in canvas units
    static constexpr float GridArea = 960.0f;   // the square the grid fits into

    static constexpr const char* MenuSceneName = "GameScene";  // where the way out goes

    // `levelsFolder`: where levels are read and written; the bundle's levels folder when empty.
    // `trial` keeps the grid while it is tried; none, and Play has nowhere to go.
    static void Build(engine::Scene& scene, const std::filesystem::path& levelsFolder, std::shared_ptr<LevelTrial> trial = nullptr);
    // Registers the editor and the scene that tries its levels, built like the game's with `trialConfig`.
    static void Register(engine::SceneManager& scenes, std::filesystem::path levelsFolder, GameSceneConfig trialConfig = {});
};

}  // namespace game
