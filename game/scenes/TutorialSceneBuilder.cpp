#include "game/scenes/TutorialSceneBuilder.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/core/SwipeInput.h"
#include "game/menus/WindowUIAnimation.h"
#include "game/scenes/LevelHudBuilder.h"
#include "game/screens/GameHUDManager.h"
#include "game/tutorial/TutorialManager.h"

namespace game {
namespace {

void Hide(engine::Transform* under, std::string_view name) {
    if (!under) return;
    if (engine::Transform* child = under->Find(name)) child->GetSceneObject().SetActive(false);
}

// A card low on the screen, out of the level's way, with the goblin guide beside the text.
void BuildMessageWindow(engine::Scene& scene, TutorialManager& tutorial) {
    const engine::UiStyle& style = engine::DefaultUiStyle();
    engine::Canvas* canvas = engine::CreateCanvas(scene, "TutorialCanvas", TutorialSceneBuilder::MessageCanvasSortOrder);
    engine::Image* window = engine::CreatePanel(scene, "MessageWindow", &canvas->GetTransform(), {960.0f, 250.0f});
    engine::RectTransform* rect = window->GetComponent<engine::RectTransform>();
    rect->SetFixed({0.5f, 0.0f}, {960.0f, 250.0f}, {0.0f, 300.0f});
    window->SetRaycastTarget(false);

    engine::Image* guide = engine::CreateImage(scene, "Guide", &window->GetTransform(), glm::vec2(190.0f), engine::Color(1.0f));
    guide->SetSprite(engine::Icon::Goblin);
    guide->SetRaycastTarget(false);
    guide->GetComponent<engine::RectTransform>()->SetFixed({0.0f, 0.5f}, glm::vec2(190.0f), {120.0f, 10.0f});

    engine::Text* text = engine::CreateText(scene, "MessageText", &window->GetTransform(), TutorialManager::MessageForMove(0),
                                            style.bodySize + 10.0f, style.textDark);
    text->SetBold(true);
    text->SetWrap(true);
    text->SetRaycastTarget(false);
    text->GetComponent<engine::RectTransform>()->SetStretch({240.0f, 30.0f}, {40.0f, 30.0f});

    // The card grows in when it first shows, 2.5 s in, as the rock has landed.
    auto* grow = window->GetSceneObject().AddComponent<WindowUIAnimation>();
    grow->Group = rect;
    window->GetSceneObject().SetActive(false);
    tutorial._messageWindow = &window->GetSceneObject();
    tutorial._messageText = text;
}

}  // namespace

void TutorialSceneBuilder::Build(engine::Scene& scene, const GameSceneConfig& config) {
    engine::Scene::BuildScope build(scene);
    GameSceneBuilder::BuildLevelPlay(scene, config);

    GameHUDManager* hud = LevelHudBuilder::Build(scene);
    hud->_inTutorialScene = true;
    // One level, no timer and no shops; the pause window only resumes.
    if (engine::SceneObject* bar = scene.Find("RockHUDBar", true)) Hide(&bar->GetTransform(), "LevelTimer");
    if (engine::SceneObject* gameUI = scene.Find("GameUI", true)) {
        Hide(&gameUI->GetTransform(), "ShopButton");
        Hide(&gameUI->GetTransform(), "CustomizeButton");
    }
    if (engine::SceneObject* card = scene.Find("PauseCard", true)) Hide(&card->GetTransform(), "BackToMenuButton");

    scene.CreateObject("SwipeInput")->AddComponent<SwipeInput>();
    auto* tutorial = scene.CreateObject("TutorialManager")->AddComponent<TutorialManager>();
    BuildMessageWindow(scene, *tutorial);
}

void TutorialSceneBuilder::Register(engine::SceneManager& scenes, GameSceneConfig config) {
    scenes.Register(SceneName, [config](engine::Scene& scene) { Build(scene, config); });
}

}  // namespace game
