/*
 * Builds the interface of a playable level: the top bar with its timer, the shop buttons and the
 * pause, level-complete, level-up and no-reward windows. The controllers are created first on one
 * object, so buttons can be bound to them; functions then describe the widgets as data, and
 * ui::Build turns these into objects. During that step each widget writes its reference into a
 * Setup held in the shared Pieces. Build finally links the controllers to each other and to the
 * scene's managers and moves each Setup into its owner, so everything has to be filled in before
 * the Configure calls.
 */
#include "game/scenes/LevelHudBuilder.h"

// Sections: pieces | top bar | level-complete window | pause window, level-up popup, fail notice | Build.
// Sizes are reference pixels of the 1080x1920 canvas.

#include <memory>
#include <string>
#include <vector>

#include "engine/i18n/Translations.h"
#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/KeyShortcut.h"
#include "engine/ui/RectTransform.h"
#include "game/ads/PavrelAdManager.h"
#include "game/audio/GameAudioManager.h"
#include "game/control/LevelManager.h"
#include "game/core/GameIcon.h"
#include "game/core/SwipeInput.h"
#include "game/enemies/EnemyManager.h"
#include "game/progression/ExpManager.h"
#include "game/progression/SaveManager.h"
#include "game/progression/SkinManager.h"
#include "game/menus/TopMenuAnimation.h"
#include "game/menus/UiParticleBurst.h"
#include "game/screens/DeadGoblinUIManager.h"
#include "game/screens/EnemyHPWarning.h"
#include "game/screens/ExperienceBar.h"
#include "game/screens/GameHUDManager.h"
#include "game/screens/GoblinLaughController.h"
#include "game/screens/LevelCompleteCard.h"
#include "game/screens/TimerBar.h"
#include "game/screens/PauseAudioSwitches.h"
#include "game/screens/PauseWindow.h"
#include "game/menus/ToggleableButton.h"
#include "game/screens/RockPicture.h"
#include "game/ui/HouseKit.h"
#include "game/ui/Widget.h"

