/*
 * Assembles the playing scene: level, camera, enemies, interface, menu, roulette, shop and ads.
 * The work on the level is split in two because the graphics and level managers need the input and
 * the HUD, which are made later. BuildLevelPlay creates the level's objects and returns them in a
 * LevelPlay with a half-filled graphics setup, and WireLevelPlay completes and configures them.
 * Build calls both and adds the rest in an order that lets each builder find what it needs, and
 * Register ties Build to the scene's name.
 */
#include "game/scenes/GameSceneBuilder.h"

#include <algorithm>
#include <memory>

#include "game/ads/AdManager.h"
#include "game/ads/PavrelAdManager.h"
#include "game/ads/PersonalizedAdsManager.h"

#include "engine/render/Camera.h"
#include "engine/ui/Slider.h"
#include "game/audio/GameAudioManager.h"
#include "game/content/Effects.h"
#include "game/content/EnemyRoster.h"
#include "game/content/ExperienceTuning.h"
#include "game/content/LevelMaterials.h"
#include "game/content/LevelTemplates.h"
#include "game/content/SkinCatalogue.h"
#include "game/control/GameManager.h"
#include "game/control/LevelManager.h"
#include "game/core/EventManager.h"
#include "game/core/SwipeInput.h"
#include "game/levels/LevelLoader.h"
#include "game/menus/MainMenuHUDManager.h"
#include "game/presentation/CameraManager.h"
#include "game/presentation/EnemyTweenMotion.h"
#include "game/presentation/LevelGraphicsManager.h"
#include "game/progression/ExpManager.h"
#include "game/progression/RockCollection.h"
#include "game/progression/SaveManager.h"
#include "game/progression/SkinManager.h"
#include "game/progression/Wallet.h"
#include "game/scenes/CoinStoreBuilder.h"
#include "game/scenes/CustomizeScreenBuilder.h"
#include "game/scenes/DailyRewardBuilder.h"
#include "game/scenes/EnemyHPWarningBuilder.h"
#include "game/scenes/LevelHudBuilder.h"
#include "game/scenes/MainMenuBuilder.h"
#include "game/screens/GameHUDManager.h"
#include "game/screens/PauseAudioSwitches.h"
#include "game/screens/PauseWindow.h"
#include "game/screens/RockPicture.h"
#include "game/screens/ShopManager.h"
#include "game/ui/Landscape.h"

