/*
 * Builds the level picker inside a window's "Card": a scrolling grid, a "Next level" button, and a
 * template that makes one level button per call. The builders describe widgets first, and objects
 * exist only once ui::Build runs, which also fills the references named by Into and runs the Then
 * callbacks. That is why both Configure calls come after their ui::Build: the structs they hand
 * over are complete only then. Click and scroll handlers outlive these functions, so they reach
 * their component through a shared reference that is filled during the build and checked at each
 * use.
 */
#include "game/scenes/LevelSelectorBuilder.h"

// Sizes are reference pixels of the 1080x1920 canvas.

#include <memory>
#include <string>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/audio/GameAudioManager.h"
#include "game/core/GameIcon.h"
#include "game/levels/LevelLoader.h"
#include "game/menus/BurstLoop.h"
#include "game/menus/LevelButton.h"
#include "game/menus/LevelSelectorScroll.h"
#include "game/menus/MainMenuHUDManager.h"
#include "game/menus/UiParticleBurst.h"
#include "game/progression/SaveManager.h"
#include "game/ui/Widget.h"

namespace game {
namespace {

using engine::Color;
using engine::Icon;
using engine::Rgb;

// One size drives the button face, the grid's cells and the scroll sensitivity, so the three stay
// in step when it changes.
const glm::vec2 Cell{LevelSelectorBuilder::CellWidth, LevelSelectorBuilder::CellHeight};
constexpr float StarRowY = 48.0f;  // from the bottom edge
constexpr float StarSize = 74.0f;
constexpr float StarGap = 84.0f;

// Centres three stars on the middle one: i = 0, 1, 2 gives -84, 0, 84. With stars 74 wide,
// neighbours are 10 apart. Only meant for three places, since the offset of 1 is the middle index.
float StarX(int i) { return StarGap * static_cast<float>(i - 1); }

// Lets a picture stretch to its rectangle instead of keeping its proportions, which is what
// squashes the goblin to 170 by 64. A widget that has no Image is left as it is.
ui::Widget Flat(ui::Widget w) {
    return w.Then([](engine::SceneObject& made) {
        if (auto* image = made.GetComponent<engine::Image>()) image->SetPreserveAspect(false);
    });
}

// A beaten level: the goblin lies flat in a splat, over the three star places.
ui::Widget FlattenedGoblin(LevelButton::Parts& s) {
    std::vector<ui::Widget> parts = {
        Flat(ui::Image("Splat", {220.0f, 70.0f}, Rgb(0x2F6B26, 0.35f)).Circle().NoRaycast().At(ui::Bottom, {0.0f, 128.0f})),
        Flat(ui::Picture("Goblin", game::GameIcon::Goblin, 170.0f).At(ui::Bottom, {0.0f, 130.0f}, {170.0f, 64.0f})),
    };
    // The faint slots use the same size, StarX and StarRowY as the "Pepa" stars of the template,
    // so a shown star lands exactly on its slot. Change the two loops together.
    for (int i = 0; i < 3; ++i) {
        ui::Widget slot = ui::Picture("StarSlot", game::GameIcon::Star, StarSize).At(ui::Bottom, {StarX(i), StarRowY});
        slot.color = Rgb(0x3B2D4F, 0.22f);
        parts.push_back(std::move(slot));
    }
    // The reference is written into the caller's Parts when the tree is built, not here, so that
    // struct has to live until ui::Build has returned.
    return ui::Group("FlattenedGoblin").Stretch().Hidden().Into(s.flattenedGoblin).With(std::move(parts));
}

// The same goblin picture as in the flattened group, but not passed through Flat, so its
// proportions are left alone.
ui::Widget AliveGoblin(LevelButton::Parts& s) {
    return ui::Group("AliveGoblin")
        .Stretch()
        .Hidden()
        .Into(s.aliveGoblin)
        .With({
            ui::Picture("Goblin", game::GameIcon::Goblin, 112.0f).At(ui::Bottom, {0.0f, 134.0f}),
        });
}

// A locked level: a dark cave mouth with a padlock.
ui::Widget CaveLock(LevelButton::Parts& s) {
    return ui::Group("CaveLock")
        .Stretch()
        .Hidden()
        .Into(s.caveLock)
        .With({
            ui::Image("Cave", {190.0f, 150.0f}, Rgb(0x1A1424))
                .Corner(70.0f)
                .Edge(8.0f, Rgb(0x6A6273))
                .NoRaycast()
                .At(ui::Bottom, {0.0f, 100.0f}),
            ui::Picture("Lock", Icon::Lock, 100.0f).At(ui::Bottom, {0.0f, 95.0f}),
        });
}

// The burst neither starts by itself nor destroys its object at the end, so one object can be
// fired again and again.
UiBurstSettings Sparkle() {
    UiBurstSettings sparkle;
    sparkle.count = 10;
    sparkle.distance = 190.0f;
    sparkle.sparkSize = 30.0f;
    sparkle.lifetime = 0.7f;
    sparkle.colors = {Color(1.0f), Rgb(0xFFF1B8)};
    sparkle.starsAmongDots = true;
    sparkle.playOnStart = false;
    sparkle.destroyWhenDone = false;
    return sparkle;
}

// Returns a function, not a button: each call makes a separate object with its own Parts and its
// own component reference, so buttons share no state.
engine::Template LevelButtonTemplate() {
    return [](engine::Scene& scene) {
        const engine::UiStyle& style = engine::DefaultUiStyle();
        LevelButton::Parts s;
        // Pointers to members let the loop below pick the field by index: i = 0 names the star
        // "Pepa1" and binds it to pepa1, i = 2 does the same for "Pepa3" and pepa3.
        engine::Ref<engine::SceneObject> LevelButton::Parts::*pepas[] = {&LevelButton::Parts::pepa1, &LevelButton::Parts::pepa2,
                                                                         &LevelButton::Parts::pepa3};
        std::vector<ui::Widget> parts = {
            ui::Label("LevelText", "1", 84.0f, style.textDark).At(ui::Top, {0.0f, -62.0f}, {340.0f, 100.0f}).Into(s.levelText),
            FlattenedGoblin(s),
            AliveGoblin(s),
            CaveLock(s),
        };
        for (int i = 0; i < 3; ++i) {
            parts.push_back(ui::Picture("Pepa" + std::to_string(i + 1), game::GameIcon::Star, StarSize)
                                .At(ui::Bottom, {StarX(i), StarRowY})
                                .Hidden()
                                .Into(s.*pepas[i]));
        }
        parts.push_back(ui::Label("PlayCaption", "PLAY", 46.0f)
                            .Edge(4.0f, engine::Darker(style.gold, 0.5f))
                            .At(ui::Bottom, {0.0f, 40.0f}, {300.0f, 60.0f})
                            .Hidden()
                            .Into(s.playCaption));
        // Won in the level's fewest swipes.
        parts.push_back(ui::Image("ParBadge", {118.0f, 54.0f}, Rgb(0x2E9E48))
                            .Corner(27.0f)
                            .NoRaycast()
                            .At(ui::TopRight, {-72.0f, -42.0f})
                            .Hidden()
                            .With({ui::Label("ParText", "PAR", 32.0f, Color(1.0f)).At(ui::Centre, {0.0f, 0.0f}, {110.0f, 50.0f})})
                            .Into(s.parBadge));
        parts.push_back(ui::Group("CurrentLevelParticles", glm::vec2(10.0f))
                            .At(ui::Bottom, {0.0f, 185.0f})
                            .Hidden()
                            .Into(s.currentLevelParticles)
                            .Then([](engine::SceneObject& made) {
                                // Both components sit on the group that starts hidden, so showing
                                // or hiding currentLevelParticles governs the burst and its loop
                                // together.
                                made.AddComponent<UiParticleBurst>(Sparkle());
                                made.AddComponent<BurstLoop>();
                            }));
        // The face is the button; its colour and edge show the level's state. The caption goes: the
        // number and the pictures say it all.
        auto level = std::make_shared<engine::Ref<LevelButton>>();
        // The component does not exist yet when OnClick is described, so the handler holds the
        // shared reference by value and Then fills it during the build.
        const ui::Widget button = ui::Button("LevelButton", "", Cell, style.panel)
                                      .Corner(44.0f)
                                      .Into(s.face)
                                      .Then([level](engine::SceneObject& made) {
                                          *level = made.AddComponent<LevelButton>();
                                          if (engine::Transform* label = made.GetTransform().Find("Label")) {
                                              label->GetSceneObject().SetActive(false);
                                          }
                                      })
                                      .OnClick([level] {
                                          if (LevelButton* b = level->Get()) b->OnClick();
                                      })
                                      .With(std::move(parts));
        // Built without a parent; whoever calls the template places the returned object.
        engine::SceneObject* object = ui::Build(scene, nullptr, button);
        // Has to follow the build, as the Into references in s are empty before it. s is moved
        // from here and must not be read afterwards.
        if (LevelButton* b = level->Get()) b->Configure(std::move(s));
        return object;
    };
}

}  // namespace

// Returns null and builds nothing when there is no window or it has no child named "Card".
// Otherwise returns the configured scroll component, which lives on the scroll view's object.
LevelSelectorScroll* LevelSelectorBuilder::Build(engine::Scene& scene, engine::SceneObject* window, const Collaborators& with) {
    engine::Transform* card = window ? window->GetTransform().Find("Card") : nullptr;
    if (!card) return nullptr;
    const engine::UiStyle& style = engine::DefaultUiStyle();
    LevelSelectorScroll::Setup s;
    s.loader = with.loader;
    s.save = with.save;
    s.menu = with.menu;
    s.audio = with.audio;
    auto selector = std::make_shared<engine::Ref<LevelSelectorScroll>>();
    const ui::Widget table[] = {
        ui::ScrollView("LevelSelectorScroll", {800.0f, 1000.0f})
            .Stretch({50.0f, 230.0f}, {50.0f, 140.0f})
            .Then([&s, selector](engine::SceneObject& made) {
                auto* scroll = made.GetComponent<engine::ScrollRect>();
                scroll->SetDecelerationRate(0.12f);
                // Tied to half a cell's height, so scrolling keeps its pace relative to the rows
                // if the cells are resized.
                scroll->SetScrollSensitivity(Cell.y * 0.5f);
                engine::RectTransform* content = scroll->Content();
                content->GetSceneObject().SetName("ButtonHolder");
                auto* grid = content->GetSceneObject().AddComponent<engine::GridLayoutGroup>();
                grid->SetCellSize(Cell);
                grid->SetSpacing({34.0f, 34.0f});
                grid->SetColumnCount(2);
                grid->SetColumnsToFit(true);  // a wide window's wider card shows more levels a row
                grid->SetPadding(0.0f, 0.0f, 24.0f, 24.0f);
                grid->SetFitHeight(true);
                *selector = made.AddComponent<LevelSelectorScroll>();
                s.scrollRect = scroll;
                s.contentGridLayout = grid;
                s.contentPanel = content;
                s.buttonHolder = &content->GetSceneObject();
                // No level button is made here; the component receives the template together with
                // the holder and grid the buttons belong to.
                s.levelButtonTemplate = LevelButtonTemplate();
                scroll->OnValueChanged().AddListener([selector](glm::vec2 position) {
                    if (LevelSelectorScroll* l = selector->Get()) l->LevelSelectorScrolled(position);
                });
            }),
        ui::Button("SelectMaxLevelButton", "Next level", {560.0f, 140.0f}, style.primary)
            .At(ui::Bottom, {0.0f, 60.0f})
            .MainAction()
            .OnClick([selector] {
                if (LevelSelectorScroll* l = selector->Get()) l->SelectMaxLevel();
            }),
    };
    ui::Build(scene, card, table);
    // A wide window gives the card the room between the side columns, and the grid fills it with
    // four levels a row instead of two.
    if (auto* rect = card->GetSceneObject().GetComponent<engine::RectTransform>()) {
        // Only the width differs from the normal layout; anchors, pivot, height and position are
        // copied from the card as it stands now. The copy is taken once, so the card needs its
        // normal layout before this call.
        rect->SetWideLayout({.anchorMin = rect->AnchorMin(),
                             .anchorMax = rect->AnchorMax(),
                             .pivot = rect->Pivot(),
                             .sizeDelta = {WideCardWidth, rect->SizeDelta().y},
                             .position = rect->AnchoredPosition()});
    }
    LevelSelectorScroll* made = selector->Get();
    // Last, since s now holds both the collaborators set at the top and the scroll pieces gathered
    // during the build.
    if (made) made->Configure(std::move(s));
    return made;
}

}  // namespace game