namespace game {
namespace {

using engine::Color;
using engine::Icon;
using engine::Rgb;
using engine::SceneObject;
using ui::LightLabel;
using Hud = GameHUDManager;
constexpr auto MiddleLeft = engine::TextAnchor::MiddleLeft;
constexpr auto MiddleRight = engine::TextAnchor::MiddleRight;

// A function rather than a constant of the file, so the style is asked for when the widgets are
// described and not during static initialisation.
const engine::UiStyle& Style() { return engine::DefaultUiStyle(); }

// The interface's pieces, made first so the buttons can be bound to them, and what each is built with.
struct Pieces {
    // These five are components on the one GameHUDManager object. They are plain pointers and own
    // nothing; they exist before any widget does, so OnClick can bind to them.
    Hud* hud;
    TimerBar* timer;
    LevelCompleteCard* card;
    ExperienceBar* xpBar;
    PauseWindow* pause;
    // The setups are filled through references: an Into step remembers the address of a field here
    // and writes to it when the widget is made. The Pieces object must therefore not be copied or
    // moved between describing the widgets and building them.
    Hud::Setup h;
    TimerBar::Setup t;
    LevelCompleteCard::Setup c;
    ExperienceBar::Setup x;
    PauseWindow::Setup p;
    // The scene's managers the pieces call.
    GameAudioManager* audio;
    // Not used by the widgets directly; ConfigurePanel passes it to the two goblin panels.
    EnemyManager* enemies;
};

// --- Pieces --------------------------------------------------------------------------------------

// The gold spark ring the HUD keeps under a timer marker or the level badge and plays again.
ui::Widget::Step Sparks(int count, float distance, float sparkSize) {
    // The burst neither starts by itself nor destroys itself, so one component serves for repeated
    // plays. Sizes are in the parent's scale: the timer markers pass a distance of 520 and a spark
    // size of 110, which at a quarter scale show as 130 and 27.5.
    return ui::Add<UiParticleBurst>(UiBurstSettings{.count = count,
                                                    .distance = distance,
                                                    .sparkSize = sparkSize,
                                                    .lifetime = 0.6f,
                                                    .colors = {Color(1.0f, 0.85f, 0.3f, 1.0f)},
                                                    .starsAmongDots = true,
                                                    .playOnStart = false,
                                                    .destroyWhenDone = false});
}

// Only the pointer to the name is captured, not the text, so the name has to outlive the step. The
// string literals passed in this file do.
ui::Widget::Step RockPictureOf(const char* sprite) {
    return [sprite](SceneObject& made) { made.AddComponent<RockPicture>()->SetSprite(sprite); };
}

// The picture of the rock the player rolls, whichever it is.
ui::Widget::Step ShowRockInUse(SkinManager* skins) {
    // Holds a weak reference because the step runs later than this call; the picture receives
    // whatever the reference gives at that moment.
    return [ref = engine::Ref<SkinManager>(skins)](SceneObject& made) { made.AddComponent<CurrentRockPicture>(ref.Get()); };
}

// --- Top bar -------------------------------------------------------------------------------------

std::vector<ui::Widget> TimerMarkers(TimerBar::Setup& s, const glm::vec2& size) {
    // Each marker sits where the fill's end is when its stage is over, so the fill reaches it as it goes.
    const float minWidth = size.y - 12.0f;
    // The fill keeps 6 units free at each end and is never narrower than the bar's inner height,
    // so only the rest of the width is travelled. For the 540 by 48 bar, minWidth is 36 and travel
    // is 540 - 12 - 36 = 492.
    const float travel = size.x - 12.0f - minWidth;
    // The reference members tie each row to fields of the TimerBar setup. The table itself is gone
    // when the function returns, but the Into steps point at those fields, which live on in
    // Pieces.
    const struct {
        const char* name;
        float fill;
        engine::Ref<SceneObject>& field;
        engine::Ref<engine::Text>& seconds;
    } markers[] = {{"FirstTimerItem", TimerBar::FirstTimerEnd, s.firstMarker, s.stageEnds[0]},
                   {"SecondTimerItem", TimerBar::SecondTimerEnd, s.secondMarker, s.stageEnds[1]},
                   {"ThirdTimerItem", TimerBar::ThirdTimerEnd, s.thirdMarker, s.stageEnds[2]}};
    // The x worked out below is measured from the bar's centre. With the 540 wide bar an empty
    // fill gives 6 + 36 - 270 = -228, a half fill gives 18, and a full one gives 264, which is 6
    // short of the right edge.
    std::vector<ui::Widget> row;
    for (const auto& m : markers) {
        // Authored four times over at a quarter scale: the scale the timer puts back on a reset.
        const float x = 6.0f + minWidth + m.fill * travel - size.x * 0.5f;
        // At a quarter scale the 320 picture shows 80 across and its label's -300 comes out 75
        // below the star. Sizes inside this marker have to be given four times as large as they
        // should look.
        row.push_back(ui::Picture(m.name, game::GameIcon::Star, 320.0f)
                          .At(ui::Centre, {x, 0.0f})
                          .Scale(glm::vec2(TimerBar::MarkerScale))
                          .Shadow({0.0f, -14.0f}, 10.0f, Rgb(0x000000, 0.35f))
                          .With({ui::Group("MarkerBurst", glm::vec2(10.0f)).Then(Sparks(10, 520.0f, 110.0f)),
                                 // At the marker's own scale: just under the bar, and gone with its star.
                                 LightLabel("StageEnd", "", 120.0f).At(ui::Centre, {0.0f, -300.0f}, {360.0f, 150.0f}).Into(m.seconds)})
                          .Into(m.field));
    }
    // Sits left of the bar and has no field in the setup, so the timer is given no reference to
    // it. The tint is set on the made image.
    row.push_back(ui::Picture("TimerClock", Icon::Play, 58.0f).At(ui::Left, {-44.0f, 0.0f}).Then([](SceneObject& clock) {
        clock.GetComponent<engine::Image>()->SetColor(Style().gold);
    }));
    return row;
}

// clang-format off
ui::Widget TopBar(Pieces& k) {
    Hud::Setup& s = k.h;
    // One size for both the slider and TimerMarkers. If they were given different sizes, the stars
    // would no longer stand where the fill ends.
    const glm::vec2 timer{540.0f, 48.0f};
    return ui::Image("RockHUDBar", {1020.0f, 210.0f}, Rgb(0x1B1430, 0.55f)).Corner(64.0f).At(ui::Top, {0.0f, -40.0f}).Pivot(ui::Top)
        .With({
            ui::RoundButton("OpenPauseWindowButton", Icon::Pause, Rgb(0x8C6CF0), 136.0f).At(ui::Left, {95.0f, 4.0f})
                .OnClick(k.pause, &PauseWindow::OpenPauseWindow).Cancels(engine::CancelRole::PausesGame),
            LightLabel("LevelText", "Level 1", 56.0f).At(ui::Top, {10.0f, -56.0f}, {420.0f, 80.0f}).Into(s.levelText),
            ui::Slider("LevelTimer", timer, Style().gold).NoHandle().NotInteractable().At(ui::Bottom, {10.0f, 52.0f})
                .Then([](SceneObject& bar) { bar.GetComponent<engine::Image>()->SetColor(Rgb(0x0E0A18, 0.55f)); })
                .With(TimerMarkers(k.t, timer)).Into(k.t.bar),
            ui::Image("CoinCounter", {250.0f, 92.0f}, Rgb(0x0E0A18, 0.5f)).Corner(46.0f).NoRaycast().At(ui::Right, {-36.0f, 4.0f}).Pivot(ui::Right)
                .With({ui::Picture("Icon", game::GameIcon::Coin, 104.0f).At(ui::Left, {10.0f, 0.0f}),
                       LightLabel("CoinCounterText", "0", 50.0f).At(ui::Centre, {40.0f, 0.0f}, {150.0f, 80.0f}).AutoSize(30.0f, 50.0f)
                           .Into(s.coinCounterText)}),
        })
        .Then([&s](SceneObject& bar) {
            // The shown position repeats the bar's own placement above, so the two must be changed
            // together or the bar would come to rest somewhere else. Hidden, its top is 280 above
            // the screen edge; with a height of 210 its foot is still 70 above it, out of sight.
            TopMenuAnimation::Setup barSlide;
            barSlide.showPosition = {0.0f, -40.0f};
            barSlide.hidePosition = {0.0f, 280.0f};
            auto* slide = bar.AddComponent<TopMenuAnimation>();
            slide->Configure(std::move(barSlide));
            s.rockHUDBarController = slide;
            // The list is taken once, here, so this step has to follow the making of the bar's
            // children. A graphic added to the bar later would not be in it.
            for (engine::Graphic* part : bar.GetComponentsInChildren<engine::Graphic>(true)) s.rockHUDBarCanvases.emplace_back(part);
        });
}

// In a wide window the shop buttons sit in the top strip beside the bar, where the level never goes:
// the bar is 1020 wide, its middle 145 below the top.
constexpr float BarSide = 510.0f;
// Both numbers follow from TopBar: half of its 1020 width, and 40 down plus half of its 210
// height. Change them along with the bar.
constexpr float BarMiddle = -145.0f;

// In a wide window the shop button's centre is at -600, so its edge is 30 away from the bar, and
// the customize button stands 150 further out. Those two go into one list and can be handled
// together, while the close button has its own reference and starts hidden. The customize button
// depends on the kit making a child called Icon even when no icon is asked for.
std::vector<ui::Widget> ShopButtons(Hud* hud, Hud::Setup& s, SkinManager* skins) {
    return {
        ui::RoundButton("ShopButton", Icon::Shop, Style().accent, 120.0f).At(ui::TopLeft, {100.0f, -330.0f})
            .Wide(ui::Top, {-BarSide - 90.0f, BarMiddle}).OnClick(hud, &Hud::OnShopButtonPress).Into(s.shopButtons),
        ui::RoundButton("CustomizeButton", Icon::None, Style().secondary, 120.0f).At(ui::TopLeft, {100.0f, -480.0f})
            .Wide(ui::Top, {-BarSide - 240.0f, BarMiddle}).OnClick(hud, &Hud::OnCustomizeButtonPress).Into(s.shopButtons)
            // The rock's picture stands in for the button's icon, whose empty square would show round it.
            .Then([](SceneObject& button) { button.GetTransform().Find("Icon")->GetSceneObject().SetActive(false); })
            .With({ui::Image("Rock", glm::vec2(70.0f), Color(1.0f)).NoRaycast().Then(ShowRockInUse(skins)),
                   ui::Image("CustomizeNewItemIndicator", glm::vec2(46.0f), Style().danger).Circle().Edge(5.0f, Color(1.0f)).NoRaycast()
                       .At(ui::TopRight, {-10.0f, -10.0f}).With({LightLabel("Mark", "!", 34.0f).At(ui::Centre, {0.0f, 0.0f}, glm::vec2(46.0f))})
                       .Hidden().Into(s.customizeNewItemIndicator)}),
        ui::RoundButton("CloseShopsButton", Icon::Close, Style().danger, 120.0f).At(ui::TopRight, {-100.0f, -330.0f})
            .Wide(ui::Top, {BarSide + 90.0f, BarMiddle})
            .OnClick(hud, &Hud::OnCloseShopsButtonPress).Cancels(engine::CancelRole::ClosesWindow).Hidden().Into(s.closeShopsButton),
    };
}

// --- Level-complete window -----------------------------------------------------------------------

// One picture panel: the goblin (flattened under the rock, or standing and laughing) grows in, then the
// sign drops from above the screen onto the panel (DeadGoblinUIManager::SignDropPosition plus half its height).
ui::Widget Panel(const char* name, bool perfect, engine::Ref<DeadGoblinUIManager>& controller, engine::Ref<SceneObject>& object,
                 SkinManager* skins) {
    // Both outcomes share this layout, and `perfect` picks the differences: the squashed goblin
    // moved down 62 with the rock above it, or the upright goblin alone in the middle, and the
    // words on the sign.
    const Color wood = Rgb(0xB77A45);
    std::vector<ui::Widget> group{
        ui::Image("Glow", glm::vec2(300.0f), Rgb(0xFFE3B8, 0.9f)).Circle().NoRaycast(),
        ui::Picture("DeadGoblin", game::GameIcon::Goblin, 230.0f).At(ui::Centre, perfect ? glm::vec2(0.0f, -62.0f) : glm::vec2(0.0f))
            .Then([perfect](SceneObject& goblin) {
                goblin.AddComponent<engine::Animator>()->SetController(std::make_unique<GoblinLaughController>());
                // Turns the 230 square picture into one about 264 wide and 97 high.
                if (perfect) goblin.GetTransform().SetLocalScale({1.15f, 0.42f, 1.0f});  // flattened
            }),
    };
    // Added after the goblin, so the rock is drawn over it. The other outcome has no rock object
    // at all.
    if (perfect) {
        group.push_back(ui::Image("Rock", glm::vec2(170.0f), Color(1.0f)).NoRaycast().Then(ShowRockInUse(skins))
                            .At(ui::Centre, {0.0f, 30.0f}));
    }
    // The group starts small and the sign starts 1700 up, the states their entrance begins from.
    // The controller component is added before Into(controller) because that step looks for it on
    // the panel; the last Into keeps the same panel as a plain object.
    return ui::Group(name, {900.0f, 520.0f}).At(ui::Top, {0.0f, -345.0f}).Pivot(ui::Top)
        .With({
            ui::Group("Group", glm::vec2(240.0f)).At(ui::Bottom, {0.0f, 190.0f}).Scale({0.3f, 0.3f}).With(std::move(group)),
            ui::Image("Sign", {560.0f, 120.0f}, wood).Corner(30.0f).Edge(7.0f, engine::Darker(wood, 0.35f))
                .Shadow({0.0f, -10.0f}, 6.0f, Style().shadow).NoRaycast().At(ui::Bottom, {0.0f, 1700.0f})
                .With({LightLabel("SignText", perfect ? engine::TrMark("All goblins flattened!") : engine::TrMark("Some goblins got away!"), 46.0f)
                           .At(ui::Centre, {0.0f, 0.0f}, {520.0f, 100.0f})}),
        })
        .Then([](SceneObject& panel) { panel.AddComponent<DeadGoblinUIManager>(); })  // configured with the continue row
        .Hidden().Into(controller).Into(object);
}

// The panel's pictures, found under it, and the continue row the two panels share.
void ConfigurePanel(DeadGoblinUIManager& controller, SceneObject& continueRow, const Pieces& k) {
    // Runs once per panel, from the last step of ContinueRow, because a panel's setup needs a row
    // that does not exist when the panel itself is made.
    engine::Transform& panel = controller.GetSceneObject().GetTransform();
    // Searches at any depth, since DeadGoblin lies inside Group. The result is used unchecked:
    // Panel makes all three parts for both outcomes, and a part renamed there has to be renamed in
    // the calls below.
    auto rect = [&panel](const char* part) {
        return panel.FindDeep(part)->GetSceneObject().GetComponent<engine::RectTransform>();
    };
    DeadGoblinUIManager::Setup setup;
    setup.group = rect("Group");
    setup.deadGoblin = rect("DeadGoblin");
    setup.sign = rect("Sign");
    // Both panels receive this same row, so what one of them does to its scale or position shows
    // for the other too.
    setup.continueElement = continueRow.GetComponent<engine::RectTransform>();
    setup.hud = k.hud;
    setup.audio = k.audio;
    setup.enemies = k.enemies;
    controller.Configure(std::move(setup));
}

ui::Widget StatPill(const std::string& name, Icon icon, const char* caption, float x, float y, engine::Ref<engine::Text>& value) {
    // A pill shows either an icon or a caption. When an icon is given the caption is ignored,
    // which is why the callers below pass an empty one.
    ui::Widget label = icon != Icon::None
        ? ui::Picture("Icon", icon, 78.0f).At(ui::Left, {44.0f, 0.0f})
        : ui::Label("Caption", caption, 30.0f, Style().accent).At(ui::Left, {58.0f, 0.0f}, {96.0f, 60.0f}).AutoSize(20.0f, 30.0f);
    // The background gets the suffix and the number keeps the plain name: LevelEndMoves is the
    // text inside LevelEndMovesPill.
    return ui::Image(name + "Pill", {210.0f, 96.0f}, Style().accentSoft).Corner(48.0f).NoRaycast().At(ui::Top, {x, y})
        .With({std::move(label),
               ui::Label(name, "0", 48.0f, Style().textDark).At(ui::Centre, {46.0f, 0.0f}, {100.0f, 80.0f}).AutoSize(26.0f, 48.0f).Into(value)});
}

std::vector<ui::Widget> XPBar(ExperienceBar::Setup& s) {
    // The amounts sit at 45 %, 52 % and 60 % of the bar, where their colours switch.
    const glm::vec2 size{620.0f, 70.0f};
    // Shares of the width turned into offsets from the bar's centre: -31, 12.4 and 62 for a width
    // of 620. The labels add their own shifts, which puts their centres at -71, 12.4 and 112. The
    // current amount is aligned right and the next level's left, so both keep close to the slash
    // however many digits they have.
    const float x45 = size.x * (0.45f - 0.5f), x52 = size.x * (0.52f - 0.5f), x60 = size.x * (0.6f - 0.5f);
    // The bar and the badge are siblings at the same height. The bar's left end is at 60 - 310 =
    // -250 and the badge reaches to -240, so they overlap by 10; the badge comes second to be
    // drawn on top.
    return {
        ui::Slider("LevelEndXPSlider", size, Rgb(0x8BE3FF)).NoHandle().NotInteractable().At(ui::Top, {60.0f, -1068.0f})
            .Then([](SceneObject& bar) { bar.GetComponent<engine::Image>()->SetColor(Rgb(0x3B2D4F, 0.9f)); })
            .With({ui::Label("LevelEndCurrentXPAmount", "0", 40.0f).Align(MiddleRight).At(ui::Centre, {x45 - 40.0f, 0.0f}, {130.0f, 60.0f})
                       .Into(s.levelEndCurrentXPAmount),
                   ui::Label("LevelEndXPAmountSlash", "/", 40.0f).At(ui::Centre, {x52, 0.0f}, {40.0f, 60.0f}).Into(s.levelEndXPAmountSlash),
                   ui::Label("LevelEndNextLevelXPAmount", "0", 40.0f).Align(MiddleLeft).At(ui::Centre, {x60 + 50.0f, 0.0f}, {130.0f, 60.0f})
                       .Into(s.levelEndNextLevelXPAmount),
                   ui::Group("LevelUpBurst", glm::vec2(10.0f)).At(ui::Right, {-30.0f, 0.0f}).Then(Sparks(14, 170.0f, 36.0f))
                       .Into(s.levelEndLVLUpEffect)})
            .Into(s.levelEndXPSlider),
        ui::Image("XPLevelBadge", glm::vec2(120.0f), Style().secondary).Circle().Edge(8.0f, Color(1.0f))
            .Shadow({0.0f, -8.0f}, 0.0f, engine::Darker(Style().secondary, 0.3f)).NoRaycast().At(ui::Top, {-300.0f, -1068.0f})
            .With({LightLabel("LevelEndXPLevel", "1", 60.0f).At(ui::Centre, {0.0f, 0.0f}, glm::vec2(110.0f)).Into(s.levelEndXPLevel)}),
    };
}

// The continue, replay and menu buttons, authored large: the row shows at 0.65 of its size. Both panels
// share it; the first panel's controller answers its buttons.
ui::Widget ContinueRow(Pieces& k) {
    LevelCompleteCard* card = k.card;
    LevelCompleteCard::Setup& s = k.c;
    // A copy of the shared style, so the larger values stay within this row. At the row's shown
    // scale of 0.65 the text of 80 appears as 52, the corner of 60 as 39 and the button height of
    // 210 as 136.5.
    engine::UiStyle big = Style();
    big.buttonTextSize = 80.0f;
    big.buttonRadius = 60.0f;
    big.lipDepth = 18.0f;
    // Turns a controller method into a click handler. The handler asks the card for the controller
    // at the moment of the click and does not capture the setup, because that lives in a local of
    // Build and is moved into the card before any click can come. Without a controller the click
    // does nothing.
    auto panel = [card](void (DeadGoblinUIManager::*answer)()) {
        return [card, answer] {
            if (DeadGoblinUIManager* p = card->Parts().levelComplete1Controller.Get()) (p->*answer)();
        };
    };
    // Starts at zero scale, so the row cannot be seen until something scales it up. The continue
    // and selector buttons lie on the same spot and the selector starts hidden: they are
    // alternatives, both marked as the main action. The selector and the home button give the same
    // answer, BackToMenu.
    return ui::Group("Continue", {1380.0f, 240.0f}).At(ui::Bottom, {0.0f, 100.0f}).Scale({0.0f, 0.0f})
        .With({
            ui::Button("RestartLevelButton", "Replay", {380.0f, 210.0f}, Style().secondary).Style(big).At(ui::Centre, {-500.0f, 0.0f})
                .OnClick(panel(&DeadGoblinUIManager::RestartLevel)),
            ui::Button("ContinueButton", "Next Level", {560.0f, 210.0f}, Style().primary).Style(big).At(ui::Centre, {0.0f, 0.0f})
                .OnClick(panel(&DeadGoblinUIManager::ContinuePlaying)).MainAction().Into(s.continueButton),
            ui::Button("SelectorButton", "Levels", {560.0f, 210.0f}, Style().primary).Style(big).At(ui::Centre, {0.0f, 0.0f})
                .OnClick(panel(&DeadGoblinUIManager::BackToMenu)).MainAction().Hidden().Into(s.selectorButton),
            ui::RoundButton("BackToMenuButton", Icon::Home, Style().accent, 210.0f).Style(big).At(ui::Centre, {490.0f, 0.0f})
                .OnClick(panel(&DeadGoblinUIManager::BackToMenu)),
        })
        .Then([&s, &k](SceneObject& row) {
            // Both references are used unchecked, so the two panels must already have been made.
            // They are, because the row is added to the card after them; moving it in front of
            // them would break this step.
            for (const auto& controller : {s.levelComplete1Controller, s.levelComplete2Controller}) {
                ConfigurePanel(*controller, row, k);
            }
        });
}

ui::Widget LevelCompleteWindow(Pieces& k) {
    LevelCompleteCard::Setup& s = k.c;
    // The menu's coin, level and XP bars show over this window and the ad banner under it: the card
    // keeps its ribbon below the bars (190 px) and its foot above the banner (150 px).
    std::vector<ui::Widget> card;
    // Earned stars over empty slots.
    const float starX[3] = {-240.0f, 0.0f, 240.0f}, starY[3] = {-180.0f, -160.0f, -180.0f}, starSize[3] = {180.0f, 220.0f, 180.0f};
    // Pointers to the three numbered fields, so the loop can fill them by index.
    engine::Ref<SceneObject>* stars[3] = {&s.levelCompleteStar1, &s.levelCompleteStar2, &s.levelCompleteStar3};
    // Each star has an empty slot of the same size in the same place and is added after it, so an
    // earned star covers its slot and a hidden one lets it show. The middle star is larger, 220
    // against 180, and sits 20 higher.
    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i + 1);
        card.push_back(ui::Picture("StarSlot" + n, game::GameIcon::Star, starSize[i]).At(ui::Top, {starX[i], starY[i]})
                           .Then([](SceneObject& slot) { slot.GetComponent<engine::Image>()->SetColor({0.36f, 0.30f, 0.42f, 0.28f}); }));
        card.push_back(ui::Picture("LevelCompleteStar" + n, game::GameIcon::Star, starSize[i]).At(ui::Top, {starX[i], starY[i]})
                           .Shadow({0.0f, -8.0f}, 6.0f, Rgb(0x8A4B00, 0.35f)).Into(*stars[i]));
    }
    // The temporary vector lives until the loop ends, so its widgets can be moved out one by one.
    // The panels read the rock collection from k.x.skins, which Build must have set by now. The
    // pills are 210 wide and 230 apart, leaving gaps of 20, and the par line under them starts
    // hidden.
    for (ui::Widget& w : std::vector<ui::Widget>{
             ui::Label("LevelEndBonusText", "No bonus!", 50.0f, engine::Darker(Style().accent, 0.15f)).At(ui::Top, {0.0f, -305.0f}, {800.0f, 70.0f})
                 .Into(s.levelEndBonusText),
             Panel("PerfectLevelAnimation", true, s.levelComplete1Controller, s.perfectLevelAnimation, k.x.skins.Get()),
             Panel("ImperfectLevelAnimation", false, s.levelComplete2Controller, s.imperfectLevelAnimation, k.x.skins.Get()),
             StatPill("LevelEndCoinsText", game::GameIcon::Coin, "", -345.0f, -945.0f, s.levelEndCoinsText),
             StatPill("LevelEndFlattenedEnemies", game::GameIcon::Goblin, "", -115.0f, -945.0f, s.levelEndFlattenedEnemies),
             StatPill("LevelEndMoves", game::GameIcon::Swipe, "", 115.0f, -945.0f, s.levelEndMoves),
             StatPill("LevelEndXPCounter", game::GameIcon::Experience, "", 345.0f, -945.0f, s.levelEndXPCounter),
             ui::Label("LevelEndPar", "", 34.0f, Style().textDark).At(ui::Top, {0.0f, -1013.0f}, {800.0f, 44.0f}).AutoSize(22.0f, 34.0f)
                 .Hidden().Into(s.levelEndPar),
         }) {
        card.push_back(std::move(w));
    }
    for (ui::Widget& w : XPBar(k.x)) card.push_back(std::move(w));
    // Starts switched off, so a press does nothing until the card enables it through the reference
    // stored here.
    card.push_back(ui::Button("RewardedButton", "x2 Coins & XP", {600.0f, 110.0f}, Style().gold).At(ui::Top, {0.0f, -1190.0f})
                       .OnClick(k.card, &LevelCompleteCard::OnRewardedButtonPress).NotInteractable().Into(s.rewardedButton));
    card.push_back(ContinueRow(k));  // last, so it draws over the panels' pictures
    // The card is 1430 high and moved down by 65, so on a 1920 high canvas it runs from 310 to
    // 1740 below the top. That leaves 180 at the foot for the banner, and 120 between the bars and
    // the card for the ribbon.
    return ui::Dialog("LevelCompleteWindow", "Level Complete!",
                      {.cardName = "LevelCompleteCard", .cardSize = {960.0f, 1430.0f}, .offset = {0.0f, -65.0f}, .ribbonWidth = 720.0f,
                       .popsOpen = true, .emblem = GameIcon::Star},
                      std::move(card))
        .Then([&s](SceneObject& window) {
            // Looked up by name in the finished window; if nothing there is called Title, the
            // reference stays empty.
            if (engine::Transform* title = window.GetTransform().FindDeep("Title")) s.title = title->GetSceneObject().GetComponent<engine::Text>();
        })
        .Into(s.levelCompleteWindow);
}