namespace game {

// Makes everything a level needs that does not depend on the input or the HUD. `wallet` may be
// null: it is then not configured, and the roster is given none. The result is not ready to play
// until WireLevelPlay has been called on it.
LevelPlay GameSceneBuilder::BuildLevelPlay(engine::Scene& scene, const GameSceneConfig& config, Wallet* wallet) {
    LevelPlay play;
    scene.CreateObject("EventManager")->AddComponent<EventManager>();
    play.save = scene.CreateObject("SaveManager")->AddComponent<SaveManager>();
    // The wallet is made by the caller but needs the save manager, which first exists here.
    if (wallet) wallet->Configure({.save = play.save});
    // A single level file wins over a folder when both are set; with neither, the store's default
    // is used.
    LevelFileStore levelFiles = !config.levelFile.empty()     ? LevelFileStore::SingleFile(config.levelFile)
                                : config.levelsFolder.empty() ? LevelFileStore()
                                                              : LevelFileStore(BundleAccess::PlainPath, config.levelsFolder);
    // Must be set before the store is moved into the loader on the next line.
    levelFiles.SetSideLimit(config.levelSideLimit);
    play.loader = scene.CreateObject("LevelLoader")->AddComponent<LevelLoader>(std::move(levelFiles));
    play.audio = scene.CreateObject("GameAudioManager")->AddComponent<GameAudioManager>();

    play.levels = scene.CreateObject("LevelManager")->AddComponent<LevelManager>();

    // A reference into `play`, so what is filled in here travels with it to WireLevelPlay.
    LevelGraphicsManager::Setup& graphics = play.graphicsSetup;
    graphics.levelHolder = scene.CreateObject("LevelHolder");
    graphics.frameHolder = scene.CreateObject("FrameHolder");
    graphics.refCube = scene.CreateObject("RefCubeTemplate");
    graphics.floorTemplates = content::FloorTiles();
    graphics.solidCubeTemplate = content::WallBlock();
    graphics.torchTemplate = content::WallTorch();
    graphics.farFloor = true;
    graphics.rockCrashParticle = content::RockCrashBurst();
    content::LevelMaterialLists materials = content::LevelMaterials();
    // Counted before the list is moved out below, as a moved-from vector can't be relied on for
    // its size. The menu builder gets this number later.
    play.materialSets = static_cast<int>(materials.wall.size());
    graphics.wallMaterials = std::move(materials.wall);
    graphics.unpaintedFloorMaterials = std::move(materials.unpaintedFloor);
    graphics.paintedFloorMaterials = std::move(materials.paintedFloor);
    engine::Ref<engine::SceneObject> frameHolder = graphics.frameHolder;
    play.graphics = scene.CreateObject("LevelGraphicsManager")->AddComponent<LevelGraphicsManager>();

    engine::SceneObject* cameraObject = scene.CreateObject("MainCamera");
    cameraObject->SetTag("MainCamera");
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->backgroundColor = {0.035f, 0.03f, 0.045f, 1.0f};
    camera->fieldOfView = CameraManager::FieldOfView;
    play.cameras = scene.CreateObject("CameraManager")->AddComponent<CameraManager>();
    // A wide screen puts the interface in columns beside the level and the menu's bar under it.
    constexpr float height = 1920.0f;  // of the canvas, in a wide screen
    // The camera takes its margins as shares of the screen's height, so sizes in canvas units are
    // divided by 1920: a bar of 192 units would be 0.1. The bottom has to clear both the banner
    // and the navigation bar, hence the larger of the two.
    const CameraManager::Margins wide{.top = CameraManager::HudTopShare,
                                      .bottom = std::max(CameraManager::BannerBottomShare, ui::NavigationBarHeight / height),
                                      .side = ui::SideColumnWidth / height,
                                      .group = ui::WidestGroup / height};
    play.cameras->Configure({.frameHolder = frameHolder, .camera = camera, .level = play.graphics, .wide = wide});

    LevelGraphicsManager* presentation = play.graphics;
    // The motion asks the graphics manager where a cell lies in the world. The lambda holds a
    // plain pointer, so the graphics manager has to live as long as the motion does.
    auto* motion = scene.CreateObject("EnemyMotion")->AddComponent<EnemyTweenMotion>([presentation](GridPosition cell) {
        return presentation->PositionToXYZ(cell);
    });
    // The skins come before the roster, which reads the rock's damage from them.
    std::vector<PlayerSkin> skins = config.skinCatalogue.empty() ? content::SkinCatalogue() : config.skinCatalogue;
    // Has to run before the list is moved into the skin manager on the next line.
    PaintRockPictures(skins);
    auto* made = scene.CreateObject("SkinManager")->AddComponent<SkinManager>(std::move(skins), play.save);
    // The rocks are the player's across scenes: a catalogue kept from an earlier scene (the tutorial's)
    // is the one, and the copy made here stays inert.
    play.skins = SkinManager::Instance ? SkinManager::Instance : made;
    // Takes play.skins and not `made`, so that damage is read from the catalogue in force. The
    // grid is passed by address and belongs to the level manager, which therefore has to be made
    // first and stay.
    play.roster = content::BuildEnemyRoster(scene, {.grid = &play.levels->EnemyGrid(),
                                                    .motion = motion,
                                                    .wallet = wallet,
                                                    .skins = play.skins,
                                                    .audio = play.audio});
    return play;
}

// The second half of BuildLevelPlay, to be called once the input and the HUD exist. It moves the
// graphics setup out of `play`, so it can be called only once for each LevelPlay. Of the config it
// reads just the levels that show an enemy warning.
void GameSceneBuilder::WireLevelPlay(LevelPlay& play, const GameSceneConfig& config, SwipeInput& input,
                                     GameHUDManager& hud) {
    LevelGraphicsManager::Setup graphics = std::move(play.graphicsSetup);
    graphics.roster = play.roster;
    graphics.skins = play.skins;
    graphics.cameras = play.cameras;
    graphics.audio = play.audio;
    graphics.input = &input;
    graphics.save = play.save;
    play.graphics->Configure(std::move(graphics));
    play.levels->Configure({.enemyHPWarningLevels = config.enemyHPWarningLevels,
                            .loader = play.loader,
                            .save = play.save,
                            .graphics = play.graphics,
                            .roster = play.roster,
                            .input = &input,
                            .audio = play.audio,
                            .hud = &hud});
}

// The order of the calls matters, since several builders look up by name or type what earlier ones
// made: the roulette's button goes into the menu's "MenuUI" and the shop into its
// "CustomizeWindow", so both follow the menu. Objects that need each other are made first and
// connected further down.
void GameSceneBuilder::Build(engine::Scene& scene, const GameSceneConfig& config) {
    // Components wake in the order they are added once the scope closes, so everything is made and
    // wired before the controller's first Start sets the first level up.
    engine::Scene::BuildScope build(scene);
    // Every coin paid or given in the scene goes through the wallet; every rock owned, the collection.
    auto* wallet = scene.CreateObject("Wallet")->AddComponent<Wallet>();
    LevelPlay play = BuildLevelPlay(scene, config, wallet);
    auto* rocks = scene.CreateObject("RockCollection")->AddComponent<RockCollection>();
    // Chooses between the config's skins and the built-in ones by the same test as BuildLevelPlay;
    // change both together, or the collection's count no longer matches the catalogue.
    const size_t rockCount = config.skinCatalogue.empty() ? content::SkinCatalogue().size() : config.skinCatalogue.size();
    rocks->Configure({.save = play.save, .rockCount = static_cast<int>(rockCount)});
    auto* experience = scene.CreateObject("ExpManager")->AddComponent<ExpManager>(content::PlayerExperienceValues, play.save);

    auto* ads = scene.CreateObject("PavrelAdManager")->AddComponent<PavrelAdManager>(engine::AdMediation::Instance, play.save);
    scene.CreateObject("AdManager")->AddComponent<AdManager>();

    auto* input = scene.CreateObject("SwipeInput")->AddComponent<SwipeInput>();
    // Key presses take the same route as any other move, through the level manager, and do nothing
    // once it is gone.
    input->SetKeyMove([levels = engine::Ref<LevelManager>(play.levels)](Direction direction) {
        if (levels) levels->MovePlayer(direction);
    });
    // The windows that can open over a level, known once the menu and the roulette are built.
    auto covering = std::make_shared<std::vector<engine::Ref<engine::SceneObject>>>();
    // The HUD receives its test now, though the windows it asks about do not exist yet. The lambda
    // shares the list with this function, which fills it near the end; until then the answer is
    // false. A window destroyed later is skipped.
    GameHUDManager* hud = LevelHudBuilder::Build(scene, false, [covering] {
        for (const engine::Ref<engine::SceneObject>& window : *covering) {
            if (window && window->ActiveInHierarchy()) return true;
        }
        return false;
    }, config.levelFile.filename().string());
    // Needs the HUD for its warning component, and the swipe input and audio made above, which the
    // builder looks up.
    EnemyHPWarningBuilder::Build(scene, *hud->Parts().warning);

    WireLevelPlay(play, config, *input, *hud);
    auto* game = scene.CreateObject("GameManager")->AddComponent<GameManager>();
    MainMenuHUDManager* menu = MainMenuBuilder::Build(scene, play.materialSets, *wallet);
    // The pause window's sound buttons flip the settings' own switches.
    if (PauseAudioSwitches* pauseAudio = hud->Parts().pause->Parts().pauseAudio.Get()) {
        // Finds a slider by name even in a window that is still hidden, and gives null when the
        // object or its slider is missing. It is used only after the menu has been built.
        auto slider = [&scene](const char* name) {
            engine::SceneObject* object = scene.Find(name, true);
            return object ? object->GetComponent<engine::Slider>() : nullptr;
        };
        pauseAudio->Connect(slider("VolumeSlider"), slider("MusicSlider"));
    }
    // Read at each call, so prizes and spin price follow the player's level; without an experience
    // manager it counts as level 1.
    DailyRewardBuilder::Build(scene, *wallet, *rocks, config.dailyClock, [experience = engine::Ref<ExpManager>(experience)] {
        return experience ? experience->CurrentXPLevel() : 1;
    });
    ShopManager::Setup shopSetup;
    shopSetup.wallet = wallet;
    shopSetup.rocks = rocks;
    shopSetup.skins = play.skins;
    shopSetup.save = play.save;
    shopSetup.audio = play.audio;
    shopSetup.ads = ads;
    shopSetup.experience = experience;
    shopSetup.menu = menu;
    shopSetup.hud = hud;
    shopSetup.upgradePrices = config.upgradePrices;
    // Lets the shop swap the rock in the level without knowing the graphics manager.
    shopSetup.changePlayerRock = [graphics = engine::Ref<LevelGraphicsManager>(play.graphics)] {
        if (graphics) graphics->ChangePlayerRock();
    };
    // Null when the menu has no "CustomizeWindow"; that null is then passed on to the game manager
    // and the HUD.
    ShopManager* shop = CustomizeScreenBuilder::Build(scene, std::move(shopSetup));
    // The game manager was created before the menu, but can be configured only here, as it also
    // takes the menu and the shop.
    game->Configure({.wallet = wallet,
                     .save = play.save,
                     .loader = play.loader,
                     .levels = play.levels,
                     .graphics = play.graphics,
                     .roster = play.roster,
                     .input = input,
                     .cameras = play.cameras,
                     .audio = play.audio,
                     .hud = hud,
                     .menu = menu,
                     .experience = experience,
                     .shop = shop,
                     .ads = ads});
    CoinStoreBuilder::Build(scene, *wallet);
    // The HUD had to be built before the menu and the shop, so it learns of them afterwards.
    hud->ConnectMenu({.menu = menu, .shop = shop});
    // Fills the list the HUD's test reads. The roulette window is hidden at this point, so
    // inactive objects have to be searched too; a name that is not found is left out.
    for (const char* name : {"ShopWindow", "CustomizeWindow", "DailyRewardWindow"}) {
        if (engine::SceneObject* window = scene.Find(name, true)) covering->emplace_back(window);
    }
    // The level's counter and the menu's are each attached to the wallet, so both follow one
    // balance. Each callback tests its reference, as the wallet may still call it when the display
    // is gone.
    wallet->ShowBalanceOn([hud = engine::Ref<GameHUDManager>(hud)](int coins) {
        if (hud) hud->SetCoinCounter(coins);
    });
    wallet->ShowBalanceOn([menu = engine::Ref<MainMenuHUDManager>(menu)](int coins) {
        if (menu) menu->SetCoinCounter(coins);
    });
    // Developer tools bring out the ad test button and take away the dungeon caption.
    if (config.developerTools) {
        if (engine::SceneObject* adTest = scene.Find("AdTestButton", true)) adTest->SetActive(true);
        if (engine::SceneObject* caption = scene.Find("DungeonCaption", true)) caption->SetActive(false);
    }
    // Called last, when everything is wired, but still inside the build scope, so the components
    // have not woken yet. `consent` is null when the scene has no such manager.
    if (config.built) config.built({.menu = menu, .consent = scene.FindObjectOfType<PersonalizedAdsManager>(true)});
}

void GameSceneBuilder::Register(engine::SceneManager& scenes, GameSceneConfig config) {
    // The lambda keeps its own copy of the config, so the scene can be built again at each load,
    // long after the caller's config is gone.
    scenes.Register(SceneName, [config](engine::Scene& scene) { Build(scene, config); });
}

}  // namespace game
