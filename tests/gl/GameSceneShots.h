#pragma once
// The game scene on the real window and GL backend over a throwaway levels folder: the platform's
// input, physics and renderer as the executable installs them, a tween manager and an in-memory store.

#include <fstream>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Objects.h"
#include "engine/platform/Input.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "game/control/LevelManager.h"
#include "game/core/EventManager.h"
#include "game/enemies/EnemyManager.h"
#include "game/presentation/CameraManager.h"
#include "game/presentation/LevelGraphicsManager.h"
#include "game/scenes/GameSceneBuilder.h"
#include "support/GlWindowFixture.h"

namespace gltest {

using glshots::OutputDir;
using glshots::Picture;

class GameSceneShots : public glshots::GlWindowFixture {
protected:
    void SetUp() override {
        UseStore(777u);
        store.SetInt("HasPersonalizedAds", 0);  // the ad question answered on an earlier start
        MakeFolder("gl_levels");
        if (!OpenWindow("gl_tests")) return;
        Install(false);
        game::GameSceneConfig config;
        config.levelsFolder = folder;
        game::GameSceneBuilder::Register(engine.Scenes(), config);
    }

    void WriteLevel(int number, std::initializer_list<std::string_view> rows) const {
        std::ofstream file(folder / (std::to_string(number) + ".txt"), std::ios::binary);
        for (std::string_view row : rows) file << row << "\n";
    }
    // Loads the scene on level 1 and presses the menu's play button (these shots draw no interface to
    // tap); the rock drops in and the camera has framed the level by then.
    void LoadAndPlay(bool withoutEnemies) {
        engine.Scenes().LoadSceneNow(game::GameSceneBuilder::SceneName);
        engine.StepFrames(1);
        if (withoutEnemies) ClearEnemies();
        engine::SceneObject* play = engine::FindObject("PlayButton");
        ASSERT_TRUE(play && play->GetComponent<engine::Button>()->Press());
        Seconds(game::Constants::LevelStartTime + 0.5f);
    }
    void ClearEnemies() {
        if (game::EnemyManager* roster = game::EnemyManager::Instance()) {
            for (const game::EnemyEntry& entry : std::vector<game::EnemyEntry>(roster->EnemyScripts())) {
                engine::Destroy(entry.object.Get());
            }
            roster->ClearEnemies();
        }
        const game::LevelGrid& grid = game::LevelManager::Instance->Grid();
        for (int i = 0; i < grid.Rows(); ++i) {
            for (int j = 0; j < grid.Columns(); ++j) {
                if (grid.State({i, j}) == game::BlockState::EmptyEnemy) {
                    game::LevelManager::Instance->ChangeBlockState({i, j}, game::BlockState::Empty);
                }
            }
        }
    }
    // A mouse drag across a third of the screen, through the platform's input and gesture recogniser.
    void Drag(glm::vec2 direction) {
        const glm::vec2 screen = platform->GetPlatform().ScreenSize();
        const glm::vec2 centre = screen * 0.5f;
        const glm::vec2 delta = direction * std::min(screen.x, screen.y) / 3.0f;
        platform->GetInput().InjectTouchDown(1, centre - delta * 0.5f);
        engine.StepFrames(1);
        platform->GetInput().InjectTouchMove(1, centre + delta * 0.5f);
        platform->GetInput().InjectTouchUp(1, centre + delta * 0.5f);
        engine.StepFrames(1);
    }
    void Seconds(float s) { engine.AdvanceSeconds(s); }

    static engine::Camera& MainCamera() { return *game::CameraManager::Instance->MainCamera(); }
    static glm::vec2 ScreenOf(const glm::vec3& world) { return glm::vec2(MainCamera().WorldToScreenPoint(world)); }
};

}  // namespace gltest
