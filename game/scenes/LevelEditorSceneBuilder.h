#pragma once
// The "LevelEditor" scene (`game --editor`): the level designer's screen of LevelCreator over a plain
// background, writing into a levels folder.

#include <filesystem>

namespace engine {
class Scene;
class SceneManager;
}  // namespace engine

namespace game {

class LevelEditorSceneBuilder {
public:
    static constexpr const char* SceneName = "LevelEditor";
    static constexpr float ToggleSize = 64.0f;  // the model box, in canvas units
    static constexpr float GridArea = 960.0f;   // the square the grid fits into

    // `levelsFolder`: where levels are read and written; the bundle's levels folder when empty.
    static void Build(engine::Scene& scene, const std::filesystem::path& levelsFolder);
    static void Register(engine::SceneManager& scenes, std::filesystem::path levelsFolder);
};

}  // namespace game
