#pragma once
// The way into the game, headless: the splash, tutorial and game scenes registered as the executable
// registers them, a store that outlives one "run" (so a second engine is the next start of the game),
// the interface system (no fonts), injected touches, and the sound groups with silent clips so that
// what plays can be counted.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "audio/Clips.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Objects.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/store/KeyValueStore.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiSystem.h"
#include "game/audio/SoundBank.h"
#include "game/core/TickCount.h"
#include "game/scenes/GameSceneBuilder.h"
#include "game/scenes/SplashSceneBuilder.h"
#include "game/scenes/TutorialSceneBuilder.h"

namespace game::test {

// One start of the game: its own engine and systems over the shared store.
struct GameRun {
    explicit GameRun(const std::filesystem::path& levels, float frameStep = 1.0f / 60.0f) : engine(Config(frameStep)) {
        for (const engine::SoundGroupSettings& group : SoundBank::Groups()) {
            // Long enough that every cue of a test is still playing when it is counted.
            const std::vector clip{audiotest::Tone(30.0f, 0.0f, 1000)};
            sound.AddGroup(group, clip);
        }
        engine.AddSystem(input);
        engine.AddSystem(sound);
        engine.AddSystem(ui);
        GameSceneConfig config;
        config.levelsFolder = levels;
        SplashSceneBuilder::Register(engine.Scenes());
        TutorialSceneBuilder::Register(engine.Scenes(), config);
        GameSceneBuilder::Register(engine.Scenes(), config);
    }
    ~GameRun() {
        engine.UnloadScenes();
        engine.RemoveSystem(ui);
        engine.RemoveSystem(sound);
        engine.RemoveSystem(input);
    }
    static engine::EngineConfig Config(float frameStep) {
        engine::EngineConfig config;
        config.fixedStep = frameStep;
        return config;
    }

    void Start() { engine.Scenes().LoadSceneNow(SplashSceneBuilder::SceneName); }
    std::string Scene() { return engine.Scenes().ActiveScene().Name(); }
    // Runs frames until the named scene is the active one, for at most `seconds`.
    bool RunUntilScene(const std::string& name, float seconds) {
        for (float t = 0.0f; t < seconds; t += engine.Config().fixedStep) {
            if (Scene() == name) return true;
            engine.StepFrames(1);
        }
        return Scene() == name;
    }
    void Seconds(float s) { engine.AdvanceSeconds(s); }

    engine::Engine engine;
    engine::TweenManager tweens{engine};
    engine::Input input;
    engine::SoundManager sound{engine::AudioDevicePreference::None};
    engine::UiSystem ui{""};
};

class FirstRunFixture : public ::testing::Test {
protected:
    FirstRunFixture() {
        engine::KeyValueStore::SetShared(&store);
        engine::Screen::SetSize({540, 960});
        TickCount::Fix(4242u);
        levels = std::filesystem::temp_directory_path() /
                 ("first_run_" + std::to_string(::getpid()) + "_" + std::to_string(reinterpret_cast<uintptr_t>(this)));
        std::filesystem::create_directories(levels);
        for (int level = 1; level <= 3; ++level) WriteLevel(level, "11111\n10001\n11111\n");
    }
    ~FirstRunFixture() override {
        run.reset();
        engine::KeyValueStore::SetShared(nullptr);
        TickCount::Fix(std::nullopt);
        std::error_code ignored;
        std::filesystem::remove_all(levels, ignored);
    }

    void WriteLevel(int level, const std::string& rows) {
        std::ofstream file(levels / (std::to_string(level) + ".txt"), std::ios::binary);
        file << rows;
    }
    GameRun& NewRun(float frameStep = 1.0f / 60.0f) {
        run.reset();
        run = std::make_unique<GameRun>(levels, frameStep);
        return *run;
    }

    engine::KeyValueStore store = engine::KeyValueStore::InMemory();
    std::filesystem::path levels;
    std::unique_ptr<GameRun> run;
};

}  // namespace game::test
