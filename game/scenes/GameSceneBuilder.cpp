#include "game/scenes/GameSceneBuilder.h"

#include "game/ads/AdManager.h"
#include "game/ads/PavrelAdManager.h"

#include "game/audio/GameAudioManager.h"
#include "game/content/EnemyRoster.h"
#include "game/content/ExperienceTuning.h"
#include "game/content/SkinCatalogue.h"
#include "game/enemies/DirectEnemyMotion.h"
#include "game/progression/ExpManager.h"
#include "game/progression/SkinManager.h"
#include "game/core/EventManager.h"
#include "game/core/GameManager.h"
#include "game/core/LevelManager.h"
#include "game/core/SwipeInput.h"
#include "game/levels/LevelLoader.h"
#include "game/presentation/LevelGraphicsManager.h"
#include "game/progression/SaveManager.h"
#include "game/scenes/MainMenuBuilder.h"
#include "game/scenes/LevelHudBuilder.h"

namespace game {

void GameSceneBuilder::Build(engine::Scene& scene, const GameSceneConfig& config) {
    // Components wake in the order they are added once the scope closes, so everything is configured
    // and every Instance is set before the controller's first Start sets the first level up.
    engine::Scene::BuildScope build(scene);

    scene.CreateObject("EventManager")->AddComponent<EventManager>();
    scene.CreateObject("SaveManager")->AddComponent<SaveManager>();
    if (config.levelsFolder.empty()) {
        scene.CreateObject("LevelLoader")->AddComponent<LevelLoader>();
    } else {
        scene.CreateObject("LevelLoader")->AddComponent<LevelLoader>(LevelFileStore(BundleAccess::PlainPath, config.levelsFolder));
    }
    scene.CreateObject("GameAudioManager")->AddComponent<GameAudioManager>();

    auto* levels = scene.CreateObject("LevelManager")->AddComponent<LevelManager>();
    levels->_enemyHPWarningLevels = config.enemyHPWarningLevels;

    LevelGraphicsManager::Setup graphics;
    graphics.levelHolder = scene.CreateObject("LevelHolder");
    graphics.frameHolder = scene.CreateObject("FrameHolder");
    graphics.refCube = scene.CreateObject("RefCubeTemplate");
    graphics.materialSets = config.materialSets;
    scene.CreateObject("LevelGraphicsManager")->AddComponent<LevelGraphicsManager>()->Configure(std::move(graphics));

    LevelGraphicsManager* presentation = scene.FindObjectOfType<LevelGraphicsManager>(true);
    EnemyManager* roster = content::BuildEnemyRoster(scene);
    roster->SetGrid(&levels->EnemyGrid());
    roster->SetMotion(scene.CreateObject("EnemyMotion")->AddComponent<DirectEnemyMotion>(
        [presentation](GridPosition cell) { return presentation->PositionToXYZ(cell); }));
    scene.CreateObject("ExpManager")->AddComponent<ExpManager>(content::PlayerExperienceValues);
    scene.CreateObject("SkinManager")->AddComponent<SkinManager>(content::SkinCatalogue());

    scene.CreateObject("PavrelAdManager")->AddComponent<PavrelAdManager>();
    scene.CreateObject("AdManager")->AddComponent<AdManager>();

    LevelHudBuilder::Build(scene);

    scene.CreateObject("SwipeInput")->AddComponent<SwipeInput>();
    scene.CreateObject("GameManager")->AddComponent<GameManager>();
    MainMenuBuilder::Build(scene, config.materialSets);
}

void GameSceneBuilder::Register(engine::SceneManager& scenes, GameSceneConfig config) {
    scenes.Register(SceneName, [config](engine::Scene& scene) { Build(scene, config); });
}

}  // namespace game
