#include "game/scenes/LevelTrialSceneBuilder.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiFactory.h"
#include "game/ads/PavrelAdManager.h"
#include "game/ads/PersonalizedAdsManager.h"
#include "game/editor/LevelTrial.h"
#include "game/editor/TrialAutoPlay.h"
#include "game/menus/MainMenuHUDManager.h"
#include "game/progression/SaveManager.h"
#include "game/ui/Widget.h"

namespace game {

void LevelTrialSceneBuilder::Build(engine::Scene& scene, GameSceneConfig config, LevelTrial& trial) {
    // Before anything reads a saved value: the trial's store is the one the scene wakes on.
    trial.Begin(&SaveManager::CopySettings);
    config.levelFile = trial.File();
    GameSceneBuilder::Build(scene, config);

    const engine::Scene::BuildScope build(scene);
    TrialAutoPlay::Setup start;
    const engine::Ref<MainMenuHUDManager> menu(scene.FindObjectOfType<MainMenuHUDManager>(true));
    engine::Ref<engine::SceneObject> question;
    if (PersonalizedAdsManager* ads = scene.FindObjectOfType<PersonalizedAdsManager>(true)) question = engine::Ref<engine::SceneObject>(&ads->GetSceneObject());
    // The trial's store has the ads question answered; its Start hides it on the first frame.
    start.ready = [menu, question] { return menu && !(question && question->ActiveInHierarchy()); };
    start.play = [menu] {
        if (MainMenuHUDManager* m = menu.Get()) m->OnPlayTap(false);
    };
    scene.CreateObject("TrialAutoPlay")->AddComponent<TrialAutoPlay>(std::move(start));

    // The banner lives on past the scene; the editor has no room for one.
    const engine::Ref<PavrelAdManager> ads(scene.FindObjectOfType<PavrelAdManager>(true));
    engine::Canvas* canvas = engine::CreateCanvas(scene, "LevelTrialCanvas", CanvasSortOrder);
    const engine::UiStyle& style = engine::DefaultUiStyle();
    const ui::Widget table[] = {
        // Clear of the top bar and of the shops' close button, on the side the level's own buttons leave free.
        ui::Button("BackToEditorButton", "Editor", {250.0f, 110.0f}, style.secondary)
            .At(ui::TopRight, {-150.0f, -480.0f})
            .Wide(ui::Top, {760.0f, -145.0f})
            .OnClick([ads] {
                if (PavrelAdManager* banner = ads.Get()) banner->HideBanner();
                if (engine::Engine* e = engine::Engine::Current()) e->Scenes().LoadScene(EditorSceneName);
            }),
    };
    ui::Build(scene, &canvas->GetTransform(), table);
}

void LevelTrialSceneBuilder::Register(engine::SceneManager& scenes, GameSceneConfig config, std::shared_ptr<LevelTrial> trial) {
    scenes.Register(SceneName, [config = std::move(config), trial = std::move(trial)](engine::Scene& scene) {
        Build(scene, config, *trial);
    });
}

}  // namespace game
