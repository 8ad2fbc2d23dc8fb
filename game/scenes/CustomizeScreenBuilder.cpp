/*
 * Builds the rock shop inside the menu's customize window: a scrolling grid for the skins and
 * three popups for buying, upgrading and paying with a video. Build creates the ShopManager,
 * completes the Setup its caller began and configures the shop with it last. The grid is left
 * empty here; the shop receives its holder object together with a template, and each run of that
 * template makes one skin cell with its own ShopButton. Widgets are described first and created by
 * ui::Build, which also fills the Setup fields named by Into and runs the Then steps.
 */
#include "game/scenes/CustomizeScreenBuilder.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/audio/GameAudioManager.h"
#include "game/content/RockEffect.h"
#include "game/content/ShopTuning.h"
#include "game/core/GameIcon.h"
#include "game/menus/UiParticleBurst.h"
#include "game/screens/DamagePicture.h"
#include "game/screens/ShopButton.h"
#include "game/screens/ShopManager.h"
#include "game/ui/Widget.h"

namespace game {
namespace {

using engine::Color;
using engine::Icon;
using engine::Rgb;

// Used for the cell and for the inner card of the selected frame. The two must match, or the frame
// would look like a filled card instead of a rim.
const Color kCell = Rgb(0xFFF7EA);
const Color kCellText = Rgb(0x4B3526);

// Three columns take 3 x 250 + 2 x 28 = 806, which fits the 880 wide scroll view. Three rows take
// 3 x 318 + 2 x 34 = 1022 of its 1110 height before padding, so a tenth skin already needs
// scrolling. Change the size, spacing or column count with these sums in mind.
constexpr glm::vec2 kCellSize{250.0f, 318.0f};
constexpr glm::vec2 kCellSpacing{28.0f, 34.0f};
constexpr int kColumns = 3;

// Adds a DamagePicture to the object once the widget is made. It is used for the small mark on a
// cell and the larger one in the buy popup, so both draw damage through the same component.
ui::Widget WithDamagePicture(ui::Widget w) {
    return w.Then([](engine::SceneObject& made) { made.AddComponent<DamagePicture>(); });
}

// The upgrade button's arrow points up.
void TurnIconUp(engine::SceneObject& button) {
    // The icon is found by its name among the button's direct children. If it were renamed or
    // nested deeper, nothing would be turned and the arrow would go on pointing down, with no
    // error.
    for (engine::Transform* child : button.GetTransform().Children()) {
        if (child->GetSceneObject().Name() == "Icon")
            child->SetLocalRotation(engine::Transform::EulerToQuat({0.0f, 0.0f, 180.0f}));
    }
}

// Switched off, a button must read as off, not as a paler go-ahead.
void ClearlyOff(engine::SceneObject& made) {
    // The last colour is the switched-off one: a dark grey at half opacity, far from the light
    // grey before it. The object must carry a Button, since the result of GetComponent is used
    // unchecked; here it is applied to button widgets only.
    made.GetComponent<engine::Button>()->SetColors(
        {Color(1.0f), Color(0.85f, 0.85f, 0.85f, 1.0f), Color(0.3f, 0.3f, 0.3f, 0.5f)});
}

// The look of the burst on a skin cell. It neither starts by itself nor destroys its object
// afterwards: a cell is made long before its skin may be bought, and the Setup keeps pointing at
// the burst after it has played.
UiBurstSettings PurchaseSparks() {
    UiBurstSettings s;
    s.count = 14;
    s.distance = 190.0f;
    s.sparkSize = 40.0f;
    s.lifetime = 0.6f;
    s.colors = {Rgb(0xFFC233), Rgb(0xFFFFFF), Rgb(0xFF9A1F)};
    s.starsAmongDots = true;
    s.playOnStart = false;
    s.destroyWhenDone = false;
    return s;
}

// A dimmed full-screen popup with a card; the card's contents come from `inside`.
ui::Widget Popup(const std::string& name, glm::vec2 cardSize, std::vector<ui::Widget> inside) {
    // The card is a child of the stretched sheet, so the popup is shown and hidden as one object,
    // and Into on the result stores the sheet. It starts hidden. Unlike a cell's parts, the
    // contents are placed against the card's edges, so a new card size moves whatever is anchored
    // to the bottom or the sides.
    return ui::Image(name, glm::vec2(0.0f), Rgb(0x140E24, 0.6f))
        .Stretch()
        .Hidden()
        .With({ui::Panel(name + "Card", cardSize).At(ui::Centre, {0.0f, 40.0f}).With(std::move(inside))});
}

}  // namespace

// Returns a function that makes one skin cell each time it is called. It runs after this method
// has returned, so it captures Refs by value and nothing from this call's stack. The audio manager
// may be null here, as it comes from a plain Get on the caller's Setup.
engine::Template CustomizeScreenBuilder::SkinButtonTemplate(ShopManager& shop, GameAudioManager* audio) {
    return [shopRef = engine::Ref<ShopManager>(&shop), audioRef = engine::Ref<GameAudioManager>(audio)](engine::Scene& scene) -> engine::SceneObject* {
        const engine::UiStyle& style = engine::DefaultUiStyle();
        // Local to each run of the template, so each cell gets a Setup pointing at its own
        // pictures and texts.
        ShopButton::Setup s;
        s.shop = shopRef;
        s.audio = audioRef;
        // Filled by the Then step while ui::Build runs. Capturing it by reference is sound because
        // the build finishes before this function returns.
        engine::Ref<ShopButton> shopButton;
        // The cell is itself the button, and its parts lie on top of it; the pictures and shades
        // are marked NoRaycast so that they do not take the clicks meant for it. The selected
        // frame measures 278 by 346, which leaves a rim of 14 on each side, and its corner radius
        // is larger by the same 14 so that the rim keeps an even width round the corners.
        const ui::Widget cell =
            ui::Button("SkinButton", "", kCellSize, kCell)
                .Then([&shopButton](engine::SceneObject& made) { shopButton = made.AddComponent<ShopButton>(); })
                .Into(s.button)
                .With({
                    // The selected skin's frame: a gold card a little larger than the cell under a
                    // cell-coloured one, so only its rim shows round the cell.
                    ui::Image("SelectedFrame", kCellSize + glm::vec2(28.0f), style.gold)
                        .Corner(style.buttonRadius + 14.0f)
                        .NoRaycast()
                        .Hidden()
                        .Into(s.selectedImage)
                        .With({ui::Image("Inside", kCellSize, kCell).Corner(style.buttonRadius).NoRaycast()}),
                    ui::Image("RockPicture", glm::vec2(190.0f), Color(1.0f))
                        .At(ui::Top, {0.0f, -112.0f})
                        .NoRaycast()
                        .Into(s.buttonImage),
                    WithDamagePicture(ui::Group("DamageIndicator", {78.0f, 52.0f}).At(ui::TopLeft, {54.0f, -38.0f}))
                        .Into(s.damageIndicator),
                    ui::Group("PurchaseBurst", glm::vec2(10.0f))
                        .At(ui::Top, {0.0f, -112.0f})
                        .Then([](engine::SceneObject& made) { made.AddComponent<UiParticleBurst>(PurchaseSparks()); })
                        .Into(s.buyParticles),
                    ui::Picture("PriceCoin", game::GameIcon::Coin, 54.0f).At(ui::Bottom, {-66.0f, 48.0f}).Into(s.priceCoin),
                    ui::Text("PriceText", "0", 44.0f, kCellText)
                        .Bold()
                        .At(ui::Bottom, {0.0f, 48.0f}, {230.0f, 64.0f})
                        .AutoSize(24.0f, 44.0f)
                        .Into(s.priceText),
                    ui::Group("LevelLocked", kCellSize)
                        .Stretch()
                        .Into(s.levelLockedGraphic)
                        .With({
                            ui::Image("Shade", glm::vec2(0.0f), Rgb(0x1B1430, 0.62f))
                                .Stretch()
                                .Corner(style.buttonRadius)
                                .NoRaycast(),
                            ui::Picture("LockIcon", Icon::Lock, 110.0f).At(ui::Top, {0.0f, -100.0f}),
                            ui::Label("LockLevelText", "Unlock at\nlevel 1", 36.0f)
                                .Light()
                                .Align(engine::TextAnchor::MiddleCenter)
                                .At(ui::Bottom, {0.0f, 62.0f}, {240.0f, 100.0f})
                                .Into(s.lockLevelText),
                        }),
                    ui::Image("NewItemMarker", glm::vec2(66.0f), style.danger)
                        .Circle()
                        .Edge(5.0f, Color(1.0f))
                        .NoRaycast()
                        .At(ui::TopRight, {-14.0f, -14.0f})
                        .Hidden()
                        .Into(s.newItemImage)
                        .With({ui::Label("Mark", "!", 44.0f).At(ui::Centre, {0.0f, 0.0f}, glm::vec2(66.0f))}),
                    ui::RoundButton("UpgradeButton", Icon::ArrowDown, style.primary, 88.0f)
                        .At(ui::TopRight, {-20.0f, -20.0f})
                        .Then(TurnIconUp)
                        .Then(ClearlyOff)
                        .Into(s.upgradeButton),
                });
        // Built without a parent, so whoever runs the template has to place the cell. From here on
        // the Setup's fields and the ShopButton are filled.
        engine::SceneObject* root = ui::Build(scene, nullptr, cell);
        ShopButton* button = shopButton.Get();
        // The clicks are added by hand, and not with the widget's OnClick, because the ShopButton
        // did not exist while the widgets were being described. The listener tests its Ref at each
        // click, so with no ShopButton behind it the click does nothing.
        if (engine::Button* skin = s.button.Get())
            skin->OnClick().AddListener([ref = engine::Ref<ShopButton>(button)] {
                if (ref) ref->OnButtonClick();
            });
        // The upgrade button sits on top of the cell but has its own listener: it opens the
        // upgrade popup, while the rest of the cell goes to OnButtonClick.
        if (engine::Button* upgrade = s.upgradeButton.Get())
            upgrade->OnClick().AddListener([ref = engine::Ref<ShopButton>(button)] {
                if (ref) ref->OpenUpgradePopup();
            });
        // Must follow the two listeners above, which read the buttons out of the Setup; after the
        // move it can no longer be relied on.
        button->Configure(std::move(s));
        return root;
    };
}

// The caller passes a Setup that holds the managers, and this method adds the template, the tuning
// values and the widgets. It returns the configured shop, or null with a logged error when the
// window or its Card is missing.
ShopManager* CustomizeScreenBuilder::Build(engine::Scene& scene, ShopManager::Setup managers) {
    engine::SceneObject* window = scene.Find("CustomizeWindow", true);
    engine::Transform* card = window ? window->GetTransform().Find("Card") : nullptr;
    if (!card) {
        engine::Log::Error("There is no CustomizeWindow with a Card; the rock shop is not built");
        return nullptr;
    }
    const engine::UiStyle& style = engine::DefaultUiStyle();
    // Created only after the card was found, so a failed build leaves no ShopManager in the scene.
    // It has to exist before the widgets are described, because the template and the popup buttons
    // point at it.
    auto* shop = scene.CreateObject("ShopManager")->AddComponent<ShopManager>();
    ShopManager::Setup s = std::move(managers);
    // The audio manager is read from the new Setup, since the one passed in has just been moved
    // from.
    s.buttonTemplate = SkinButtonTemplate(*shop, s.audio.Get());
    s.rewardedCoinAmounts = content::RewardedBuyBonus;
    s.tier2UpgradeUnlockLevel = content::Tier2UpgradeUnlockLevel;
    s.tier3UpgradeUnlockLevel = content::Tier3UpgradeUnlockLevel;
    s.rockEffect = content::RockEffect;

    // The grid fills the card's inner area and grows with its rows, so the view scrolls over them all.
    const ui::Widget grid[] = {
        ui::ScrollView("SkinScroll", {880.0f, 1110.0f})
            .At(ui::Top, {0.0f, -120.0f})
            .Pivot(ui::Top)
            .Then([&s](engine::SceneObject& made) {
                // Runs inside ui::Build, when the scroll view and its content object exist. The
                // layout goes on the content and not on the view, because the content is what
                // moves and grows while the view stays 880 by 1110.
                engine::RectTransform* content = made.GetComponent<engine::ScrollRect>()->Content();
                auto* layout = content->GetSceneObject().AddComponent<engine::GridLayoutGroup>();
                layout->SetCellSize(kCellSize);
                layout->SetSpacing(kCellSpacing);
                layout->SetColumnCount(kColumns);
                layout->SetPadding(0.0f, 0.0f, 30.0f, 40.0f);
                // Without this the content would keep its height however many rows it held, and
                // the rows past that height could not be scrolled to.
                layout->SetFitHeight(true);
                content->GetSceneObject().SetName("SkinGrid");
                // The shop receives this object as the holder for its cells. It is written into
                // the Setup captured by reference, so the grid has to be built before the Setup is
                // moved into Configure.
                s.buttonHolder = &content->GetSceneObject();
            }),
    };
    ui::Build(scene, card, grid);

    // The upgrade button is a child of UpgradeElements, so it shows only while that group does.
    // Its centre lies 600 + 35 + 250 = 885 below the card's top, and the Buy button's 980 - 110 =
    // 870, so the two take almost the same place and only one should be visible at a time. The
    // video popups are 860 by 1040 against the buy popup's 780 by 980, which covers it with 40 to
    // spare at each side and 30 above and below.
    const ui::Widget popups[] = {
        Popup("BuyUpgradePopup", {780.0f, 980.0f},
              {
                  // Named after the rock the popup opens for.
                  ui::Ribbon("Rock", 520.0f, Rgb(0x8C6CF0)).Into(s.buyUpgradeTitle),
                  ui::RoundButton("BuyUpgradeCloseButton", Icon::Close, style.danger, 110.0f)
                      .At(ui::TopRight, {-20.0f, -10.0f})
                      .OnClick(shop, &ShopManager::OnCloseUpgradePress)
                      .Cancels(engine::CancelRole::ClosesWindow),
                  ui::Image("BuyUpgradeRock", glm::vec2(330.0f), Color(1.0f))
                      .At(ui::Top, {0.0f, -290.0f})
                      .NoRaycast()
                      .Into(s.buyUpgradeRock),
                  ui::Label("DamageCaption", "Damage", 44.0f, Rgb(0x4B3526))
                      .At(ui::Top, {-100.0f, -520.0f}, {260.0f, 70.0f})
                      .Align(engine::TextAnchor::MiddleRight),
                  WithDamagePicture(ui::Group("BuyUpgradeDamage", {120.0f, 80.0f}).At(ui::Top, {110.0f, -530.0f}))
                      .Into(s.buyUpgradeDamage),
                  // What the damage does on the board, once bought or upgraded.
                  // An upgrade's line says "+1 damage" above it.
                  ui::Text("BuyUpgradeEffect", "Flattens goblins in one roll", 36.0f, Rgb(0x4B3526))
                      .Bold()
                      .Wrap()
                      .Align(engine::TextAnchor::MiddleCenter)
                      .AutoSize(24.0f, 36.0f)
                      .NoRaycast()
                      .At(ui::Top, {0.0f, -612.0f}, {700.0f, 92.0f})
                      .Into(s.buyUpgradeEffect),
                  ui::Group("UpgradeElements", {700.0f, 70.0f})
                      .At(ui::Top, {0.0f, -600.0f})
                      .Hidden()
                      .Into(s.upgradeElements)
                      .With({
                          ui::Button("BuyUpgradeUpgradeConfirmButton", "Upgrade", {420.0f, 140.0f}, style.primary)
                              .At(ui::Bottom, {0.0f, -250.0f})
                              .OnClick(shop, &ShopManager::OnConfirmUpgradePress)
                              .MainAction()
                              .Then(ClearlyOff)
                              .Into(s.buyUpgradeUpgradeConfirmButton),
                      }),
                  // White or red, the price needs a dark ground to read on.
                  ui::Image("PricePill", {360.0f, 110.0f}, Rgb(0x2A1E3A, 0.9f))
                      .Corner(55.0f)
                      .NoRaycast()
                      .At(ui::Bottom, {0.0f, 260.0f})
                      .With({
                          ui::Picture("PriceCoin", game::GameIcon::Coin, 96.0f).At(ui::Left, {40.0f, 0.0f}),
                          ui::Text("BuyUpgradeCoinPrice", "100", 64.0f, Color(1.0f))
                              .Bold()
                              .At(ui::Centre, {40.0f, 0.0f}, {240.0f, 90.0f})
                              .Into(s.buyUpgradeCoinPrice),
                      }),
                  // Why Buy is off while a video would pay the rest and none is ready.
                  ui::Text("BuyUpgradeVideoStatus", "No video right now - back soon", 36.0f, Rgb(0x9A2A20))
                      .Bold()
                      .NoRaycast()
                      .Hidden()
                      .At(ui::Bottom, {0.0f, 370.0f}, {700.0f, 56.0f})
                      .Into(s.buyUpgradeVideoStatus),
                  ui::Button("BuyUpgradeBuyConfirmButton", "Buy", {420.0f, 140.0f}, style.primary)
                      .At(ui::Bottom, {0.0f, 110.0f})
                      .OnClick(shop, &ShopManager::ConfirmBuyButton)
                      .MainAction()
                      .Then(ClearlyOff)
                      .Into(s.buyUpgradeBuyConfirmButton),
              })
            .Into(s.buyUpgradeWindow),
        // Big enough to cover the buy popup it opens over, so one card shows at a time.
        Popup(
            "RewardedBuyWindow", {860.0f, 1040.0f},
            {
                ui::Ribbon("Almost!", 520.0f, style.gold),
                ui::RoundButton("RewardedBuyCloseButton", Icon::Close, style.danger, 110.0f)
                    .At(ui::TopRight, {-20.0f, -10.0f})
                    .OnClick(shop, &ShopManager::OnCloseRewardedWindow)
                    .Cancels(engine::CancelRole::ClosesWindow),
                ui::Picture("RewardedBuyCoins", game::GameIcon::Coin, 180.0f).At(ui::Top, {0.0f, -270.0f}),
                ui::Text("RewardedBuyText", "A few coins short? Watch a video and the rock is yours for all the coins you have.",
                         46.0f, Rgb(0x4B3526))
                    .Wrap()
                    .At(ui::Top, {0.0f, -530.0f}, {700.0f, 260.0f}),
                ui::Button("RewardedBuyButton", "Watch", {440.0f, 150.0f}, style.secondary)
                    .At(ui::Bottom, {0.0f, 130.0f})
                    .OnClick(shop, &ShopManager::OnRewardedBuyPress)
                    .With({ui::Picture("VideoIcon", Icon::Play, 70.0f).At(ui::Left, {60.0f, 0.0f})}),
            })
            .Into(s.rewardedAdWindow),
        Popup("RewardedBuyFailWindow", {860.0f, 1040.0f},
              {
                  ui::Ribbon("No video", 520.0f, style.danger),
                  ui::Text("RewardedBuyFailText", "The video did not finish, so the rock stays in the shop. No coins were taken.",
                           46.0f, Rgb(0x4B3526))
                      .Wrap()
                      .At(ui::Top, {0.0f, -400.0f}, {700.0f, 300.0f}),
                  ui::Button("RewardedBuyFailCloseButton", "OK", {360.0f, 140.0f}, style.primary)
                      .At(ui::Bottom, {0.0f, 110.0f})
                      .OnClick(shop, &ShopManager::OnCloseRewardedFailWindow),
              })
            .Into(s.rewardedFailWindow),
    };
    // The parent is the window and not the card, so that the dimming sheets cover the whole
    // window. The popups also stay out of the scrolling grid, which is built under the card.
    ui::Build(scene, &window->GetTransform(), popups);
    // The last step: by now the grid holder, the popups and their texts and buttons have been
    // written into the Setup. A widget added later with Into would have to be built before this
    // line to reach the shop.
    shop->Configure(std::move(s));
    return shop;
}

}  // namespace game
