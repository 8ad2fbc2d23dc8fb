#pragma once
// The main game scene, "GameScene": the event bus, saved data, level files, grid rules, presentation,
// camera, swipe input and the game controller, with their scene configuration.

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "game/content/EnemyRoster.h"
#include "game/presentation/LevelGraphicsManager.h"
#include "game/content/ShopTuning.h"
#include "game/levels/LevelFileParser.h"
#include "game/progression/DailySpinCalendar.h"
#include "game/progression/PlayerSkin.h"

namespace game {

class CameraManager;
class EnemyManager;
class GameAudioManager;
class GameHUDManager;
class LevelLoader;
class LevelManager;
class MainMenuHUDManager;
class PersonalizedAdsManager;
class SaveManager;
class SkinManager;
class SwipeInput;
class Wallet;

// The pieces of a built game scene that the run watches from outside (the idle frame rate, a level
// file's direct start), handed over by the builder.
struct GameScenePieces {
    MainMenuHUDManager* menu = nullptr;
    PersonalizedAdsManager* consent = nullptr;  // the consent question, when the menu has one
};

struct GameSceneConfig {
    // The bundle's levels folder; the platform's own when empty.
    std::filesystem::path levelsFolder;
    // When set, every level is this one file (a designer's level played directly); overrides the folder.
    std::filesystem::path levelFile;
    // Level numbers that switch the enemy health warning on, one per tier.
    std::vector<int> enemyHPWarningLevels{content::EnemyHPWarningLevels.begin(), content::EnemyHPWarningLevels.end()};
    // Where the daily roulette reads the day; the system clock when empty.
    std::shared_ptr<const DailyClock> dailyClock;
    // Developer tools in the settings (the ad test panel's button); players never see them.
    bool developerTools = false;
    // The rocks on sale, with their prices; the game's own catalogue when empty.
    std::vector<PlayerSkin> skinCatalogue;
    // Told each time the scene has been built.
    std::function<void(const GameScenePieces&)> built;
    // What upgrading a rock of damage 1, then 2, costs.
    std::array<int, 2> upgradePrices = content::UpgradePrices;
    // Rows and columns a level file may have. Only benchmarks raise it: the game and its tools keep the
    // parser's limit.
    int levelSideLimit = LevelFileParser::MaxSide;
};

// The managers of a scene with a playable level, made by BuildLevelPlay, for its builder to hand on.
struct LevelPlay {
    SaveManager* save = nullptr;
    LevelLoader* loader = nullptr;
    GameAudioManager* audio = nullptr;
    LevelManager* levels = nullptr;
    LevelGraphicsManager* graphics = nullptr;
    CameraManager* cameras = nullptr;
    EnemyManager* roster = nullptr;
    SkinManager* skins = nullptr;
    int materialSets = 0;  // how many level looks there are
    LevelGraphicsManager::Setup graphicsSetup;  // given with the input, which comes later
};

class GameSceneBuilder {
public:
    static constexpr const char* SceneName = "GameScene";

    static void Build(engine::Scene& scene, const GameSceneConfig& config);
    // What every scene with a playable level holds: the event bus, saved data, level files, sound,
    // grid rules, presentation, camera, enemy roster and rock skins. Flattened enemies pay into `wallet`;
    // with none (the tutorial) they pay nothing. The grid rules and the presentation are wired by
    // WireLevelPlay once the scene's input and HUD are made.
    static LevelPlay BuildLevelPlay(engine::Scene& scene, const GameSceneConfig& config, Wallet* wallet = nullptr);
    static void WireLevelPlay(LevelPlay& play, const GameSceneConfig& config, SwipeInput& input, GameHUDManager& hud);
    // Registers the builder under "GameScene".
    static void Register(engine::SceneManager& scenes, GameSceneConfig config);
};

}  // namespace game
