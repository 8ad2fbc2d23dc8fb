/*
 * Fills the menu's existing shop window with the coin store's widgets and connects them to a
 * CoinStore component. Build first finds the window and its card, then adds the store, describes
 * the widgets as data and lets ui::Build create them. Creating them also fills the Setup fields
 * named by Into, so one Setup gathers the managers and widgets and is given to the store at the
 * end. TipRow and Notice are the two repeated shapes: a line with an icon, and a hidden message
 * over the whole window.
 */
#include "game/scenes/CoinStoreBuilder.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/ads/PavrelAdManager.h"
#include "game/audio/GameAudioManager.h"
#include "game/core/GameIcon.h"
#include "game/menus/CoinStore.h"
#include "game/menus/DailyRewardManager.h"
#include "game/menus/MainMenuHUDManager.h"
#include "game/progression/SaveManager.h"
#include "game/progression/Wallet.h"
#include "game/ui/Widget.h"

namespace game {
namespace {

using engine::Color;
using engine::Icon;
using engine::Rgb;

const Color kText = Rgb(0x4B3526);

// One line of the tips panel, placed y from the panel's top. The text box is 600 wide and centred
// 400 from the row's left edge, so it starts at 100, just clear of the 86 wide icon centred at 50.
// Build spaces the rows 90 apart.
ui::Widget TipRow(const std::string& name, Icon icon, const std::string& text, float y) {
    return ui::Group(name, {760.0f, 100.0f})
        .At(ui::Top, {0.0f, y})
        .With({
            ui::Picture("Icon", icon, 86.0f).At(ui::Left, {50.0f, 0.0f}),
            ui::Text("Text", text, 38.0f, kText)
                .Align(engine::TextAnchor::MiddleLeft)
                .At(ui::Left, {400.0f, 0.0f}, {600.0f, 100.0f}),
        });
}

// A message card on a dark, see-through sheet that stretches over its parent. It starts hidden,
// and since the card is a child of the sheet, showing or hiding the sheet is enough for both. The
// ribbon is added after the contents handed in, so the callers leave it out of their lists.
ui::Widget Notice(const std::string& name, const std::string& title, const Color& ribbon, std::vector<ui::Widget> inside) {
    return ui::Image(name, glm::vec2(0.0f), Rgb(0x140E24, 0.6f))
        .Stretch()
        .Hidden()
        .With({
            ui::Panel(name + "Card", {760.0f, 560.0f})
                .At(ui::Centre, {0.0f, 40.0f})
                .With(std::move(inside))
                .With({
                    ui::Ribbon(title, 500.0f, ribbon),
                }),
        });
}

}  // namespace

CoinStore* CoinStoreBuilder::Build(engine::Scene& scene, Wallet& wallet) {
    engine::SceneObject* window = scene.Find("ShopWindow", true);
    engine::Transform* card = window ? window->GetTransform().Find("Card") : nullptr;
    // A missing window and a missing Card end here alike. Nothing has been added to the scene yet,
    // so a failed build leaves no half-made store behind.
    if (!card) {
        engine::Log::Error("There is no ShopWindow with a Card; the coin store is not built");
        return nullptr;
    }
    const engine::UiStyle& style = engine::DefaultUiStyle();
    // Added before the widgets are described, because their OnClick entries need the store to
    // point at. It gets its Setup only after they are built.
    auto* store = window->AddComponent<CoinStore>();
    CoinStore::Setup s;
    s.wallet = &wallet;
    // These managers are looked up once, here, so they must already be in the scene when Build is
    // called; one created later would not reach the store.
    s.ads = scene.FindObjectOfType<PavrelAdManager>(true);
    s.save = scene.FindObjectOfType<SaveManager>(true);
    s.audio = scene.FindObjectOfType<GameAudioManager>(true);
    s.menu = scene.FindObjectOfType<MainMenuHUDManager>(true);
    s.daily = scene.FindObjectOfType<DailyRewardManager>(true);
    // Only a description so far. Each Into names a Setup field that stays empty until ui::Build
    // makes the widget, so the Setup must stay in place, and not be moved away, until both builds
    // are done.
    const ui::Widget contents[] = {
        ui::Panel("FreeCoinsOffer", {800.0f, 400.0f})
            .At(ui::Top, {0.0f, -335.0f})
            .With({
                ui::Picture("CoinBack", game::GameIcon::Coin, 150.0f).At(ui::TopLeft, {130.0f, -120.0f}),
                ui::Picture("CoinFront", game::GameIcon::Coin, 170.0f).At(ui::TopLeft, {190.0f, -170.0f}),
                ui::Label("FreeCoinsTitle", "Free coins", 56.0f, kText).At(ui::TopRight, {-230.0f, -70.0f}, {420.0f, 80.0f}),
                ui::Text("ShopFreeCoinsAmountText", "25–74 coins", 64.0f, style.gold)
                    .Bold()
                    .Edge(4.0f, Rgb(0x8A5A00))
                    .At(ui::TopRight, {-230.0f, -160.0f}, {420.0f, 90.0f})
                    .Into(s.freeCoinsAmountText),
                ui::Text("ShopFreeCoinsStatusText", "Watch a short video", 34.0f, kText)
                    .At(ui::TopRight, {-230.0f, -235.0f}, {420.0f, 50.0f})
                    .Into(s.freeCoinsStatusText),
                ui::Button("ShopFreeCoinsButton", "Watch", {420.0f, 120.0f}, style.secondary)
                    .At(ui::Bottom, {0.0f, 70.0f})
                    .OnClick(store, &CoinStore::OnFreeCoinsPress)
                    .Into(s.freeCoinsButton)
                    .With({ui::Picture("VideoIcon", Icon::Play, 64.0f).At(ui::Left, {56.0f, 0.0f})}),
            }),
        ui::Button("ShopDailyRewardButton", "Daily spin", {800.0f, 130.0f}, style.accent)
            .At(ui::Top, {0.0f, -630.0f})
            .OnClick(store, &CoinStore::OnDailyRewardPress)
            .Hidden()
            .Into(s.dailyRewardButton)
            .With({ui::Picture("StarIcon", game::GameIcon::Star, 100.0f).At(ui::Left, {80.0f, 0.0f})}),
        ui::Panel("EarnTips", {800.0f, 360.0f})
            .At(ui::Top, {0.0f, -900.0f})
            .With({
                ui::Label("EarnTipsTitle", "More ways to coins", 44.0f, kText).At(ui::Top, {0.0f, -50.0f}, {700.0f, 70.0f}),
                TipRow("TipGoblins", game::GameIcon::Goblin, "Flatten goblins: each one pays", -120.0f),
                TipRow("TipStars", game::GameIcon::Star, "Finish fast: stars add coins", -210.0f),
                TipRow("TipDouble", game::GameIcon::Coin, "Double them with a video", -300.0f),
            }),
        ui::Button("ShopRocksButton", "Spend on rocks", {560.0f, 130.0f}, Rgb(0x8C6CF0))
            .At(ui::Bottom, {0.0f, 110.0f})
            .OnClick(store, &CoinStore::OnRocksPress),
    };
    ui::Build(scene, card, contents);
    // These go under the window and not the card: their sheets stretch to the parent, so under the
    // card they would dim only the card and leave the rest of the window bright.
    const ui::Widget notices[] = {
        Notice("ShopFreeCoinsReward", "Coins!", style.gold,
               {
                   ui::Picture("Coin", game::GameIcon::Coin, 150.0f).At(ui::Top, {-120.0f, -230.0f}),
                   ui::Text("ShopFreeCoinsRewardText", "+0", 90.0f, style.gold)
                       .Bold()
                       .Edge(5.0f, Rgb(0x8A5A00))
                       .At(ui::Top, {80.0f, -230.0f}, {300.0f, 130.0f})
                       .Into(s.rewardCoinText),
                   ui::Button("ShopFreeCoinsRewardCloseButton", "Great!", {360.0f, 130.0f}, style.primary)
                       .At(ui::Bottom, {0.0f, 100.0f})
                       .OnClick(store, &CoinStore::OnCloseRewardWindow),
               })
            .Into(s.rewardWindow),
        Notice("ShopFreeCoinsFailWindow", "No coins", style.danger,
               {
                   ui::Text("Text", "The video stopped before the end,\nso there are no coins this time.", 40.0f, kText)
                       .Wrap()
                       .At(ui::Top, {0.0f, -230.0f}, {680.0f, 160.0f}),
                   ui::Button("ShopFreeCoinsFailCloseButton", "OK", {360.0f, 130.0f}, style.secondary)
                       .At(ui::Bottom, {0.0f, 100.0f})
                       .OnClick(store, &CoinStore::OnCloseFailWindow),
               })
            .Into(s.failWindow),
    };
    ui::Build(scene, &window->GetTransform(), notices);
    // Both builds have run, so the Setup now holds the texts, buttons and windows the store works
    // with, and can be given away.
    store->Configure(std::move(s));
    return store;
}

}  // namespace game
