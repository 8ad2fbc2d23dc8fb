// The menu's windows opened over a level in play (the HUD's Shop and Rocks buttons): a gift taken there
// is the player's, never the level's coins, and the level's timer waits while a window covers it.

#include <fstream>
#include <string>

#include "MenuFixture.h"
#include "engine/ads/AdPlayback.h"
#include "engine/platform/AppPause.h"
#include "game/content/RoulettePrizes.h"
#include "game/control/GameManager.h"
#include "game/core/Constants.h"
#include "game/core/EventManager.h"
#include "game/core/Events.h"
#include "game/progression/SaveManager.h"
#include "game/progression/Wallet.h"
#include "game/screens/GameHUDManager.h"
#include "game/screens/PauseWindow.h"

namespace game::test {
namespace {

// The daily spin's slice of one level's coins, for a new player.
int FiftyCoinPrize() {
    const std::vector<RouletteReward> prizes = content::RoulettePrizes(1);
    for (size_t i = 0; i < prizes.size(); ++i) {
        if (prizes[i].GiftKind() == RouletteReward::Gift::Coins && prizes[i].Coins() == content::LevelCoinsAt(1)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

class OverALevel : public MenuFixture {
protected:
    OverALevel() {
        // The rock starts at (1, 0); Up paints the first column, then Right wins.
        std::ofstream(folder / "1.txt", std::ios::binary) << "1111\n1000\n";
    }
    void Swipe(Direction d) {
        EventManager::TriggerEvent(events::Swiped, EventArgs{}.Set(keys::SwipeDir, d));
        Seconds(1.0f);
    }
    // Into level 1 with its timer running.
    void StartPlaying() {
        Load();
        Tap("PlayButton");
        Seconds(Constants::LevelStartTime + 0.5f);
        Swipe(Direction::Up);
        ASSERT_TRUE(GameManager::Instance->IsTiming());
    }
    int Coins() { return store.GetInt("Coin", 0); }
};

struct GiftCase {
    const char* name;
    bool dailySpin;  // else the free-coins video
};

class GiftOverALevel : public OverALevel, public ::testing::WithParamInterface<GiftCase> {
protected:
    // Opens the Shop over the level and takes its gift; the coins given.
    int TakeGift() {
        const int before = Coins();
        Tap("ShopButton");
        if (GetParam().dailySpin) {
            Tap("ShopDailyRewardButton");
            Tap("SpinButton");
            Seconds(Constants::RouletteSpinTime + 0.5f);
            Tap("PrizeShowWindow");
            Tap("BackButton");
        } else {
            Tap("ShopFreeCoinsButton");
            Seconds(engine::AdPlayback::RewardedLength + 0.5f);
            Tap("ShopFreeCoinsRewardCloseButton");
        }
        Tap("ShopCloseButton");
        Seconds(1.0f);
        return Coins() - before;
    }
};

TEST_P(GiftOverALevel, IsNeitherMultipliedNorRecordedAsTheLevelsCoins) {
    store.SetInt("Coin", 100);
    store.SetInt("DailyRewardPendingPrize", FiftyCoinPrize());
    StartPlaying();
    const int gift = TakeGift();
    ASSERT_GT(gift, 0);
    if (GetParam().dailySpin) {
        EXPECT_EQ(gift, content::LevelCoinsAt(1));
    }
    EXPECT_EQ(GameManager::Instance->LevelCoinAmount(), 0);
    EXPECT_FALSE(store.HasKey("CoinsAwaitingWin")) << "a gift is not picked up in the level";

    Swipe(Direction::Right);
    ASSERT_TRUE(GameManager::Instance->CompletedLevel());
    ASSERT_GT(GameManager::Instance->LastLevelStars(), 0) << "a star bonus applies";
    EXPECT_EQ(GameManager::Instance->LevelCoinAmount(), 0) << "no star bonus on a gift";
    EXPECT_EQ(SaveManager::Instance->GetLevelStatus(1).Coins, 0);
    EXPECT_EQ(Coins(), 100 + gift);
    // The level's "x2" doubles what the level paid: nothing.
    EventManager::TriggerEvent(events::DoubleLevelCoins, EventArgs{});
    EXPECT_EQ(Coins(), 100 + gift);
    EXPECT_EQ(GameManager::Instance->CurrentCoinAmount(), Coins());
}

TEST_P(GiftOverALevel, SurvivesAKillBeforeTheLevelEnds) {
    store.SetInt("Coin", 100);
    store.SetInt("DailyRewardPendingPrize", FiftyCoinPrize());
    StartPlaying();
    const int gift = TakeGift();
    ASSERT_GT(gift, 0);
    Restart();  // killed: the level was not finished
    EXPECT_EQ(Coins(), 100 + gift) << "a gift is never taken back";
    EXPECT_EQ(GameManager::Instance->CurrentCoinAmount(), 100 + gift);
    if (GetParam().dailySpin) {
        EXPECT_TRUE(store.HasKey("DailyRewardDay")) << "and the day's spin stays used";
    }
}

INSTANTIATE_TEST_SUITE_P(Menu, GiftOverALevel, ::testing::Values(GiftCase{"DailySpin", true}, GiftCase{"FreeCoinsVideo", false}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(OverALevel, CoinsTheLevelPaidBeforeAKillAreStillTakenBack) {
    store.SetInt("Coin", 100);
    StartPlaying();
    // What a flattened goblin pays, in the middle of the level.
    Find<Wallet>("Wallet")->EarnLevelCoins(7);
    EXPECT_EQ(Coins(), 107);
    Restart();
    EXPECT_EQ(Coins(), 100) << "the level is played again and pays again";
}

TEST_F(OverALevel, TheTimerWaitsWhileAWindowCoversTheLevel) {
    StartPlaying();
    GameHUDManager& hud = *GameHUDManager::Instance;
    for (const char* open : {"ShopButton", "CustomizeButton"}) {
        SCOPED_TRACE(open);
        Tap(open);
        const float fill = hud.GetTimerFill();
        Seconds(5.0f);
        EXPECT_FLOAT_EQ(hud.GetTimerFill(), fill) << "no stars lost for looking";
        Tap(std::string(open) == "ShopButton" ? "ShopCloseButton" : "CustomizeCloseButton");
        Seconds(1.0f);
        EXPECT_GT(hud.GetTimerFill(), fill) << "and it runs on once the window is gone";
    }
    // The roulette over the Shop: still covered.
    Tap("ShopButton");
    Tap("ShopDailyRewardButton");
    const float fill = hud.GetTimerFill();
    Seconds(5.0f);
    EXPECT_FLOAT_EQ(hud.GetTimerFill(), fill);
    // The game sent away and back opens the pause window over it all; closing that leaves the Shop
    // still in front of the level.
    engine::AppPause::SetPaused(true);
    engine::AppPause::SetPaused(false);
    Frames(1);
    ASSERT_TRUE(Shown("PauseWindow"));
    hud.Parts().pause->ClosePauseWindow();
    Seconds(5.0f);
    EXPECT_FLOAT_EQ(hud.GetTimerFill(), fill);
}

}  // namespace
}  // namespace game::test
