// The rock shop as a player meets it: the Rocks screen's buttons, the buy and upgrade popup, the
// rewarded purchase, new-item badges, unlocks on a level-up, and saved lists that come back damaged.

#include <string>
#include <vector>

#include "MenuFixture.h"
#include "engine/ads/AdNetwork.h"
#include "engine/ads/AdPlayback.h"
#include "engine/ads/AdReadiness.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/content/EnemyTemplates.h"
#include "game/content/ShopTuning.h"
#include "game/content/SkinCatalogue.h"
#include "game/control/GameManager.h"
#include "game/core/EventManager.h"
#include "game/core/Events.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyManager.h"
#include "game/presentation/LevelGraphicsManager.h"
#include "game/progression/ExpManager.h"
#include "game/progression/RockCollection.h"
#include "game/progression/SaveManager.h"
#include "game/progression/SkinManager.h"
#include "game/screens/ShopButton.h"
#include "game/screens/ShopManager.h"

namespace game::test {
namespace {

// Catalogue facts the cases lean on: skin 1 is a damage-1 rock for 100 coins unlocking at player
// level 2, skin 4 the first damage-2 rock, 500 coins at level 6.
constexpr int kCheapSkin = 1;
constexpr int kStrongSkin = 4;

class Shop : public MenuFixture {
protected:
    void OpenRocks() { Tap("CustomizeButton"); }
    std::string Label(const std::string& name) {
        engine::Text* text = Find<engine::Text>(name);
        return text ? text->GetText() : "<none>";
    }
    std::string PriceOf(int skin) {
        engine::SceneObject* button = engine::FindObject("SkinButton" + std::to_string(skin), true);
        engine::Transform* price = button ? button->GetTransform().Find("PriceText") : nullptr;
        return price ? price->GetSceneObject().GetComponent<engine::Text>()->GetText() : "<none>";
    }
    // Uses ActiveInHierarchy, so the answer is true only while the frame and everything above it
    // are active. A case has to open the Rocks screen before it can expect a rock to be shown as
    // selected.
    bool Selected(int skin) {
        engine::SceneObject* button = engine::FindObject("SkinButton" + std::to_string(skin), true);
        engine::Transform* frame = button ? button->GetTransform().Find("SelectedFrame") : nullptr;
        return frame && frame->GetSceneObject().ActiveInHierarchy();
    }
    // Reads ActiveSelf where Selected reads ActiveInHierarchy, so the marker's own state can be
    // checked with the Rocks screen closed. The level-up case depends on that: it asks for the
    // marker after the window has been left.
    bool Marked(int skin) {
        engine::SceneObject* button = engine::FindObject("SkinButton" + std::to_string(skin), true);
        engine::Transform* marker = button ? button->GetTransform().Find("NewItemMarker") : nullptr;
        return marker && marker->GetSceneObject().ActiveSelf();
    }
    std::string PopupTitle() {
        engine::SceneObject* popup = engine::FindObject("BuyUpgradePopup", true);
        engine::Transform* title = popup ? popup->GetTransform().Find("BuyUpgradePopupCard") : nullptr;
        for (const char* step : {"Ribbon", "Title"}) title = title ? title->Find(step) : nullptr;
        return title ? title->GetSceneObject().GetComponent<engine::Text>()->GetText() : "<none>";
    }
    // The small upgrade badge shows only while an upgrade is on sale.
    bool UpgradeBadgeShown(int skin) { return Shown("SkinUpgradeButton" + std::to_string(skin)); }
    int Coins() { return SaveManager::Instance->GetCoinAmount(); }
    ShopManager& TheShop() { return *ShopManager::Instance; }
    // The coin counters the player sees: the menu's pill and the level HUD's.
    std::vector<std::string> CoinCounters() { return {Label("MainCoinCounterText"), Label("CoinCounterText")}; }
};

TEST_F(Shop, AFreshInstallOwnsAndSelectsTheDefaultRockAndCallsEveryOtherNew) {
    Load();
    ASSERT_NE(ShopManager::Instance, nullptr);
    const int count = SkinManager::Instance()->GetSkinCount();
    ASSERT_GE(count, 12);
    // Both lists are built at the catalogue's full length, so the comparison also catches a saved
    // list that is too short or too long. Only entry 0 differs: the default rock is owned and not
    // new.
    std::vector<bool> owned(static_cast<size_t>(count), false), fresh(static_cast<size_t>(count), true);
    owned[0] = true;
    fresh[0] = false;
    EXPECT_EQ(SaveManager::Instance->GetSkinBoughtStatus(), owned);
    EXPECT_EQ(SaveManager::Instance->GetSkinNewStatus(), fresh);
    EXPECT_EQ(SaveManager::Instance->GetCurrentSkin(), 0);
    EXPECT_EQ(SkinManager::Instance()->GetPlayerDamage(), 1);
    OpenRocks();
    EXPECT_TRUE(Selected(0));
    EXPECT_EQ(PriceOf(0), "In use");
    // The saved flag and the marker are different things: skin 1 is flagged new in the list above,
    // but its marker stays off until the player's level unlocks it.
    EXPECT_FALSE(Marked(kCheapSkin)) << "still locked at player level 1";
    EXPECT_FALSE(Shown("CustomizeButtonNewItemIndicator")) << "no unlocked rock is new yet";
}

struct BadgeCase {
    const char* name;
    int playerLevel;
    bool badge;
};

class ShopBadge : public Shop, public ::testing::WithParamInterface<BadgeCase> {};

// Level 1 unlocks no rock for sale, and level 2 unlocks just skin 1. The second case therefore has
// exactly one rock that can light the badges, and looking at that one must put them out again.
TEST_P(ShopBadge, OnlyUnlockedNewRocksLightTheBadgesUntilTheirPopupIsOpened) {
    store.SetInt("XPLevel", GetParam().playerLevel);
    Load();
    EXPECT_EQ(TheShop().HasNewItems(), GetParam().badge);
    EXPECT_EQ(Shown("CustomizeButtonNewItemIndicator"), GetParam().badge);
    engine::SceneObject* hudBadge = engine::FindObject("CustomizeNewItemIndicator", true);
    ASSERT_NE(hudBadge, nullptr);
    EXPECT_EQ(hudBadge->ActiveSelf(), GetParam().badge) << "the level HUD's badge follows the same rule";
    // With no badge lit there is no marker to clear, so the first case ends here.
    if (!GetParam().badge) return;
    OpenRocks();
    EXPECT_TRUE(Marked(kCheapSkin));
    // Opening the popup is enough to clear the marker; nothing is bought. The saved flag has to
    // change together with it, or the marker would be back after a restart.
    Tap("SkinButton" + std::to_string(kCheapSkin));
    EXPECT_FALSE(Marked(kCheapSkin));
    EXPECT_FALSE(SaveManager::Instance->GetSkinNewStatus()->at(kCheapSkin));
    EXPECT_FALSE(Shown("CustomizeButtonNewItemIndicator")) << "the only unlocked new rock has been looked at";
}

INSTANTIATE_TEST_SUITE_P(Menu, ShopBadge,
                         ::testing::Values(BadgeCase{"NothingUnlockedYet", 1, false}, BadgeCase{"OneRockUnlocked", 2, true}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(Shop, TheGridScrollsFromTheFirstRockToTheLast) {
    Load();
    OpenRocks();
    // The rectangles below are in screen space, so they mean something only once the window has
    // stopped growing.
    Seconds(1.0f);  // the window has grown in
    auto* scroll = Find<engine::ScrollRect>("SkinScroll");
    ASSERT_NE(scroll, nullptr);
    const engine::Rect view = scroll->Viewport()->ScreenRect();
    const std::string last = "SkinButton" + std::to_string(SkinManager::Instance()->GetSkinCount() - 1);
    // Compares centres and not whole cards, so a card cut by the edge of the view counts as
    // visible as long as its middle is inside.
    const auto centre = [this](const std::string& name) { return Find<engine::RectTransform>(name)->ScreenRect().Center(); };
    EXPECT_TRUE(view.Contains(centre("SkinButton0")));
    EXPECT_FALSE(view.Contains(centre(last))) << "sixteen rocks do not fit in one view";
    // Normalized position 0 is the bottom of the list. The frames after it let the new scroll
    // position reach the cards before their rectangles are read again.
    scroll->SetVerticalNormalizedPosition(0.0f);
    Frames(2);

    EXPECT_TRUE(view.Contains(centre(last)));
    EXPECT_FALSE(view.Contains(centre("SkinButton0")));
}

TEST_F(Shop, BuyingWithEnoughCoinsPaysThePriceSelectsTheRockAndSurvivesARestart) {
    // Level 6 is the first at which the strong rock can be tapped, and 650 coins cover its price
    // of 500 with 150 left over, so neither the lock nor the video offer comes into play.
    store.SetInt("XPLevel", 6);
    store.SetInt("Coin", 650);
    Load();
    OpenRocks();
    Tap("SkinButton" + std::to_string(kStrongSkin));
    ASSERT_TRUE(Shown("BuyUpgradePopup"));
    EXPECT_EQ(Label("BuyUpgradeCoinPrice"), "500");
    EXPECT_EQ(PopupTitle(), SkinManager::Instance()->GetSkinName(kStrongSkin)) << "the popup names the rock";
    EXPECT_EQ(Label("BuyUpgradeEffect"), "Flattens shield goblins in one roll");
    Tap("BuyUpgradeBuyConfirmButton");
    EXPECT_FALSE(Shown("BuyUpgradePopup"));
    EXPECT_EQ(Coins(), 150);
    // The balance is held by the save and by GameManager and is drawn by two counters. All of them
    // must show 650 - 500 = 150; one that missed the payment would show the player coins already
    // spent.
    EXPECT_EQ(GameManager::Instance->CurrentCoinAmount(), 150) << "the controller applied the payment";
    EXPECT_EQ(CoinCounters(), (std::vector<std::string>{"150", "150"}));
    EXPECT_TRUE(Selected(kStrongSkin));
    EXPECT_FALSE(Selected(0));
    EXPECT_EQ(PriceOf(kStrongSkin), "In use");
    EXPECT_EQ(PriceOf(0), "Owned") << "the rock put away";
    EXPECT_EQ(SkinManager::Instance()->GetPlayerDamage(), 2);

    // After the restart the rock in use, its ownership and the player's damage can only come from
    // what the purchase saved.
    Restart();
    EXPECT_EQ(SaveManager::Instance->GetCurrentSkin(), kStrongSkin);
    EXPECT_TRUE(TheShop().IsBought(kStrongSkin));
    EXPECT_EQ(SkinManager::Instance()->GetPlayerDamage(), 2);
    // The rock in play is the bought one, and a shield goblin (two hit points) falls to one roll.
    Tap("PlayButton");
    engine::SceneObject* rock = LevelGraphicsManager::Instance->PlayerBall();
    ASSERT_NE(rock, nullptr);
    EXPECT_EQ(
        rock->GetTransform().Find("RockBody")->GetSceneObject().GetComponent<engine::MeshRenderer>()->SharedMaterial()->Name(),
        "IronRock");
    // The goblin is made from its template straight into the running scene, so the case does not
    // need a level that contains one. It is registered with EnemyManager before the manager is
    // asked about it.
    engine::SceneObject* shield = engine.Scenes().ActiveScene().Instantiate(content::ShieldGoblin().build);
    Enemy* script = shield->GetComponent<Enemy>();
    ASSERT_NE(script, nullptr);
    EXPECT_EQ(script->CurrentHP(), 2);
    EnemyManager::Instance()->AddEnemy(shield, script);
    // Damage 2 against 2 hit points: the roll flattens when damage just equals the hit points
    // left. The default rock's damage of 1 would fall short.
    EXPECT_TRUE(EnemyManager::Instance()->CanFlattenEnemy(shield));
}

// The popup shows what the purchase charges, whatever the catalogue asks; an upgrade's price alike.
TEST_F(Shop, ACataloguePriceIsWhatThePopupAndTheRockShowAndWhatThePurchaseCharges) {
    std::vector<PlayerSkin> catalogue = content::SkinCatalogue();
    // This is a reference to the very entry that the next line replaces. That works because the
    // new PlayerSkin is built completely from the old values before it is assigned; from then on
    // the reference shows the new price.
    const PlayerSkin& cheap = catalogue[kCheapSkin];
    catalogue[kCheapSkin] = PlayerSkin(cheap.RockObject(), cheap.Damage(), 130, cheap.UnlockAtLevel(), cheap.ButtonSprite());
    // The fixture has already registered a scene with the standard catalogue. It is unloaded and
    // registered again, and as the new config replaces the old one whole, the levels folder has to
    // be given again too.
    engine.UnloadScenes();
    GameSceneConfig config;
    config.levelsFolder = folder;
    config.skinCatalogue = catalogue;
    config.upgradePrices = {120, 1000};
    GameSceneBuilder::Register(engine.Scenes(), config);
    // This level does two jobs: it is high enough for the cheap rock to be unlocked, and it puts
    // the first upgrade on sale, so purchase and upgrade can follow each other without a restart.
    store.SetInt("XPLevel", content::Tier2UpgradeUnlockLevel);
    store.SetInt("Coin", 300);
    Load();
    OpenRocks();
    EXPECT_EQ(PriceOf(kCheapSkin), "130");
    Tap("SkinButton" + std::to_string(kCheapSkin));
    EXPECT_EQ(Label("BuyUpgradeCoinPrice"), "130");
    Tap("BuyUpgradeBuyConfirmButton");
    EXPECT_TRUE(TheShop().IsBought(kCheapSkin));
    // 300 - 130 = 170. The ordinary price of 100 would leave 200, so a charge taken from the
    // standard catalogue would show here.
    EXPECT_EQ(Coins(), 170);

    Tap("SkinUpgradeButton" + std::to_string(kCheapSkin));
    // The first of the two configured prices belongs to the first upgrade. It takes the balance
    // from 170 to 50 and the rock from damage 1 to 2.
    EXPECT_EQ(Label("BuyUpgradeCoinPrice"), "120");
    Tap("BuyUpgradeUpgradeConfirmButton");
    EXPECT_EQ(SkinManager::Instance()->GetSkinDamage(kCheapSkin), 2);
    EXPECT_EQ(Coins(), 50);
}

TEST_F(Shop, ARockBoughtOverALevelIsPaidFromTheBalanceAndRollsAtOnce) {
    store.SetInt("XPLevel", 2);
    store.SetInt("Coin", 300);
    Load();
    Tap("PlayButton");
    // Lets the level's start run out, with half a second to spare, so that the shop is opened over
    // a level already in play.
    Seconds(Constants::LevelStartTime + 0.5f);
    Tap("CustomizeButton");
    EXPECT_FALSE(Shown("MenuBars")) << "the HUD's bar already shows the coins";
    EXPECT_FALSE(Shown("CloseShopsButton")) << "the window's own close button is the only one";
    Tap("SkinButton" + std::to_string(kCheapSkin));
    Tap("BuyUpgradeBuyConfirmButton");
    EXPECT_EQ(Coins(), 200);
    EXPECT_EQ(Label("CoinCounterText"), "200");
    // The price comes from the saved balance, 300 - 100 = 200. The coins collected in this level
    // are counted apart and must not be touched by a purchase.
    EXPECT_EQ(GameManager::Instance->LevelCoinAmount(), 0);
    // The ball is looked up after the purchase and without leaving the level, so its material
    // shows whether the new rock was put on the board at once.
    engine::SceneObject* rock = LevelGraphicsManager::Instance->PlayerBall();
    ASSERT_NE(rock, nullptr);
    EXPECT_EQ(
        rock->GetTransform().Find("RockBody")->GetSceneObject().GetComponent<engine::MeshRenderer>()->SharedMaterial()->Name(),
        "SandstoneRock")
        << "the rock on the board looks like the one that now deals its damage";
    Tap("CustomizeCloseButton");
}

TEST_F(Shop, ARockWonIsOwnedAndSavedWithoutCoinsOrAChangeOfRock) {
    store.SetInt("Coin", 40);
    Load();
    RockCollection* rocks = Find<RockCollection>("RockCollection");
    ASSERT_NE(rocks, nullptr);
    // Grant reports whether the rock was newly given. The second call finds it owned and returns
    // false, which lets a caller give something else instead. With 40 coins against a price of
    // 500, a charge by mistake could not go unseen.
    EXPECT_TRUE(rocks->Grant(kStrongSkin));
    EXPECT_FALSE(rocks->Grant(kStrongSkin)) << "owned already";
    EXPECT_TRUE(SaveManager::Instance->GetSkinBoughtStatus()->at(kStrongSkin));
    EXPECT_EQ(Coins(), 40);
    EXPECT_EQ(SaveManager::Instance->GetCurrentSkin(), 0);
    OpenRocks();
    EXPECT_EQ(PriceOf(kStrongSkin), "Owned");
}

TEST_F(Shop, ARockWonBeforeItsUnlockLevelIsThePlayersToChoose) {
    Load();  // player level 1; the strong rock unlocks at 6
    OpenRocks();
    const std::string card = "SkinButton" + std::to_string(kStrongSkin);
    // Asserted first so that the change below can be put down to the grant: the player's level
    // stays at 1 throughout, and level 6 would be needed to unlock the card.
    ASSERT_FALSE(ButtonNamed(card)->Interactable());
    // The Rocks screen is already open when the rock is given, so the card has to refresh itself
    // without being opened again.
    ASSERT_TRUE(Find<RockCollection>("RockCollection")->Grant(kStrongSkin));  // as the roulette's prize gives it
    EXPECT_TRUE(ButtonNamed(card)->Interactable());
    engine::Transform* lock = engine::FindObject(card, true)->GetTransform().FindDeep("LevelLocked");
    ASSERT_NE(lock, nullptr);
    EXPECT_FALSE(lock->GetSceneObject().ActiveSelf()) << "no \"Unlock at level\" on a rock owned";
    Tap(card);
    EXPECT_FALSE(Shown("BuyUpgradePopup"));
    EXPECT_TRUE(Selected(kStrongSkin));
    EXPECT_EQ(SaveManager::Instance->GetCurrentSkin(), kStrongSkin);
    EXPECT_EQ(SkinManager::Instance()->GetPlayerDamage(), 2);

    // The player's level is still 1 after the restart, so saved ownership alone must keep the card
    // open to taps.
    Restart();  // and so it stays
    OpenRocks();
    EXPECT_TRUE(ButtonNamed(card)->Interactable());
    EXPECT_TRUE(Selected(kStrongSkin));
}

TEST_F(Shop, TappingTheSelectedRockDoesNothingAndAnotherOwnedRockIsSelectedAtOnce) {
    store.SetInt("XPLevel", 2);
    // The list is shorter than the catalogue on purpose; the entries it leaves out count as not
    // owned.
    store.SetString("BoughtSkinStatus", "[true,true]");
    Load();
    OpenRocks();
    // Choosing rock 0 again would leave the same rock selected, so the state could not tell a tap
    // that was ignored from one that was carried out. The log line can, and the capture starts
    // after loading so that only the taps are heard.
    engine::LogCapture log;
    Tap("SkinButton0");
    EXPECT_FALSE(Shown("BuyUpgradePopup"));
    EXPECT_FALSE(log.Contains("Changed skin to number")) << "the selected rock's button is inactive";
    Tap("SkinButton" + std::to_string(kCheapSkin));
    EXPECT_FALSE(Shown("BuyUpgradePopup")) << "an owned rock is selected, not sold again";
    EXPECT_TRUE(Selected(kCheapSkin));
    EXPECT_FALSE(Selected(0));
    EXPECT_EQ(SaveManager::Instance->GetCurrentSkin(), kCheapSkin);
}

struct RewardedCase {
    const char* name;
    bool watchedToTheEnd;
};

class ShopRewarded : public Shop, public ::testing::WithParamInterface<RewardedCase> {};

// The price is 100 and the balance 80, so 20 coins are missing, which is within the bonus of 50.
// Buy then leads to the video offer in place of an immediate payment, and only a video watched to
// its end completes the purchase.
TEST_P(ShopRewarded, EightyCoinsBuyAHundredCoinRockForAVideo) {
    store.SetInt("XPLevel", 2);
    store.SetInt("Coin", 80);
    Load();
    OpenRocks();
    Tap("SkinButton" + std::to_string(kCheapSkin));
    EXPECT_EQ(Label("BuyUpgradeCoinPrice"), "100");
    EXPECT_EQ(Find<engine::Text>("BuyUpgradeCoinPrice")->GetColor(), engine::Color(1.0f)) << "white: within the bonus of 50";
    ASSERT_TRUE(ButtonNamed("BuyUpgradeBuyConfirmButton")->Interactable());
    Tap("BuyUpgradeBuyConfirmButton");
    ASSERT_TRUE(Shown("RewardedBuyWindow"));
    EXPECT_EQ(Coins(), 80) << "nothing is paid before the video";
    Tap("RewardedBuyButton");
    if (GetParam().watchedToTheEnd) {
        Seconds(engine::AdPlayback::RewardedLength + 0.5f);
        // The balance ends at 0 and not at 80 + 50 - 100 = 30: the video covers the missing 20
        // coins, and the rest of the bonus is not paid out.
        EXPECT_EQ(Coins(), 0);
        EXPECT_EQ(GameManager::Instance->CurrentCoinAmount(), 0);
        EXPECT_EQ(CoinCounters(), (std::vector<std::string>{"0", "0"}));
        EXPECT_TRUE(TheShop().IsBought(kCheapSkin));
        EXPECT_TRUE(Selected(kCheapSkin));
        EXPECT_EQ(SaveManager::Instance->GetCurrentSkin(), kCheapSkin);
        EXPECT_FALSE(Shown("RewardedBuyWindow"));
        EXPECT_FALSE(Shown("BuyUpgradePopup"));
    } else {
        // Closes the ad after one second, before the reward is earned. The failure window must
        // then replace the offer, with the coins and the rock's ownership as they were.
        Seconds(1.0f);
        ASSERT_TRUE(ads.CloseOverlay());
        Frames(2);
        EXPECT_TRUE(Shown("RewardedBuyFailWindow"));
        EXPECT_FALSE(Shown("RewardedBuyWindow"));
        EXPECT_EQ(Coins(), 80);
        EXPECT_FALSE(TheShop().IsBought(kCheapSkin));
        Tap("RewardedBuyFailCloseButton");
        EXPECT_FALSE(Shown("RewardedBuyFailWindow"));
    }
}

INSTANTIATE_TEST_SUITE_P(Menu, ShopRewarded, ::testing::Values(RewardedCase{"Watched", true}, RewardedCase{"ClosedEarly", false}),
                         [](const auto& p) { return std::string(p.param.name); });

// Within the bonus a video pays the rest: while none is ready, Buy is off and says why, and it comes
// on by itself once one is.
TEST_F(Shop, AShortfallWithinTheBonusWaitsForAVideoAndSaysSo) {
    // No network may have a video, since a single ready one would be enough to turn Buy on.
    for (const engine::AdNetwork n : engine::AllAdNetworks) ads.SetReadiness(n, engine::AdReadiness::Never());
    store.SetInt("XPLevel", 2);
    store.SetInt("Coin", 80);
    Load();
    OpenRocks();
    Tap("SkinButton" + std::to_string(kCheapSkin));
    EXPECT_FALSE(ButtonNamed("BuyUpgradeBuyConfirmButton")->Interactable());
    EXPECT_TRUE(Shown("BuyUpgradeVideoStatus"));
    EXPECT_EQ(Label("BuyUpgradeVideoStatus"), "No video right now - back soon");

    for (const engine::AdNetwork n : engine::AllAdNetworks) ads.SetReadiness(n, engine::AdReadiness::Ready());
    // Nothing is tapped and the popup is not opened again in this time, so it has to notice by
    // itself that videos are ready.
    Seconds(3.5f);
    EXPECT_TRUE(ButtonNamed("BuyUpgradeBuyConfirmButton")->Interactable());
    EXPECT_FALSE(Shown("BuyUpgradeVideoStatus"));
    Tap("BuyUpgradeBuyConfirmButton");
    EXPECT_TRUE(Shown("RewardedBuyWindow"));
    EXPECT_EQ(Coins(), 80);
}

TEST_F(Shop, AShortfallAboveTheBonusShowsARedPriceAndBuysNothing) {
    store.SetInt("XPLevel", 6);
    store.SetInt("Coin", 80);
    Load();
    OpenRocks();
    Tap("SkinButton" + std::to_string(kStrongSkin));
    EXPECT_EQ(Label("BuyUpgradeCoinPrice"), "500");
    // 500 - 80 = 420 coins are missing, far above the bonus of 50, so a video could not close the
    // gap. The case asks only that the price is no longer white.
    EXPECT_NE(Find<engine::Text>("BuyUpgradeCoinPrice")->GetColor(), engine::Color(1.0f));
    EXPECT_FALSE(ButtonNamed("BuyUpgradeBuyConfirmButton")->Interactable());
    engine::LogCapture log;
    // The button takes no taps, so the purchase is called directly: TryBuySkin has to refuse on
    // its own and not rely on the button's state.
    TheShop().TryBuySkin(kStrongSkin);
    EXPECT_EQ(log.Count("Not enough coins for rewarded ad."), 1);
    EXPECT_EQ(Coins(), 80);
    EXPECT_FALSE(TheShop().IsBought(kStrongSkin));
    EXPECT_TRUE(Shown("BuyUpgradePopup")) << "the popup stays open";
    EXPECT_FALSE(Shown("RewardedBuyWindow"));
}

TEST_F(Shop, UpgradesWaitForTheirPlayerLevelAndAddOneDamage) {
    store.SetInt("XPLevel", 7);
    store.SetInt("Coin", 1200);
    store.SetString("BoughtSkinStatus", "[true,true]");
    // Owning two rocks with one of them in use lets the case compare their labels: the one put
    // away may change to "Upgrade", while the one in use keeps "In use" and offers its upgrade
    // through the badge alone.
    store.SetInt("CurrentSkin", kCheapSkin);
    Load();
    OpenRocks();
    EXPECT_EQ(PriceOf(kCheapSkin), "In use");
    EXPECT_EQ(PriceOf(0), "Owned");
    EXPECT_FALSE(UpgradeBadgeShown(kCheapSkin)) << "level 7 is below the tier";
    EXPECT_FALSE(UpgradeBadgeShown(0));

    // Level 8 is the first at which the upgrade is sold, so together with the checks at level 7
    // this pins both sides of the limit.
    store.SetInt("XPLevel", 8);
    Restart();
    OpenRocks();
    EXPECT_EQ(PriceOf(kCheapSkin), "In use") << "the badge, not the label, offers the upgrade of the rock in use";
    EXPECT_EQ(PriceOf(0), "Upgrade");
    EXPECT_TRUE(UpgradeBadgeShown(0));
    ASSERT_TRUE(UpgradeBadgeShown(kCheapSkin));
    Tap("SkinUpgradeButton" + std::to_string(kCheapSkin));
    EXPECT_EQ(Label("BuyUpgradeCoinPrice"), "500");
    EXPECT_EQ(PopupTitle(), SkinManager::Instance()->GetSkinName(kCheapSkin));
    EXPECT_NE(Label("BuyUpgradeEffect").find("Flattens shield goblins in one roll"), std::string::npos)
        << "what damage 2 will flatten: " << Label("BuyUpgradeEffect");
    Tap("BuyUpgradeUpgradeConfirmButton");
    // 1200 - 500 = 700. The rock goes from damage 1 to 2, and since it is the one in use, the
    // player's damage must follow without the rock being selected again.
    EXPECT_EQ(Coins(), 700);
    EXPECT_EQ(SkinManager::Instance()->GetSkinDamage(kCheapSkin), 2);
    EXPECT_EQ(SkinManager::Instance()->GetPlayerDamage(), 2) << "the rock in use is stronger at once";
    EXPECT_FALSE(UpgradeBadgeShown(kCheapSkin)) << "damage 2 upgrades only from level 16";
    // The saved list holds the number of upgrades bought for each rock and not its damage: 1 here,
    // on top of the catalogue's damage of 1, gives 2.
    EXPECT_EQ(SaveManager::Instance->GetSkinUpgrades()->at(kCheapSkin), 1);
}

TEST_F(Shop, ALevelUpUnlocksARockButtonAtOnceWithItsMarker) {
    store.SetInt("XPLevel", 5);
    // One point short of the next level, so that finishing a single level is enough to reach level
    // 6.
    store.SetInt("XPAmount", ExpManager::CalculateXPFromLevel(5) - 1);
    // The rock starts at (1, 0); Up, then Right paints every cell.
    std::ofstream(folder / "1.txt", std::ios::binary) << "1111\n1000\n";
    Load();
    OpenRocks();
    // The pointer is kept and read again after the level has been played. The lock must come off
    // this same button, with no reload of the scene in between.
    engine::Button* strong = ButtonNamed("SkinButton" + std::to_string(kStrongSkin));
    ASSERT_NE(strong, nullptr);
    EXPECT_FALSE(strong->Interactable());
    Tap("CustomizeCloseButton");
    Seconds(1.0f);
    // Play the level to its end: the last point of experience lifts the player to level 6.
    Tap("PlayButton");
    Seconds(Constants::LevelStartTime + 0.5f);
    // Up paints the single open cell above the start and Right the rest of the top row, which
    // fills the board. Each roll gets a second to finish before the next swipe.
    for (const Direction d : {Direction::Up, Direction::Right}) {
        EventManager::TriggerEvent(events::Swiped, EventArgs{}.Set(keys::SwipeDir, d));
        Seconds(1.0f);
    }
    // Leaves time for the end of the level to award its experience. The level is then asserted,
    // because the checks on the button mean nothing if the level-up never came.
    Seconds(3.0f);
    ASSERT_EQ(ExpManager::Instance()->CurrentXPLevel(), 6);
    EXPECT_TRUE(strong->Interactable());
    EXPECT_TRUE(Marked(kStrongSkin));
    EXPECT_TRUE(TheShop().HasNewItems());
}

struct RepairCase {
    const char* name;
    const char* bought;
    int currentSkin;
    std::vector<bool> ownedAfter;  // the first entries; the rest are false
};

class ShopRepair : public Shop, public ::testing::WithParamInterface<RepairCase> {};

// Entries that can be read are kept as they are, and one that cannot is taken as not owned. The
// rock in use and the default rock are exceptions and count as owned whatever the list says, so
// the player never stands with a rock that is not his.
TEST_P(ShopRepair, ADamagedOrShortListKeepsWhatCanBeReadAndIsSavedWhole) {
    const RepairCase& c = GetParam();
    store.SetString("BoughtSkinStatus", c.bought);
    store.SetInt("CurrentSkin", c.currentSkin);
    store.SetInt("XPLevel", 9);
    Load();
    const int count = SkinManager::Instance()->GetSkinCount();
    std::vector<bool> expected(static_cast<size_t>(count), false);
    // The list must come back at full catalogue length, so the expected entries are laid over a
    // row of false.
    for (size_t i = 0; i < c.ownedAfter.size(); ++i) expected[i] = c.ownedAfter[i];
    EXPECT_EQ(SaveManager::Instance->GetSkinBoughtStatus(), expected);
    EXPECT_EQ(SaveManager::Instance->GetCurrentSkin(), c.currentSkin) << "the rock in use stays in use";
}

// "CutOff" keeps its four whole entries and drops the broken "tr". In "BadEntryOfTheRockInUse"
// entry 2 is a string, yet it becomes true because skin 2 is in use; in "BadEntryElsewhere" the
// number 7 is no bool and becomes false. "DefaultRockLost" says false for entry 0 and gets true
// back.
INSTANTIATE_TEST_SUITE_P(
    Menu, ShopRepair,
    ::testing::Values(RepairCase{"Shorter", "[true,false,true]", 2, {true, false, true}},
                      RepairCase{"CutOff", "[true,true,false,true,tr", 3, {true, true, false, true}},
                      RepairCase{"BadEntryOfTheRockInUse", "[true,false,\"x\",true,false]", 2, {true, false, true, true}},
                      RepairCase{"BadEntryElsewhere", "[true,7,false,false,true]", 4, {true, false, false, false, true}},
                      RepairCase{"DefaultRockLost", "[false,true]", 1, {true, true}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(Shop, DamagedNewAndUpgradeListsAreRepairedAndTheOriginalsKept) {
    // Two whole entries and a broken third. Entry 2 belongs to an owned rock and is repaired to
    // not new; entry 3 is gone altogether, and as that rock is not owned, it counts as new.
    store.SetString("NewSkinStatus", "[false,false,tr");
    store.SetString("SkinUpgrades", "[0,2,x]");
    store.SetString("BoughtSkinStatus", "[true,true,true]");
    Load();
    const std::vector<bool> fresh = *SaveManager::Instance->GetSkinNewStatus();
    EXPECT_FALSE(fresh[0]);
    EXPECT_FALSE(fresh[1]);
    EXPECT_FALSE(fresh[2]) << "an unreadable entry of an owned rock is not new";
    EXPECT_TRUE(fresh[3]);
    // The readable 2 survives although the list as a whole is not valid JSON, and the entry that
    // cannot be read falls back to no upgrades.
    EXPECT_EQ(SkinManager::Instance()->GetSkinUpgrade(1), 2);
    EXPECT_EQ(SkinManager::Instance()->GetSkinUpgrade(2), 0);
    // The damaged text is kept word for word under a key of its own, so the repair does not
    // destroy the only copy of what was saved.
    EXPECT_EQ(store.GetString("NewSkinStatus.backup-1"), "[false,false,tr");
    EXPECT_EQ(store.GetString("SkinUpgrades.backup-1"), "[0,2,x]");
}

struct CoinStoreCase {
    const char* name;
    bool videoReady;
};

class ShopWindow : public Shop, public ::testing::WithParamInterface<CoinStoreCase> {};

TEST_P(ShopWindow, OpensWithAFreeCoinsOfferThatPaysForAVideoOrSaysWhyNot) {
    if (!GetParam().videoReady) {
        // Set before loading, so the shop has no video to offer from its first frame.
        for (const engine::AdNetwork n : engine::AllAdNetworks) ads.SetReadiness(n, engine::AdReadiness::Never());
    }
    store.SetInt("Coin", 10);
    Load();
    Tap("ShopButton");
    ASSERT_TRUE(Shown("FreeCoinsOffer"));
    EXPECT_TRUE(Shown("EarnTips"));
    EXPECT_EQ(Label("ShopFreeCoinsAmountText"), "25–74 coins") << "the menu's free coins below level 20";
    EXPECT_TRUE(Shown("ShopDailyRewardButton")) << "the daily roulette has a way in from the shop";
    if (!GetParam().videoReady) {
        EXPECT_FALSE(ButtonNamed("ShopFreeCoinsButton")->Interactable());
        EXPECT_EQ(Label("ShopFreeCoinsStatusText"), "No video right now - back soon");
        return;
    }
    Tap("ShopFreeCoinsButton");
    Seconds(engine::AdPlayback::RewardedLength + 0.5f);
    ASSERT_TRUE(Shown("ShopFreeCoinsReward"));
    // The amount is drawn at random, so it is worked out from the change in balance and then
    // compared with the text. The offer of 25–74 includes both ends, hence at least 25 and below
    // 75.
    const int paid = Coins() - 10;
    EXPECT_GE(paid, 25);
    EXPECT_LT(paid, 75);
    EXPECT_EQ(Label("ShopFreeCoinsRewardText"), "+" + std::to_string(paid));
    EXPECT_EQ(GameManager::Instance->CurrentCoinAmount(), Coins());
    Tap("ShopFreeCoinsRewardCloseButton");
    EXPECT_FALSE(Shown("ShopFreeCoinsReward"));
}

INSTANTIATE_TEST_SUITE_P(Menu, ShopWindow, ::testing::Values(CoinStoreCase{"VideoReady", true}, CoinStoreCase{"NoVideo", false}),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace game::test
