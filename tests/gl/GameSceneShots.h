#pragma once
// The game scene on the real window and GL backend over a throwaway levels folder: the platform's
// input, physics and renderer as the executable installs them, a tween manager and an in-memory store.
// Tests skip themselves when no display can be opened.

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>
#include "support/DisplayRequired.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Objects.h"
#include "engine/platform/Input.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlatformSetup.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/store/KeyValueStore.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "game/control/LevelManager.h"
#include "game/core/EventManager.h"
#include "game/core/TickCount.h"
#include "game/enemies/EnemyManager.h"
#include "game/presentation/CameraManager.h"
#include "game/presentation/LevelGraphicsManager.h"
#include "game/scenes/GameSceneBuilder.h"

namespace gltest {

struct Picture {
    glm::ivec2 size{0};
    std::vector<uint8_t> rgba;

    glm::vec3 At(int x, int yFromBottom) const {
        x = std::clamp(x, 0, size.x - 1);
        const int y = std::clamp(size.y - 1 - yFromBottom, 0, size.y - 1);
        const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(size.x) + static_cast<size_t>(x)) * 4;
        return glm::vec3(rgba[i], rgba[i + 1], rgba[i + 2]) / 255.0f;
    }
    // Mean luminance over a small square around a screen point.
    float Luminance(glm::vec2 p, int radius = 3) const {
        float sum = 0.0f;
        int n = 0;
        for (int dy = -radius; dy <= radius; ++dy) {
            for (int dx = -radius; dx <= radius; ++dx) {
                const glm::vec3 c = At(static_cast<int>(p.x) + dx, static_cast<int>(p.y) + dy);
                sum += 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b;
                ++n;
            }
        }
        return sum / static_cast<float>(n);
    }
};

inline std::filesystem::path OutputDir() {
    const char* dir = std::getenv("GL_TEST_OUTPUT_DIR");
    return dir ? std::filesystem::path(dir) : std::filesystem::path("screenshots");
}

class GameSceneShots : public ::testing::Test {
protected:
    void SetUp() override {
        engine::KeyValueStore::SetShared(&store);
        store.SetInt("HasPersonalizedAds", 0);  // the ad question answered on an earlier start
        game::TickCount::Fix(777u);
        folder = std::filesystem::temp_directory_path() / ("gl_levels_" + std::to_string(reinterpret_cast<uintptr_t>(this)));
        std::filesystem::create_directories(folder);
        engine::PlatformOptions options;
        options.title = "gl_tests";
        std::string error;
        platform = engine::PlatformSetup::Create(options, error);
        GL_CASE_REQUIRES(platform, "no display: " << error);
        platform->Install(engine);
        game::GameSceneConfig config;
        config.levelsFolder = folder;
        game::GameSceneBuilder::Register(engine.Scenes(), config);
    }
    void TearDown() override {
        if (platform) platform->Uninstall();
        engine::KeyValueStore::SetShared(nullptr);
        game::TickCount::Fix(std::nullopt);
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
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

    // Draws the current frame, writes it as `name` and reads it back.
    Picture Capture(const std::string& name) {
        std::string error;
        EXPECT_TRUE(platform->Render().CaptureNow(OutputDir() / name, error)) << error;
        Picture picture;
        EXPECT_TRUE(platform->Render().GetRenderer().Backend().ReadPixels(picture.size, picture.rgba));
        return picture;
    }

    static engine::Camera& MainCamera() { return *game::CameraManager::Instance->MainCamera(); }
    static glm::vec2 ScreenOf(const glm::vec3& world) { return glm::vec2(MainCamera().WorldToScreenPoint(world)); }

    engine::KeyValueStore store = engine::KeyValueStore::InMemory();
    engine::Engine engine{engine::EngineConfig{}};
    engine::TweenManager tweens{engine};
    std::unique_ptr<engine::PlatformSetup> platform;
    std::filesystem::path folder;
};

}  // namespace gltest
