/*
 * Assembles the tutorial scene from the parts of a normal level plus a message card. The level
 * play is built first, then the input and the HUD, which are wired into it; the HUD is cut down by
 * finding objects by name, so it must exist by then. TutorialManager comes last and receives the
 * managers, the HUD and the message card in one Setup. Renaming a HUD object elsewhere makes the
 * trimming skip it silently.
 */
#include "game/scenes/TutorialSceneBuilder.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/audio/GameAudioManager.h"
#include "game/control/LevelManager.h"
#include "game/core/GameIcon.h"
#include "game/core/SwipeInput.h"
#include "game/enemies/EnemyManager.h"
#include "game/presentation/CameraManager.h"
#include "game/progression/SaveManager.h"
#include "game/menus/WindowUIAnimation.h"
#include "game/scenes/LevelHudBuilder.h"
#include "game/screens/GameHUDManager.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/Widget.h"

namespace game {
namespace {

// A missing parent or child is passed over, so one absent name does not stop the rest from being
// hidden. Objects are deactivated, not destroyed, which keeps other code's references to them
// valid.
void Hide(engine::Transform* under, std::string_view name) {
    if (!under) return;
    if (engine::Transform* child = under->FindDeep(name)) child->GetSceneObject().SetActive(false);
}

// What the game's HUD shows that the tutorial has none of: the timer, stars, coins, experience, the
// rewarded doubling, the shops and the ways to a menu that is not in this scene.
void TrimHud(engine::Scene& scene) {
    // Yields null for a name that is not in the scene, which Hide accepts. Searching below a named
    // parent matters because BackToMenuButton occurs both in the pause card and in the
    // level-complete card.
    const auto under = [&scene](std::string_view name) {
        engine::SceneObject* object = scene.Find(name, true);
        return object ? &object->GetTransform() : nullptr;
    };
    Hide(under("RockHUDBar"), "LevelTimer");
    Hide(under("RockHUDBar"), "CoinCounter");
    Hide(under("GameUI"), "ShopButton");
    Hide(under("GameUI"), "CustomizeButton");
    Hide(under("PauseCard"), "BackToMenuButton");
    engine::Transform* card = under("LevelCompleteCard");
    for (const char* name :
         {"StarSlot1", "StarSlot2", "StarSlot3", "LevelCompleteStar1", "LevelCompleteStar2", "LevelCompleteStar3",
          "LevelEndBonusText", "LevelEndCoinsTextPill", "LevelEndFlattenedEnemiesPill", "LevelEndMovesPill",
          "LevelEndXPCounterPill", "LevelEndXPSlider", "XPLevelBadge", "RewardedButton", "BackToMenuButton"}) {
        Hide(card, name);
    }
    // The hiding above copes with a missing card; moving the buttons and adding the praise need a
    // real one.
    if (!card) return;
    // Without the menu button the two left are centred in their row.
    for (const char* name : {"RestartLevelButton", "ContinueButton"}) {
        if (engine::Transform* button = card->FindDeep(name)) {
            auto* rect = button->GetSceneObject().GetComponent<engine::RectTransform>();
            // The shift is added to the place the HUD builder chose, so trimming the same HUD
            // twice would move the buttons by 420 instead of 210.
            rect->SetAnchoredPosition(rect->AnchoredPosition() + glm::vec2(210.0f, 0.0f));
        }
    }
    const engine::UiStyle& style = engine::DefaultUiStyle();
    // Fills the space of the hidden stars and counters. As a child of the card it comes and goes
    // with the level-complete window.
    const ui::Widget praise[] = {
        ui::Group("TutorialDone", {900.0f, 900.0f})
            .At(ui::Top, {0.0f, -560.0f})
            .With({
                ui::Picture("Guide", game::GameIcon::Goblin, 320.0f).At(ui::Top, {0.0f, -170.0f}),
                ui::Label("TutorialDoneTitle", "Well rolled!", 96.0f, style.accent)
                    .Edge(5.0f, engine::Darker(style.accent, 0.45f))
                    .At(ui::Top, {0.0f, -410.0f}, {880.0f, 130.0f}),
                ui::Text("TutorialDoneText", "From now on every level has a timer: paint it fast for up to three stars!",
                         style.bodySize + 6.0f, style.textDark)
                    .Wrap()
                    .NoRaycast()
                    .At(ui::Top, {0.0f, -600.0f}, {820.0f, 200.0f}),
            }),
    };
    ui::Build(scene, card, praise);
}

// A card low on the screen, out of the level's way, with the goblin guide beside the text; under the
// HUD's windows, so the level-complete window covers it.
void BuildMessageWindow(engine::Scene& scene, TutorialManager::Setup& s) {
    // Sets only the window and text fields of `s`; the caller supplies the others. The text
    // already holds the message for move 0, so the card has its first line before it is ever
    // shown. Its left inset of 240 clears the guide's picture, leaving a text area of 680 by 190
    // in the card of 960 by 250.
    const engine::UiStyle& style = engine::DefaultUiStyle();
    engine::Canvas* canvas = engine::CreateCanvas(scene, "TutorialCanvas", TutorialSceneBuilder::MessageCanvasSortOrder);
    const ui::Widget table[] = {
        ui::Panel("MessageWindow", {960.0f, 250.0f})
            .At(ui::Bottom, {0.0f, 300.0f})
            .NoRaycast()
            .Hidden()
            .Into(s.messageWindow)
            .With({
                ui::Picture("Guide", game::GameIcon::Goblin, 190.0f).At(ui::Left, {120.0f, 10.0f}),
                ui::Text("MessageText", TutorialManager::MessageForMove(0), style.bodySize + 10.0f, style.textDark)
                    .Bold()
                    .Wrap()
                    .NoRaycast()
                    .Stretch({240.0f, 30.0f}, {40.0f, 30.0f})
                    .Into(s.messageText),
            }),
    };
    // The table has a single root, so the object returned is the message card itself, on which the
    // animation is put.
    engine::SceneObject* window = ui::Build(scene, &canvas->GetTransform(), table);
    // The card grows in when it first shows, 2.5 s in, as the rock has landed.
    window->AddComponent<WindowUIAnimation>()->Configure({.group = window->GetComponent<engine::RectTransform>()});
}

}  // namespace

// The order matters: WireLevelPlay needs the finished input and HUD, and TutorialManager takes its
// collaborators from `play`, so both steps follow BuildLevelPlay.
void TutorialSceneBuilder::Build(engine::Scene& scene, const GameSceneConfig& config) {
    engine::Scene::BuildScope build(scene);
    LevelPlay play = GameSceneBuilder::BuildLevelPlay(scene, config);

    auto* input = scene.CreateObject("SwipeInput")->AddComponent<SwipeInput>();
    GameHUDManager* hud = LevelHudBuilder::Build(scene, true);
    TrimHud(scene);
    GameSceneBuilder::WireLevelPlay(play, config, *input, *hud);
    auto* tutorial = scene.CreateObject("TutorialManager")->AddComponent<TutorialManager>();
    TutorialManager::Setup s;
    // Runs before Configure, which moves `s` away together with the two references made here.
    BuildMessageWindow(scene, s);
    s.levels = play.levels;
    s.graphics = play.graphics;
    s.roster = play.roster;
    s.input = input;
    s.cameras = play.cameras;
    s.audio = play.audio;
    s.hud = hud;
    s.save = play.save;
    tutorial->Configure(std::move(s));
}

void TutorialSceneBuilder::Register(engine::SceneManager& scenes, GameSceneConfig config) {
    // The config is captured by value because the callback outlives this call; each build of the
    // scene reads that stored copy.
    scenes.Register(SceneName, [config](engine::Scene& scene) { Build(scene, config); });
}

}  // namespace game
