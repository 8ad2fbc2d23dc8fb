// The game executable: reads the command line, opens the log and the save store, and runs the engine.

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>

#include <SDL.h>

#include "AppOptions.h"
#include "LevelFilePlay.h"
#include "ScriptRunner.h"
#include "SessionDump.h"
#include "engine/ads/AdCanvasPresenter.h"
#include "engine/ads/AdMediation.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "engine/platform/OsServices.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlatformOptions.h"
#include "engine/platform/PlatformSetup.h"
#include "engine/render/RenderSystem.h"
#include "engine/review/ReviewCanvasPresenter.h"
#include "engine/review/ReviewPrompt.h"
#include "engine/script/InputRecorder.h"
#include "engine/script/Script.h"
#include "engine/store/DataFolderLock.h"
#include "engine/store/KeyValueStore.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiRenderer.h"
#include "engine/ui/UiSystem.h"
#include "game/audio/SoundBank.h"
#include "game/autoplay/Autoplayer.h"
#include "game/core/TickCount.h"
#include "game/menus/MainMenuHUDManager.h"
#include "game/progression/LanguageChoice.h"
#include "game/progression/SaveManager.h"
#include "game/progression/SaveNotices.h"
#include "game/scenes/AdCheckSceneBuilder.h"
#include "game/scenes/GameSceneBuilder.h"
#include "game/scenes/HouseAds.h"
#include "game/scenes/LevelEditorSceneBuilder.h"
#include "game/scenes/SplashSceneBuilder.h"
#include "game/scenes/TutorialSceneBuilder.h"
#include "game/ui/GameIcons.h"
#include "game/ui/GameStyle.h"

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

// This run's command line, for a failure report to repeat it by; `addedSeed` is the tick count a run
// without --seed fixed for itself, without which its levels would be laid out anew.
std::string RepeatCommand(int argc, char** argv, std::optional<uint32_t> addedSeed) {
    std::string line;
    for (int i = 0; i < argc; ++i) line += (i ? " " : "") + std::string(argv[i]);
    if (addedSeed) line += fmt::format(" --seed {}", *addedSeed);
    return line;
}

}  // namespace

