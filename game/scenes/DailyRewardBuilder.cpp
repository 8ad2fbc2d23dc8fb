/*
 * Puts the daily prize wheel into the scene: a button in the menu, a full-screen window with the
 * wheel, and a prize card laid over it. The widget tables only describe what is wanted; ui::Build
 * makes the objects and writes them into the Setup fields named by the Into calls. The manager is
 * therefore created first, so that clicks can be bound to it, and configured last, once those
 * fields are filled. Prizes and prices reach it as functions that read the player's level at the
 * time of the call.
 */
#include "game/scenes/DailyRewardBuilder.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/audio/GameAudioManager.h"
#include "game/content/RoulettePrizes.h"
#include "game/core/GameIcon.h"
#include "game/menus/DailyRewardManager.h"
#include "game/menus/UiParticleBurst.h"
#include "game/progression/RockCollection.h"
#include "game/progression/SaveManager.h"
#include "game/progression/Wallet.h"
#include "game/ui/Widget.h"

namespace game {
namespace {

using engine::Color;
using engine::Icon;
using engine::Rgb;

// Diameter of the wheel in canvas units, from which the parts around it are sized. The rim is 60
// wider (820) and shows 30 units beyond the slices on each side; the gold edge is 16 wider (776)
// and shows 8.
constexpr float WheelSize = 760.0f;
const Color kShade = Rgb(0x120C20, 0.62f);

// One slice: a disc filled radially from the pointer (the top), counter-clockwise, with the prize's
// label laid along the middle of the slice by the manager.
engine::Template SliceTemplate() {
    // Each call of the returned function makes one new slice. It comes out white with an empty
    // label, and no fill amount is set here, since share, colour and wording depend on the prize.
    return [](engine::Scene& scene) {
        engine::Image* slice = engine::CreateImage(scene, "Prize", nullptr, glm::vec2(WheelSize), Color(1.0f));
        slice->SetShape(engine::ImageShape::Circle);
        slice->SetFillMethod(engine::FillMethod::Radial360);
        slice->SetFillOrigin(engine::FillOrigin::Top);
        slice->SetFillClockwise(false);
        // Slice and label ignore taps, so the wheel never takes a press meant for something else.
        slice->SetRaycastTarget(false);
        // Stretching ties the slice to its parent's rectangle, so the holder, itself WheelSize
        // square, decides the final size.
        slice->GetComponent<engine::RectTransform>()->SetStretch();
        engine::Text* label = engine::CreateText(scene, "Label", &slice->GetTransform(), "", 44.0f, Color(1.0f));
        label->SetBold(true);
        label->SetOutline(4.0f, Rgb(0x3A2A1E, 0.7f));
        label->SetRaycastTarget(false);
        label->GetComponent<engine::RectTransform>()->SetFixed({0.5f, 0.5f}, {260.0f, 70.0f});
        return &slice->GetSceneObject();
    };
}

// The badge ignores taps, so a press on it still reaches the button it sits on. It is made
// visible; whoever receives it through Into decides when it shows.
ui::Widget Badge(const std::string& name) {
    return ui::Image(name, glm::vec2(50.0f), engine::DefaultUiStyle().danger)
        .Circle()
        .Edge(5.0f, Color(1.0f))
        .NoRaycast()
        .At(ui::TopRight, {-14.0f, -14.0f})
        .With({ui::OutlinedLabel("Mark", "!", 36.0f).Stretch()});
}

UiBurstSettings PrizeSparks() {
    UiBurstSettings burst;
    burst.count = 18;
    burst.distance = 420.0f;
    burst.sparkSize = 46.0f;
    burst.lifetime = 0.8f;
    burst.colors = {Rgb(0xFFD54A), Color(1.0f), Rgb(0xFFA53A), Rgb(0xFFF1B8)};
    burst.starsAmongDots = true;
    // The burst sits on an object that is built once with the window, so it has to outlive its
    // first run to be there for the next prize.
    burst.destroyWhenDone = false;
    return burst;
}

}  // namespace

// The wallet, the collection, the save manager and the audio manager have to exist before this
// call: the first two are passed in, the others are looked up in the scene. The setup `s` is a
// local that the widget tables refer to, so both tables must be built before it is moved into the
// manager at the end.
DailyRewardManager* DailyRewardBuilder::Build(engine::Scene& scene, Wallet& wallet, RockCollection& rocks,
                                              std::shared_ptr<const DailyClock> clock, std::function<int()> playerLevel) {
    const engine::UiStyle& style = engine::DefaultUiStyle();
    auto* manager = scene.CreateObject("DailyRewardManager")->AddComponent<DailyRewardManager>();
    DailyRewardManager::Setup s;
    s.rouletteSectorTemplate = SliceTemplate();
    // Has to come before the lines below, which call the function at once and copy it into
    // lambdas; calling an empty std::function throws.
    if (!playerLevel) playerLevel = [] { return 1; };
    // A snapshot for the level the player has now. The two functions after it ask again on each
    // call, so a player who rises from level 3 to 4 while the scene runs gets level 4 prizes and
    // prices from them, while this list stays at level 3.
    s.rewardList = content::RoulettePrizes(playerLevel());
    s.prizes = [playerLevel] { return content::RoulettePrizes(playerLevel()); };
    s.boughtSpinPrice = [playerLevel] { return content::BoughtSpinPrice(playerLevel()); };
    s.clock = std::move(clock);
    s.wallet = &wallet;
    s.rocks = &rocks;
    auto* audio = scene.FindObjectOfType<GameAudioManager>(true);
    s.save = scene.FindObjectOfType<SaveManager>(true);
    s.audio = audio;
    // Kept by the menu button after this function has returned, so it captures references that can
    // be tested and not the locals. The two are tested apart: with no audio manager the roulette
    // still opens, only without the click.
    auto open = [ref = engine::Ref<DailyRewardManager>(manager), click = engine::Ref<GameAudioManager>(audio)] {
        if (GameAudioManager* a = click.Get()) a->PlayButtonClick();
        if (DailyRewardManager* m = ref.Get()) m->ActivateDailyReward();
    };

    // The menu's way in, under the bars on the left, where it stays in view beside the play button.
    if (engine::SceneObject* menuUI = scene.Find("MenuUI", true)) {
        // Without a "MenuUI" this table is skipped; the badge and caption fields then stay empty
        // in the setup, while the window below is built all the same.
        const ui::Widget button[] = {
            ui::RoundButton("DailyRewardButton", game::GameIcon::Wheel, Rgb(0x8C6CF0), 150.0f)
                .At(ui::BottomLeft, {130.0f, 910.0f})
                .LeftColumn({-130.0f, -80.0f})
                .OnClick(open)
                .With({
                    Badge("DailyRewardBadge").Into(s.spinWaitingBadge),
                    ui::OutlinedLabel("DailyRewardCaption", "Spin!", 38.0f)
                        .At(ui::Bottom, {0.0f, -40.0f}, {260.0f, 60.0f})
                        .Into(s.menuButtonCaption),
                }),
        };
        ui::Build(scene, &menuUI->GetTransform(), button);
    }

    // The window gets a canvas of its own, so its sort order places it over the menu whatever the
    // order of building.
    engine::Canvas* canvas = engine::CreateCanvas(scene, "DailyRewardCanvas", CanvasSortOrder);
    // The order of entries is the order of drawing: the rim is a full disc wider than the wheel
    // and would cover the slices if it came after the holder. Rim, holder, edge and hub share the
    // centre 560 below the card's top. With a radius of 380 the wheel's top edge lies at 180, and
    // the pointer, centred at 175, sits right on it, where the slices' radial fill starts. A
    // change to WheelSize means moving the pointer too.
    const ui::Widget window[] = {
        ui::Image("DailyRewardWindow", glm::vec2(0.0f), kShade)
            .Stretch()
            .Hidden()
            .Into(s.dailyRewardWindow)
            .With({
                ui::Group("DailyRewardScreen", {1080.0f, 1920.0f})
                    .At(ui::Centre, {0.0f, 0.0f})
                    .With({
                        ui::Panel("DailyRewardCard", {960.0f, 1420.0f})
                            .At(ui::Centre, {0.0f, -40.0f})
                            .With({
                                ui::Ribbon("Daily Spin", 620.0f, Rgb(0x8C6CF0)).At(ui::Top, {0.0f, 50.0f}, {620.0f, 140.0f}),
                                ui::Image("WheelRim", glm::vec2(WheelSize + 60.0f), Rgb(0xA8700E))
                                    .Circle()
                                    .Shadow({0.0f, -14.0f}, 10.0f, style.shadow)
                                    .NoRaycast()
                                    .At(ui::Top, {0.0f, -560.0f}),
                                ui::Group("RouletteHolder", glm::vec2(WheelSize))
                                    .At(ui::Top, {0.0f, -560.0f})
                                    .Into(s.rouletteHolder),
                                ui::Image("WheelEdge", glm::vec2(WheelSize + 16.0f), Rgb(0xFFD54A))
                                    .NoRaycast()
                                    .At(ui::Top, {0.0f, -560.0f})
                                    .Then([](engine::SceneObject& made) {
                                        // A ring leaves the middle open; as a plain image this
                                        // would hide the slices beneath it.
                                        auto* edge = made.GetComponent<engine::Image>();
                                        edge->SetShape(engine::ImageShape::Ring);
                                        edge->SetRingThickness(14.0f);
                                    }),
                                ui::Image("WheelHub", glm::vec2(110.0f), Rgb(0xFFD54A))
                                    .Circle()
                                    .Edge(8.0f, Rgb(0xA8700E))
                                    .NoRaycast()
                                    .At(ui::Top, {0.0f, -560.0f}),
                                ui::Picture("WheelPointer", Icon::ArrowDown, 150.0f)
                                    .At(ui::Top, {0.0f, -175.0f})
                                    .Then([](engine::SceneObject& made) {
                                        // Runs when the object is made, and tints the arrow with
                                        // the style's danger colour over a darker shadow of the
                                        // same hue.
                                        made.GetComponent<engine::Image>()->SetColor(engine::DefaultUiStyle().danger);
                                        made.GetComponent<engine::Image>()->SetShadow({0.0f, -6.0f}, 0.0f, Rgb(0x8A2422));
                                    }),
                                ui::Button("SpinButton", "SPIN!", {460.0f, 160.0f}, style.primary)
                                    .At(ui::Bottom, {0.0f, 370.0f})
                                    .FontSize(70.0f)
                                    .OnClick(manager, &DailyRewardManager::OnSpinButtonClick)
                                    .Into(s.spinButton)
                                    .Into(s.spinButtonCaption),
                                ui::Label("NextSpinText", "One free spin a day", 42.0f, style.textDark)
                                    .At(ui::Bottom, {0.0f, 240.0f}, {860.0f, 70.0f})
                                    .Into(s.nextSpinText),
                                ui::Button("BackButton", "Back", {360.0f, 130.0f}, style.secondary)
                                    .At(ui::Bottom, {0.0f, 110.0f})
                                    .Hidden()
                                    .OnClick(manager, &DailyRewardManager::OnBackButtonClick)
                                    .Into(s.backButton),
                            }),
                        // Over the wheel; a tap anywhere on it puts it away.
                        ui::Image("PrizeShowWindow", {900.0f, 900.0f}, Color(0.0f))
                            .At(ui::Centre, {0.0f, 60.0f})
                            .Hidden()
                            .Into(s.prizeShowWindow)
                            .Then([manager](engine::SceneObject& made) {
                                // The button is put on the window itself. The rays and the card
                                // lying on it are marked NoRaycast, so a tap on them counts as a
                                // tap on the window. The plain `manager` pointer is used only
                                // while building; the listener, which stays, holds a reference it
                                // tests first.
                                made.AddComponent<engine::Button>()->OnClick().AddListener(
                                    [ref = engine::Ref<DailyRewardManager>(manager)] {
                                        if (DailyRewardManager* m = ref.Get()) m->OnExplosionWindowClick();
                                    });
                            })
                            .With({
                                ui::Group("PrizeShowExplosion", glm::vec2(860.0f))
                                    .At(ui::Centre, {0.0f, 0.0f})
                                    .Into(s.prizeShowExplosion)
                                    .With({
                                        ui::Image("Rays", glm::vec2(860.0f), Rgb(0xFFD54A))
                                            .NoRaycast()
                                            .Then([](engine::SceneObject& made) {
                                                auto* rays = made.GetComponent<engine::Image>();
                                                rays->SetShape(engine::ImageShape::Star);
                                            }),
                                        ui::Panel("PrizeCard", {680.0f, 380.0f}).NoRaycast(),
                                        ui::Group("Sparks", glm::vec2(10.0f)).Then([](engine::SceneObject& made) {
                                            // The group has no picture of its own; it only carries
                                            // the burst and marks the point the sparks belong to,
                                            // the middle of the card.
                                            made.AddComponent<UiParticleBurst>(PrizeSparks());
                                        }),
                                    }),
                                ui::Label("YouWon", "You won", 56.0f, style.textDark)
                                    .At(ui::Centre, {0.0f, 115.0f}, {500.0f, 80.0f}),
                                ui::OutlinedLabel("PrizeShowText", "", 96.0f, style.gold)
                                    .AutoSize(48.0f, 96.0f)
                                    .At(ui::Centre, {0.0f, 0.0f}, {620.0f, 130.0f})
                                    .Into(s.prizeShowText),
                                ui::Label("TapToClose", "Tap to close", 36.0f, Rgb(0x8A7563))
                                    .At(ui::Centre, {0.0f, -125.0f}, {440.0f, 60.0f}),
                            }),
                    }),
            }),
    };
    // Here the window's objects come into being and the Into fields of `s` are filled. Configuring
    // the manager any earlier would hand it empty references, and after the move `s` must not be
    // read again.
    ui::Build(scene, &canvas->GetTransform(), window);
    manager->Configure(std::move(s));
    return manager;
}

}  // namespace game
