// The game executable: reads the command line, opens the log and the save store, and runs the engine.

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>

#include <SDL.h>

#include "AppOptions.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/script/Script.h"
#include "engine/store/KeyValueStore.h"
#include "engine/tween/TweenManager.h"
#include "game/audio/SoundBank.h"
#include "game/autoplay/Autoplayer.h"
#include "game/core/TickCount.h"
#include "game/scenes/GameSceneBuilder.h"

namespace {

constexpr const char* kOrganisation = "Pebble Forge";
constexpr const char* kApplication = "Rock Roll Dungeon";

std::filesystem::path ResolveDataDir(const app::AppOptions& options) {
    if (!options.dataDir.empty()) return options.dataDir;
    if (char* pref = SDL_GetPrefPath(kOrganisation, kApplication)) {
        std::filesystem::path path(pref);
        SDL_free(pref);
        return path;
    }
    engine::Log::Warningf("No per-user data folder ({}); saving beside the working folder", SDL_GetError());
    return std::filesystem::current_path() / "save";
}

// The bundle data folder: <executable dir>/data.
std::filesystem::path BundleDir() {
    if (char* base = SDL_GetBasePath()) {
        std::filesystem::path path(base);
        SDL_free(base);
        return path / "data";
    }
    return std::filesystem::current_path() / "data";
}

}  // namespace

int main(int argc, char** argv) {
    int exitCode = 0;
    const auto options = app::ParseAppOptions(argc, argv, exitCode);
    if (!options) return exitCode;

    engine::Script script;
    if (!options->scriptPath.empty()) {
        script = engine::LoadScript(options->scriptPath);
        if (!script.Ok()) {
            for (const std::string& error : script.errors) std::fprintf(stderr, "%s: %s\n", options->scriptPath.c_str(), error.c_str());
            return 2;
        }
    }

    const std::filesystem::path dataDir = ResolveDataDir(*options);
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    engine::Log::OpenFile(dataDir / "game.log");
    engine::KeyValueStore store = engine::KeyValueStore::Open(dataDir / "store.sqlite3");
    engine::KeyValueStore::SetShared(&store);

    engine::EngineConfig config;
    config.headless = true;
    engine::Engine engine(config);
    engine::TweenManager tweens(engine);
    engine::SoundManager sound(options->headless ? engine::AudioDevicePreference::None : engine::AudioDevicePreference::Auto);
    game::SoundBank::Load(sound, BundleDir() / "sounds");
    engine.AddSystem(sound);

    if (options->seed) game::TickCount::Fix(static_cast<uint32_t>(*options->seed));
    game::GameSceneBuilder::Register(engine.Scenes(), game::GameSceneConfig{});

    int result = 0;
    if (options->autoplayLevels > 0) {
        result = game::RunAutoplay(engine, options->autoplayLevels, std::cout);
    } else {
        engine.Scenes().LoadSceneNow(game::GameSceneBuilder::SceneName);
        constexpr int kFrames = 120;
        engine.StepFrames(kFrames);
        std::printf("game: the window is not built yet; ran \"%s\" for %d headless frames (%.2f s of game time) "
                    "with the save store at %s\n",
                    game::GameSceneBuilder::SceneName, kFrames, static_cast<double>(kFrames) * config.fixedStep,
                    store.Path().string().c_str());
    }
    engine.RemoveSystem(sound);
    engine::KeyValueStore::SetShared(nullptr);
    return result;
}