int main(int argc, char** argv) {
    engine::OsServices::KeepFreedMemory();
    int exitCode = 0;
    const auto options = app::ParseAppOptions(argc, argv, exitCode);
    if (!options) return exitCode;

    engine::Script script;
    if (!options->scriptPath.empty()) {
        script = engine::LoadScript(options->scriptPath);
        if (!script.Ok()) {
            for (const std::string& error : script.errors)
                std::fprintf(stderr, "%s: %s\n", options->scriptPath.c_str(), error.c_str());
            return 2;
        }
        // A headless run has no window to close: without a quit line only a signal ends it, which
        // looks like a hang to whoever started it.
        const bool quits = std::any_of(script.commands.begin(), script.commands.end(),
                                       [](const engine::ScriptCommand& c) { return c.action == engine::ScriptAction::Quit; });
        if (options->headless && options->autoplayLevels == 0 && !quits) {
            std::fprintf(stderr, "%s: no quit line; the headless run goes on until it is stopped\n",
                         options->scriptPath.c_str());
        }
    }

    if (!options->levelFile.empty()) {
        if (const std::string fault = app::CheckLevelFile(options->levelFile); !fault.empty()) {
            std::fprintf(stderr, "game: --level-file %s: %s\n", options->levelFile.c_str(), fault.c_str());
            return 2;
        }
    }

    const std::filesystem::path dataDir = ResolveDataDir(*options);
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    // One copy per data folder: a second one would write over the first one's coins.
    const engine::DataFolderLock folderLock(dataDir);
    if (folderLock.HeldElsewhere() && options->headless) {
        std::fprintf(stderr, "game: %s; only one copy can play on a data folder (choose another with --data-dir)\n",
                     folderLock.Problem().c_str());
        return 3;
    }
    if (!folderLock.HeldElsewhere()) engine::Log::OpenFile(dataDir / "game.log");
    const std::filesystem::path storePath = dataDir / "store.sqlite3";
    // The second copy plays on what is saved, but writes only to memory.
    const std::unique_ptr<engine::KeyValueStore> snapshot =
        folderLock.HeldElsewhere() ? engine::KeyValueStore::ReadOnlySnapshot(storePath, folderLock.Problem()) : nullptr;
    engine::KeyValueStore opened = snapshot ? engine::KeyValueStore::InMemory() : engine::KeyValueStore::Open(storePath);
    engine::KeyValueStore& store = snapshot ? *snapshot : opened;
    engine::KeyValueStore::SetShared(&store);
    // Before anything is said to the player, the notices below included.
    game::UseStartLanguage(store);
    if (folderLock.HeldElsewhere()) {
        game::SaveNotices::Raise(options->inPage ? game::SaveNotices::SecondTab() : game::SaveNotices::SecondCopy(dataDir));
    } else {
        game::SaveNotices::RaiseForStore(store);
    }
    // A headless run has no menu to show them on.
    if (options->headless) {
        for (const std::string& notice : game::SaveNotices::Take()) std::fprintf(stderr, "game: %s\n", notice.c_str());
    }

    engine::EngineConfig config;
    config.headless = options->headless;
    engine::Engine engine(config);
    // Systems that must run before the frame is drawn are added before the platform installs its own.
    engine::TweenManager tweens(engine);
    engine::SoundManager sound(options->headless ? engine::AudioDevicePreference::None : engine::AudioDevicePreference::Auto);
    game::SoundBank::Load(sound, engine::OsServices::BundleDataDir() / "sounds");
    engine.AddSystem(sound);
    // The ad package and the rating prompt: the menu's free coins and "rate us" go through them.
    engine::AdMediation ads;
    ads.ConfigureFromFlag(options->ads);
    engine.AddSystem(ads);
    engine::ReviewPrompt review(store);

    // The interface's fonts and icon painting (worker threads) get going before the window and its GL
    // context are made, which is most of start-up: the icons are painted by the first frame.
    game::RegisterGameIcons();
    game::InstallGameStyle();
    engine::UiSystem ui;

    engine::PlatformOptions platformOptions;
    platformOptions.headless = options->headless;
    // Opens as the player left it, unless the command line says how.
    const bool fullscreen = options->windowNamed ? options->fullscreen : game::SaveManager::FullScreenIn(store);
    platformOptions.mode = fullscreen ? engine::WindowMode::Fullscreen : engine::WindowMode::Windowed;
    platformOptions.width = options->width;
    platformOptions.height = options->height;
    platformOptions.title = kApplication;
    platformOptions.vsync = !options->uncapped;
    platformOptions.frameCap = !options->uncapped;
    std::string error;
    const auto platform = engine::PlatformSetup::Create(platformOptions, error);
    if (!platform) {
        std::fprintf(stderr, "game: cannot open the game window: %s\n(use --headless to run without a display)\n", error.c_str());
        return 1;
    }

    std::unique_ptr<app::ScriptRunner> scriptRunner;
    if (!script.commands.empty()) {
        scriptRunner = std::make_unique<app::ScriptRunner>(std::move(script), engine, platform->GetPlatform(),
                                                           platform->GetInput(), &platform->Render());
        engine.AddSystem(*scriptRunner);
    }
    platform->Install(engine);
    // Running tweens are motion the player is watching, and keep the full frame rate, except behind
    // the main menu: goblins wandering there are scenery, drawn at the idle rate once nothing is touched.
    app::GameSceneWatch gameScene;
    platform->SetActivityProbe([&tweens, &gameScene] {
        const game::MainMenuHUDManager* menu = gameScene.menu.Get();
        return !(menu && menu->MenuShown()) && tweens.ActiveCount() > 0;
    });
    std::unique_ptr<engine::InputRecorder> recorder;
    if (!options->recordPath.empty()) {
        std::vector<std::string> header = {
            fmt::format("{} {}: a recorded session", kApplication, GAME_VERSION),
            fmt::format("replay: --script {}{}{}", options->recordPath,
                        options->seed ? fmt::format(" --seed {}", *options->seed) : "",
                        options->headless ? " --headless" : fmt::format(" --size {}x{}", options->width, options->height))};
        recorder = engine::InputRecorder::Open(options->recordPath, header, error);
        if (!recorder) {
            std::fprintf(stderr, "game: %s\n", error.c_str());
            return 2;
        }
        platform->GetInput().SetEventObserver([&recorder, &platform](const engine::InputEvent& event) {
            recorder->Record(event, engine::Time::TimeSinceStart(), platform->GetPlatform().ScreenSize());
        });
    }
    // The interface reads the input system's touches, so it comes after it; it draws over the 3D scene.
    engine.AddSystem(ui);
    engine::AdCanvasPresenter adPresenter(ads);
    adPresenter.SetHouseAds([&store] { return game::HouseAdLines(game::SaveManager::SavedXPLevel(store)); });
    engine::ReviewCanvasPresenter reviewPresenter(review);
    engine::UiRenderer uiRenderer(ui, platform->Render().IsNull() ? engine::UiBackend::Null : engine::UiBackend::OpenGL);
    const int uiPass =
        platform->Render().AddOverlayPass([&uiRenderer](glm::ivec2 viewport) { uiRenderer.Draw(viewport.x, viewport.y); });
    if (scriptRunner) {
        scriptRunner->clickButton = [&ui](const std::string& name) { return ui.Click(name).error; };
        scriptRunner->typeText = [&ui](const std::string& text) -> std::string {
            if (!ui.FocusedField()) return "no input field is focused (click one first)";
            ui.InjectText(text);
            return {};
        };
        scriptRunner->describeObject = [](const engine::SceneObject& object) {
            return engine::UiSystem::DescribeElement(object);
        };
    }

    if (options->seed) game::TickCount::Fix(static_cast<uint32_t>(*options->seed));
    // A chaos run's failure must repeat: without --seed it keeps the tick count it started at, so its
    // level layouts can be named on the repeat line.
    std::optional<uint32_t> addedSeed;
    if (options->chaosSeed && !options->seed) {
        addedSeed = game::TickCount::Milliseconds();
        game::TickCount::Fix(*addedSeed);
    }
    // Every run starts at the splash, which goes on to the tutorial on a first run and to the game after;
    // the level editor is a designer's tool and opens at once.
    game::GameSceneConfig sceneConfig;
    sceneConfig.levelFile = options->levelFile;
    sceneConfig.levelsFolder = options->levelsDir;
    game::GameSceneConfig tutorialConfig;
    tutorialConfig.levelsFolder = options->levelsDir;
    sceneConfig.developerTools = options->dev;
    sceneConfig.built = [&gameScene](const game::GameScenePieces& pieces) { gameScene.Take(pieces); };
    game::SplashSceneBuilder::Register(engine.Scenes());
    game::TutorialSceneBuilder::Register(engine.Scenes(), tutorialConfig);
    game::GameSceneBuilder::Register(engine.Scenes(), sceneConfig);
    app::LevelFilePlay levelFilePlay(gameScene);
    if (!options->levelFile.empty() && options->autoplayLevels == 0) engine.AddSystem(levelFilePlay);
    game::AdCheckSceneBuilder::Register(engine.Scenes());
    // A level tried from the editor plays as the game does, on a store of its own.
    game::LevelEditorSceneBuilder::Register(engine.Scenes(), options->levelsDir, sceneConfig);

    int result = 0;
    if (options->autoplayLevels > 0) {
        game::AutoplayOptions autoplay;
        autoplay.levels = options->autoplayLevels;
        autoplay.shop = options->autoplayShop;
        autoplay.chaosSeed = options->chaosSeed;
        autoplay.repeatCommand = RepeatCommand(argc, argv, addedSeed);
        result = game::RunAutoplay(engine, autoplay, std::cout);
    } else {
        // A level file is played at once: no splash, no tutorial; nor is there one for the editor.
        const char* first = options->editor              ? game::LevelEditorSceneBuilder::SceneName
                            : options->levelFile.empty() ? game::SplashSceneBuilder::SceneName
                                                         : game::GameSceneBuilder::SceneName;
        // A scene that cannot be built has logged which object lacks which collaborator; there is nothing to run.
        result = engine.Scenes().LoadSceneNow(first) ? platform->Run(engine) : 1;
    }
    if (scriptRunner && scriptRunner->Failures() > 0) result = 1;
    if (options->frameStats) {
        std::printf("%s\ndraw_calls_max=%d\n", platform->Frames().Summary().c_str(), platform->Frames().MostDrawCalls());
    }
    engine.RemoveSystem(levelFilePlay);
    if (recorder) {
        recorder->Finish(engine::Time::TimeSinceStart());
        platform->GetInput().SetEventObserver(nullptr);
        if (!recorder->Problem().empty()) {
            std::fprintf(stderr, "game: %s\n", recorder->Problem().c_str());
            result = 1;
        }
    }
    if (!options->dumpAtExitPath.empty()) {
        const nlohmann::ordered_json dump = {{"frames", engine::Time::FrameCount()},
                                             {"time", engine::Time::Now()},
                                             {"store", app::DescribeStore(store)},
                                             {"scenes", app::DescribeScenes(engine, engine::UiSystem::DescribeElement)}};
        if (std::string why; !app::WriteJson(options->dumpAtExitPath, dump, why)) {
            std::fprintf(stderr, "game: %s\n", why.c_str());
            result = 1;
        }
    }
    engine.UnloadScenes();
    platform->Render().RemoveOverlayPass(uiPass);
    engine.RemoveSystem(ui);
    platform->Uninstall();
    if (scriptRunner) engine.RemoveSystem(*scriptRunner);
    engine.RemoveSystem(ads);
    engine.RemoveSystem(sound);
    engine::KeyValueStore::SetShared(nullptr);
    return result;
}