// --- Pause window, level-up popup, fail notice ---------------------------------------------------

// A round icon button of the pause window that flips one of the settings' sound switches.
ui::Widget PauseAudioButton(std::string name, Icon on, Icon off, float x, void (PauseAudioSwitches::*flip)(),
                            PauseAudioSwitches* switches, engine::Ref<ToggleableButton>& icon) {
    // Only x differs between the switches: at -110 and 110, with a width of 120, they leave 100
    // between them. The icon reference is filled by the kit and reaches PauseAudioSwitches through
    // its own setup.
    return ui::IconSwitchButton(std::move(name), on, off, 120.0f, icon).At(ui::Top, {x, -925.0f}).OnClick(switches, flip);
}

// The order of the list is the order of drawing, so the level-up popup and the no-reward notice
// come after the level-complete window to appear over it. Parts go to different owners: the pause
// window's to k.p, its switches' icons to `audio`, the popup's to k.x and the notice's to k.c.
std::vector<ui::Widget> Windows(Pieces& k, PauseAudioSwitches* switches, PauseAudioSwitches::Setup& audio) {
    // The popup's two messages, with and without new rocks, take up nearly the same area and each
    // has its own reference, so one can be shown in place of the other. The two rock pictures go
    // into one list and start with the same sprite, which only fills the place until a real one is
    // set.
    ExperienceBar::Setup& s = k.x;
    const engine::UiStyle& style = Style();
    return {
        ui::Dialog("PauseWindow", "Paused", {.cardName = "PauseCard", .cardSize = {820.0f, 1060.0f}, .offset = {0.0f, 40.0f},
                                             .popsOpen = true, .emblem = Icon::Pause}, {
            ui::Label("Hint", "Take a breath. The clock waits for you.", 42.0f, style.textDark).At(ui::Top, {0.0f, -200.0f}, {720.0f, 120.0f}),
            ui::Button("ClosePauseWindowButton", "Resume", {520.0f, 150.0f}, style.primary).At(ui::Top, {0.0f, -380.0f})
                .OnClick(k.pause, &PauseWindow::ClosePauseWindow).Cancels(engine::CancelRole::ClosesWindow).MainAction(),
            ui::Button("RestartButton", "Restart", {520.0f, 150.0f}, style.secondary).At(ui::Top, {0.0f, -570.0f})
                .OnClick(k.pause, &PauseWindow::OnRestartTap)
                .Then([](engine::SceneObject& button) { button.AddComponent<engine::KeyShortcut>(engine::Key::R); }),
            ui::Button("BackToMenuButton", "Menu", {520.0f, 150.0f}, style.accent).At(ui::Top, {0.0f, -760.0f})
                .OnClick(k.hud, &Hud::OnBackToMenuTap),
            // The settings' Sound and Music switches, within reach while playing.
            PauseAudioButton("PauseSoundButton", Icon::Sound, Icon::SoundOff, -110.0f, &PauseAudioSwitches::FlipSound, switches, audio.soundIcon),
            PauseAudioButton("PauseMusicButton", Icon::Music, Icon::MusicOff, 110.0f, &PauseAudioSwitches::FlipMusic, switches, audio.musicIcon),
        }).Into(k.p.pauseWindow),
        LevelCompleteWindow(k),
        ui::Dialog("LevelUpPopup", "Level Up!", {.cardName = "LevelUpPopupWindow", .cardSize = {860.0f, 1040.0f}, .offset = {0.0f, 40.0f},
                                                 .ribbonWidth = 600.0f, .emblem = GameIcon::Experience}, {
            ui::Image("LevelBadge", glm::vec2(230.0f), style.secondary).Circle().Edge(10.0f, Color(1.0f))
                .Shadow({0.0f, -12.0f}, 0.0f, engine::Darker(style.secondary, 0.3f)).NoRaycast().At(ui::Top, {0.0f, -250.0f})
                .With({LightLabel("LevelUpPopupLevelText", "2", 110.0f).At(ui::Centre, {0.0f, 0.0f}, glm::vec2(220.0f)).Into(s.lvlUpPopupLevelText)}),
            ui::Group("LevelUpPopupNoUnlocks", {760.0f, 260.0f}).At(ui::Top, {0.0f, -530.0f}).Into(s.lvlUpPopupNoUnlocks).With({
                ui::Label("Text", "No new rock this time.<br>Keep rolling!", 44.0f, style.textDark).At(ui::Centre, {0.0f, 0.0f}, {760.0f, 200.0f}),
            }),
            ui::Group("LevelUpPopupUnlocks", {760.0f, 300.0f}).At(ui::Top, {0.0f, -540.0f}).Into(s.lvlUpPopupUnlocks).With({
                ui::Label("Text", "", 46.0f, style.accent).At(ui::Top, {0.0f, -20.0f}, {760.0f, 70.0f}).Into(s.lvlUpPopupUnlocksText),
                ui::Image("LevelUpPopupRock1", glm::vec2(170.0f), Color(1.0f)).NoRaycast().Then(RockPictureOf("skin_pebble"))
                    .At(ui::Top, {-110.0f, -170.0f}).Into(s.lvlUpPopupRocks),
                ui::Image("LevelUpPopupRock2", glm::vec2(170.0f), Color(1.0f)).NoRaycast().Then(RockPictureOf("skin_pebble"))
                    .At(ui::Top, {110.0f, -170.0f}).Into(s.lvlUpPopupRocks),
                ui::Label("LevelUpPopup2MoreText", "...and more in the shop!", 36.0f, style.textDark).At(ui::Bottom, {0.0f, -10.0f}, {760.0f, 50.0f})
                    .Into(s.lvlUpPopup2MoreText),
            }),
            ui::Label("NextUnlockCaption", "Next rock at level", 40.0f, style.textDark).Align(MiddleRight)
                .At(ui::Top, {-40.0f, -765.0f}, {520.0f, 60.0f}),
            ui::Label("LevelUpPopupNextUnlockLevelText", "", 48.0f, style.accent).Align(MiddleLeft).At(ui::Top, {320.0f, -765.0f}, {150.0f, 60.0f})
                .Into(s.lvlUpPopupNextUnlockLevelText),
            ui::Button("HideLevelUpPopupButton", "Great!", {440.0f, 140.0f}, style.primary).At(ui::Bottom, {0.0f, 70.0f}).Pivot(ui::Bottom)
                .OnClick(k.xpBar, &ExperienceBar::HideLevelUpPopup).Cancels(engine::CancelRole::ClosesWindow),
        }).Then([&s](SceneObject& popup) {
            // Takes the first child of the popup, which has to be the card: the field is meant for
            // the card alone, not for the whole dialog around it. If the kit put another object in
            // front, this would pick the wrong one.
            s.lvlUpPopupWindow = popup.GetTransform().Children().front()->GetSceneObject().GetComponent<engine::RectTransform>();
        }).Into(s.lvlUpPopup),
        ui::Dialog("RewardedFailWindow", "No reward", {.cardName = "RewardedFailCard", .cardSize = {820.0f, 560.0f}, .ribbonWidth = 520.0f,
                                                       .emblem = Icon::Play}, {
            ui::Label("Text", "The video stopped before the end,<br>so there is no reward this time.", 40.0f, style.textDark)
                .At(ui::Top, {0.0f, -210.0f}, {740.0f, 160.0f}),
            ui::Button("HideRewardedWindowButton", "OK", {360.0f, 140.0f}, style.secondary).At(ui::Bottom, {0.0f, 60.0f}).Pivot(ui::Bottom)
                .OnClick(k.card, &LevelCompleteCard::OnHideRewardedWindowPress).Cancels(engine::CancelRole::ClosesWindow),
        }).Into(k.c.rewardedFailWindow),
    };
}
// clang-format on

}  // namespace

// Expects the scene's managers and the swipe input to exist already, since they are looked up once
// during this call and one created later would not be found. The returned HUD is fully configured.
GameHUDManager* LevelHudBuilder::Build(engine::Scene& scene, bool inTutorialScene, std::function<bool()> levelCovered,
                                       std::string levelName) {
    engine::Canvas* canvas = engine::CreateCanvas(scene, "GameCanvas", CanvasSortOrder);
    engine::Transform* root = &canvas->GetTransform();
    // The pieces live beside the manager, on the object scripts and tools know it by.
    SceneObject* object = scene.CreateObject("GameHUDManager");
    // Everything the widget functions need at the time of describing is set here, apart from the
    // rock collection, which follows below. The setups start empty.
    Pieces k{.hud = object->AddComponent<GameHUDManager>(),
             .timer = object->AddComponent<TimerBar>(),
             .card = object->AddComponent<LevelCompleteCard>(),
             .xpBar = object->AddComponent<ExperienceBar>(),
             .pause = object->AddComponent<PauseWindow>(),
             .h = {},
             .t = {},
             .c = {},
             .x = {},
             .p = {},
             .audio = scene.FindObjectOfType<GameAudioManager>(true),
             .enemies = scene.FindObjectOfType<EnemyManager>(true)};
    auto* warning = object->AddComponent<EnemyHPWarning>();  // configured by the warning's own builder
    // Captures nothing and asks for the current level manager at each call, so it follows a change
    // of level or of manager. With no manager the answer is nullopt rather than some made-up seed.
    k.h.levelSeed = []() -> std::optional<int> {
        if (const LevelManager* levels = LevelManager::Instance) return levels->CurrentLevelSeed();
        return std::nullopt;
    };
    k.h.inTutorialScene = inTutorialScene;
    k.h.levelName = std::move(levelName);
    k.t.levelCovered = std::move(levelCovered);
    // The rocks are the player's across scenes: a rock collection kept from an earlier scene is the one.
    SkinManager* skins = SkinManager::Instance;
    // The search in this scene is only the fallback for when no collection is registered as the
    // instance.
    if (!skins) skins = scene.FindObjectOfType<SkinManager>(true);
    // Has to come before Windows is called, because the goblin panels take the collection from
    // here while they are being described.
    k.x.skins = skins;
    std::vector<ui::Widget> game{TopBar(k)};
    for (ui::Widget& w : ShopButtons(k.hud, k.h, skins)) game.push_back(std::move(w));
    // The bar and the shop buttons hang under one stretched group, so gameUI can show or hide them
    // together. Built before the windows on the same root, it is drawn beneath them.
    ui::Build(scene, root, ui::Group("GameUI").Stretch().Into(k.h.gameUI).With(std::move(game)));
    // Made ahead of Windows because the pause window's two round buttons bind to it. It can only
    // be configured after ui::Build, which is what fills the icon references in `a`.
    auto* audio = scene.CreateObject("PauseAudioSwitches")->AddComponent<PauseAudioSwitches>();
    PauseAudioSwitches::Setup a;
    k.p.pauseAudio = audio;
    ui::Build(scene, root, Windows(k, audio, a));
    audio->Configure(std::move(a));

    // From here on the controllers are linked to one another. They are plain pointers to
    // components on the same object, so the links can go both ways, as between the HUD and the
    // pause window.
    k.h.timer = k.timer;
    k.h.card = k.card;
    k.h.xpBar = k.xpBar;
    k.h.pause = k.pause;
    k.h.warning = warning;
    k.h.audio = k.audio;
    k.h.save = scene.FindObjectOfType<SaveManager>(true);
    // Looked up once and copied to the card below, so both work with the same ad manager.
    k.h.ads = scene.FindObjectOfType<PavrelAdManager>(true);
    k.c.audio = k.audio;
    k.c.ads = k.h.ads;
    k.x.card = k.card;
    k.x.audio = k.audio;
    k.x.experience = scene.FindObjectOfType<ExpManager>(true);
    // Copies a reference that the first ui::Build filled. It has to happen before the HUD's
    // Configure, which moves k.h away and could leave nothing to copy.
    k.p.gameUI = k.h.gameUI;
    k.p.timer = k.timer;
    k.p.card = k.card;
    k.p.hud = k.hud;
    k.p.swipe = scene.FindObjectOfType<SwipeInput>(true);
    k.p.audio = k.audio;
    // Each call moves a setup out of `k`, so no field may be read or set after its line. The HUD
    // comes last, when the four parts it was given have all received theirs.
    k.timer->Configure(std::move(k.t));
    k.card->Configure(std::move(k.c));
    k.xpBar->Configure(std::move(k.x));
    k.pause->Configure(std::move(k.p));
    k.hud->Configure(std::move(k.h));
    return k.hud;
}

}  // namespace game
