// The daily roulette: the weighted choice, the wheel's slices and spin, the prize paid and saved with
// its day, one spin per local calendar day whatever the clock does, and a spin cut short by a kill.

#include <cmath>
#include <memory>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "flow/FlowFixture.h"
#include "game/audio/GameAudioManager.h"
#include "game/content/RoulettePrizes.h"
#include "game/content/SkinCatalogue.h"
#include "game/menus/DailyRewardManager.h"
#include "game/progression/SaveManager.h"

namespace game::test {
namespace {

// Builds coin prizes with the given chances, taken as they are and not scaled to add up to 1, so a
// case can make a list that falls short. The amounts count up from 10 to tell the prizes apart:
// four chances give 10, 11, 12 and 13 coins.
std::vector<RouletteReward> Chances(std::initializer_list<float> chances) {
    std::vector<RouletteReward> rewards;
    int coins = 10;
    for (const float c : chances) {
        rewards.push_back(RouletteReward::CoinPrize(engine::Color(1.0f), std::to_string(coins) + " coins", c, coins));
        ++coins;
    }
    return rewards;
}

TEST(RouletteChoice, TheFirstPrizeWhoseRunningSumPassesTheDrawWinsAndAShortfallChoosesNone) {
    // With 0.5, 0.25, 0.15 and 0.1 the sums run 0.5, 0.75, 0.9, 1.0. A draw of 0.6 is first passed
    // by 0.75, so it picks index 1. The sum has to be greater than the draw, not equal: 0.5 goes
    // to the second prize, and 1.0 against a total of 1.0 gives -1, as an empty list does.
    const struct {
        const char* name;
        std::vector<RouletteReward> rewards;
        float draw;
        int choice;
    } cases[] = {
        {"0.6 lands in the second", Chances({0.5f, 0.25f, 0.15f, 0.1f}), 0.6f, 1},
        {"0.95 lands in the fourth", Chances({0.5f, 0.25f, 0.15f, 0.1f}), 0.95f, 3},
        {"0 is the first", Chances({0.5f, 0.25f, 0.15f, 0.1f}), 0.0f, 0},
        {"a draw on a sum belongs to the next", Chances({0.5f, 0.25f, 0.15f, 0.1f}), 0.5f, 1},
        {"1 with chances of exactly 1", Chances({0.5f, 0.5f}), 1.0f, -1},
        {"past chances that fall short", Chances({0.5f, 0.3f}), 0.9f, -1},
        {"no prizes", {}, 0.2f, -1},
    };
    for (const auto& c : cases) EXPECT_EQ(DailyRewardManager::ChooseFromDraw(c.rewards, c.draw), c.choice) << c.name;
}

TEST(RoulettePrizes, ChancesAddUpToOneAndEveryPrizeGivesSomething) {
    const std::vector<PlayerSkin> skins = content::SkinCatalogue();
    for (const int playerLevel : {1, 20, 56}) {
        SCOPED_TRACE(playerLevel);
        const std::vector<RouletteReward> prizes = content::RoulettePrizes(playerLevel);
        double sum = 0.0;
        int rocks = 0;
        for (size_t i = 0; i < prizes.size(); ++i) {
            EXPECT_GT(prizes[i].RewardChance(), 0.0f);
            sum += prizes[i].RewardChance();
            EXPECT_GT(prizes[i].Coins(), 0);  // coins, or the coins in place of an owned skin
            if (prizes[i].GiftKind() == RouletteReward::Gift::Skin) {
                ++rocks;
                ASSERT_GT(prizes[i].SkinID(), 0);  // never the rock every player starts with
                ASSERT_LT(prizes[i].SkinID(), static_cast<int>(skins.size()));
                EXPECT_FALSE(skins[static_cast<size_t>(prizes[i].SkinID())].SoldInShop()) << "the wheel's rock is its own";
            }
            // The index wraps round, because on a wheel the last slice lies against the first. Two
            // neighbours of one colour would look like a single large slice.
            EXPECT_NE(prizes[i].RouletteColor(), prizes[(i + 1) % prizes.size()].RouletteColor());
        }
        EXPECT_EQ(rocks, 1);
        // The chances are floats, so their sum is held to 1 with a small tolerance. A real
        // shortfall would leave draws that choose no prize.
        EXPECT_NEAR(sum, 1.0, 1e-6);
    }
}

// The wheel keeps pace with the levels: its coins and the price of one more spin grow with the player,
// slice by slice, and a bought spin pays back less than it costs, on average, in coins alone.
TEST(RoulettePrizes, GrowWithThePlayerAndABoughtSpinIsNoWayToMakeCoins) {
    int previousPrice = 0;
    // Starts as the level 1 list, so the first pass compares that list with itself and asks only
    // for a price above 0. From level 10 on, each pass is measured against the level before it.
    std::vector<RouletteReward> previous = content::RoulettePrizes(1);
    for (const int playerLevel : {1, 10, 30, 56}) {
        SCOPED_TRACE(playerLevel);
        const std::vector<RouletteReward> prizes = content::RoulettePrizes(playerLevel);
        ASSERT_EQ(prizes.size(), previous.size());
        double expected = 0.0;
        for (size_t i = 0; i < prizes.size(); ++i) {
            EXPECT_GE(prizes[i].Coins(), previous[i].Coins());
            // Adds up the average coins of one spin, chance times amount. The rock's slice is
            // counted with the coins paid in its place, which is what it is worth to a player who
            // already owns the rock.
            expected += prizes[i].RewardChance() * prizes[i].Coins();
        }
        const int price = content::BoughtSpinPrice(playerLevel);
        EXPECT_GT(price, previousPrice);
        // The average must lie between half the price and the price: above it, buying spins would
        // make coins without end; below the half, a spin would hardly be worth its cost.
        EXPECT_LT(expected, price);
        EXPECT_GT(expected, 0.5 * price) << "still worth a try";
        previousPrice = price;
        previous = prizes;
    }
    // The loop accepts amounts that stay equal from level to level, so this asks for real growth
    // across the whole range, more than five times on the first slice.
    EXPECT_GT(content::RoulettePrizes(56)[0].Coins(), 5 * content::RoulettePrizes(1)[0].Coins());
}

TEST(DailySpinCalendar, CountsLocalDaysAndTheWaitToTheNextMidnight) {
    // Days are counted from 1 January 1970 as day 0, and the day before it is -1. The two dates in
    // 2000 stand on either side of a leap day and must be one apart.
    const struct {
        int y, m, d, day;
    } dates[] = {{1970, 1, 1, 0}, {1969, 12, 31, -1}, {2000, 2, 29, 11016}, {2000, 3, 1, 11017}, {2026, 12, 24, 20811}};
    for (const auto& d : dates) EXPECT_EQ(DailySpinCalendar::DayNumber(d.y, d.m, d.d), d.day) << d.y << "-" << d.m << "-" << d.d;

    // A spin is free when the last one was on an earlier day. At noon on the spin's day, 86400 -
    // 43200 = 43200 seconds remain. With the clock at noon on day 99 and the last spin on day 100,
    // the wait runs to the start of day 101: 2 * 86400 - 43200 = 129600 seconds, a day and a half,
    // shown rounded up as "2 days".
    const struct {
        const char* name;
        LocalMoment now;
        std::optional<int> last;
        bool available;
        int64_t wait;
        const char* shown;
    } cases[] = {
        {"never spun", {100, 500}, std::nullopt, true, 0, "0:00:00"},
        {"spun yesterday", {100, 10}, 99, true, 0, "0:00:00"},
        {"spun today, one second to midnight", {100, 86399}, 100, false, 1, "0:00:01"},
        {"spun today at noon", {100, 43200}, 100, false, 43200, "12:00:00"},
        {"clock put back a day", {99, 43200}, 100, false, 129600, "2 days"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DailySpinCalendar::SpinAvailable(c.now, c.last), c.available);
        EXPECT_EQ(DailySpinCalendar::SecondsUntilNextSpin(c.now, c.last), c.wait);
        EXPECT_EQ(DailySpinCalendar::FormatWait(c.wait), c.shown);
    }
}

class FakeClock final : public DailyClock {
public:
    // Day 20811 at 10:00, well clear of midnight. The time stands still unless a case assigns a
    // new one, however many frames are run.
    LocalMoment now{20811, 36000};
    LocalMoment Now() const override { return now; }
};

// "GameScene" with the roulette reading a clock the test moves.
class Roulette : public FlowFixture {
protected:
    // The clock is declared at the end of the class, but member initializers run before this body,
    // so it exists when the config takes it. Fixture and scene share the one object, and a change
    // made by the test is what the wheel reads next.
    Roulette() {
        GameSceneConfig config;
        config.levelsFolder = folder;
        config.dailyClock = clock;
        GameSceneBuilder::Register(engine.Scenes(), config);
        WriteLevel(1, {"11111"});
        store.SetInt("Coin", 100);
    }
    static DailyRewardManager& Wheel() { return *DailyRewardManager::Instance; }
    bool Shown(const char* name) {
        const engine::SceneObject* o = engine.Scenes().ActiveScene().Find(name, true);
        return o && o->ActiveInHierarchy();
    }
    std::string Caption(const char* button) {
        return engine.Scenes().ActiveScene().Find(button, true)->GetComponentInChildren<engine::Text>(true)->GetText();
    }
    bool SpinButtonReady() {
        return engine.Scenes().ActiveScene().Find("SpinButton", true)->GetComponent<engine::Button>()->IsInteractable();
    }
    // Reads the saved value and not a manager's copy, so it also works after the scenes have been
    // unloaded and shows only what was really written.
    int Coins() { return store.GetInt("Coin"); }
    // The prize the wheel's position shows under the pointer.
    int SliceUnderPointer() const {
        // The wheel turns towards negative angles, so the sign is flipped first. Whole turns are
        // then dropped, and the remaining part is divided by one slice's share of the circle. With
        // quarter slices, -2628 degrees is 7.3 turns; 0.3 / 0.25 = 1.2, which is slice 1.
        const float turned = std::fmod(-Wheel().WheelAngle() / 360.0f, 1.0f);
        return static_cast<int>(std::floor(turned / Wheel().SectorFillAmount()));
    }
    // Spins and returns the game time the prize window opened, or -1 when it never did.
    double SpinToPrize() {
        Click("SpinButton");
        // Measured in game time, which moves only as frames are run. The limit of ten seconds
        // leaves room for a spin of seven and ends the wait if the window never opens; callers
        // check for -1.
        const double start = engine::Time::Now();
        while (!Shown("PrizeShowWindow") && engine::Time::Now() < start + 10.0) Frames(1);
        return Shown("PrizeShowWindow") ? engine::Time::Now() - start : -1.0;
    }
    // Leaves the window the way a player would and opens it again.
    void Reopen() {
        // The prize window lies over the rest and is closed first. Each click depends on its
        // target being shown, so this can be called from the prize, from the roulette or from the
        // menu.
        if (Shown("PrizeShowWindow")) Click("PrizeShowWindow");
        if (Shown("BackButton")) Click("BackButton");
        Click("DailyRewardButton");
    }
    // The coins a prize pays: its coins, but nothing for a skin not owned yet (the skin is the prize).
    int Worth(int prize) {
        // The answer for a rock depends on whether it is owned at the moment of asking: 0 before
        // it is won, its coins afterwards.
        const RouletteReward& reward = Wheel().Rewards()[static_cast<size_t>(prize)];
        if (reward.GiftKind() == RouletteReward::Gift::Skin && !Owns(reward.SkinID())) return 0;
        return reward.Coins();
    }
    bool Owns(int skin) {
        const std::string owned = store.GetString("BoughtSkinStatus");
        // With nothing saved the list is taken as empty, and a skin past its end counts as not
        // owned. Both guards are needed before the entry is read.
        nlohmann::json list = owned.empty() ? nlohmann::json::array() : nlohmann::json::parse(owned);
        return skin < static_cast<int>(list.size()) && list[static_cast<size_t>(skin)].get<bool>();
    }

    std::shared_ptr<FakeClock> clock = std::make_shared<FakeClock>();
};

TEST_F(Roulette, FourPrizesMakeQuarterSlicesTurnedOneQuarterEachFromThePointer) {
    Load();
    // The wheel rebuilt with four prizes, as the scene would hold them.
    engine::Scene& scene = engine.Scenes().ActiveScene();
    DailyRewardManager::Setup setup;
    {
        const engine::Scene::BuildScope build(scene);
        auto* four = scene.CreateObject("FourSlices")->AddComponent<DailyRewardManager>();
        engine::SceneObject* holder = scene.CreateObject("Holder");
        holder->AddComponent<engine::RectTransform>();
        setup.rouletteHolder = holder->GetComponent<engine::RectTransform>();
        // The wheel calls this to make each of its slices. Radial360 lets the fill amount cut the
        // image to a wedge.
        setup.rouletteSectorTemplate = [](engine::Scene& s) {
            engine::SceneObject* slice = s.CreateObject("Slice");
            slice->AddComponent<engine::RectTransform>();
            slice->AddComponent<engine::Image>()->SetFillMethod(engine::FillMethod::Radial360);
            return slice;
        };
        // The chances are uneven on purpose. The slices must still come out as equal quarters:
        // their size follows from the number of prizes and tells nothing of the odds.
        setup.rewardList = Chances({0.5f, 0.25f, 0.15f, 0.1f});
        setup.save = scene.FindObjectOfType<SaveManager>(true);
        setup.audio = scene.FindObjectOfType<GameAudioManager>(true);
        four->Configure(setup);
        four->ResetRoulette();
    }
    const auto& slices = setup.rouletteHolder->GetTransform().Children();
    ASSERT_EQ(slices.size(), 4u);
    for (size_t i = 0; i < slices.size(); ++i) {
        const engine::SceneObject& slice = slices[i]->GetSceneObject();
        EXPECT_EQ(slice.Name(), "Prize number " + std::to_string(i));
        EXPECT_FLOAT_EQ(slice.GetComponent<engine::Image>()->FillAmount(), 0.25f);
        // Slice i is set 90 * i degrees round, that is 0, 90, 180 and 270. Turning the wheel by
        // -90 therefore brings slice 1 under the pointer, the same direction that
        // SliceUnderPointer counts in.
        EXPECT_NEAR(slice.GetTransform().LocalEulerAngles().z, 90.0f * static_cast<float>(i), 1e-3f) << i;
    }
}

TEST_F(Roulette, EverySpinTakesSevenSecondsTurnsFiveToTenExtraTimesAndStopsOnTheChosenPrize) {
    Load();
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        // Forgets the last spin, so every round starts with a free one and the balance of 100 does
        // not matter.
        store.DeleteKey("DailyRewardDay");
        Wheel().ActivateDailyReward();
        // Seeded just before the tap, so the spin that follows can be repeated from the seed named
        // in the trace.
        Wheel().SeedRandom(seed);
        engine::LogCapture log;
        Click("SpinButton");
        const double start = engine::Time::Now();
        // The cap of 1800 frames turns a wheel that never stops into a failed assertion and not a
        // test that hangs.
        for (int frame = 0; frame < 60 * 30 && Wheel().Spinning(); ++frame) {
            EXPECT_FALSE(Shown("BackButton"));
            EXPECT_FALSE(Shown("PrizeShowWindow"));
            Frames(1);
        }
        ASSERT_FALSE(Wheel().Spinning()) << "the wheel never stopped";
        EXPECT_NEAR(engine::Time::Now() - start, Constants::RouletteSpinTime, Frame + 1e-4);
        const float turns = -Wheel().WheelAngle() / 360.0f;
        // Five to ten whole extra turns plus the part of a turn that leads to the prize, which is
        // less than one: at least 5 and below 11 in all.
        EXPECT_GE(turns, 5.0f);
        EXPECT_LT(turns, 11.0f);
        // The prize window and the back button show together, on the spin's last frame.
        EXPECT_TRUE(Shown("PrizeShowWindow"));
        EXPECT_TRUE(Shown("BackButton"));
        // Starts at -2 because -1 is what the log says when no prize was chosen. If the line is
        // missing, the value cannot match a slice.
        int choice = -2;
        for (const std::string& line : log.Lines()) {
            // The text before the number is 32 characters long, so the rest of the line is the
            // index.
            if (line.rfind("Roulette result is place number ", 0) == 0) choice = std::stoi(line.substr(32));
        }
        EXPECT_EQ(SliceUnderPointer(), choice);
        Click("PrizeShowWindow");
        Click("BackButton");
        EXPECT_FALSE(Shown("DailyRewardWindow"));
    }
}

TEST_F(Roulette, ThePrizeIsPaidOnceAndSavedWithTheDayItWasWon) {
    Load();
    Click("DailyRewardButton");
    EXPECT_TRUE(Shown("DailyRewardBadge"));
    EXPECT_FALSE(Shown("BackButton"));  // the free spin first
    ASSERT_GE(SpinToPrize(), 0.0);
    const int prize = SliceUnderPointer();
    // A rock won for the first time pays no coins, so the sum is checked only when the wheel
    // stopped on a coin prize.
    if (Wheel().Rewards()[static_cast<size_t>(prize)].GiftKind() == RouletteReward::Gift::Coins) {
        EXPECT_EQ(Coins(), 100 + Worth(prize));
    }
    EXPECT_EQ(store.GetInt("DailyRewardDay", -1), clock->now.day);
    EXPECT_FALSE(store.HasKey("DailyRewardPendingPrize"));
    // The badge is refreshed once a second and not at the moment of payment, so a little more than
    // a second is run first.
    Frames(70);  // the second's refresh
    EXPECT_FALSE(Shown("DailyRewardBadge"));
    // No second free spin: the button sells one now.
    EXPECT_GT(Wheel().SpinPrice(), 0);
    EXPECT_EQ(Caption("SpinButton"), "SPIN: " + std::to_string(Wheel().SpinPrice()));
    Reopen();
    EXPECT_TRUE(Shown("BackButton"));  // no free spin waits: the window can be left at once
}

// After the day's free spin one more costs coins: paid when it starts, with the prize it lands on, and
// it leaves the day's record alone; short of the price, the button takes no tap and nothing changes.
TEST_F(Roulette, ASpinAfterTheFreeOneIsBoughtOnceAndPaysItsPrize) {
    store.SetInt("Coin", 5000);
    Load();
    Click("DailyRewardButton");
    ASSERT_GE(SpinToPrize(), 0.0);
    // Kept so that the bought spin can be shown to leave the record of the free one as it was.
    const int day = store.GetInt("DailyRewardDay", -1);
    Reopen();
    const int price = Wheel().SpinPrice();
    ASSERT_GT(price, 0);
    ASSERT_TRUE(SpinButtonReady());
    const int before = Coins();
    Click("SpinButton");
    Frames(2);
    ASSERT_TRUE(Wheel().Spinning());
    // The price is gone while the wheel still turns, and the prize is added only at the end. A
    // spin cut short in between is therefore already paid for, which is why its prize has to be on
    // record.
    EXPECT_EQ(Coins(), before - price);
    // The saved number is the slice plus BoughtPendingOffset, so one key tells both where the
    // wheel is going and that the spin was bought. Taking the offset off again must give the slice
    // under the pointer: offset + 3 means slice 3.
    const int pending = store.GetInt("DailyRewardPendingPrize", -1);
    EXPECT_GE(pending, DailyRewardManager::BoughtPendingOffset) << "saved as a bought spin, paid with its price";
    while (!Shown("PrizeShowWindow")) Frames(10);
    const int prize = SliceUnderPointer();
    EXPECT_EQ(prize, pending - DailyRewardManager::BoughtPendingOffset);
    EXPECT_EQ(Coins(), before - price + Worth(prize));
    EXPECT_EQ(store.GetInt("DailyRewardDay", -1), day);
    EXPECT_FALSE(store.HasKey("DailyRewardPendingPrize"));

    store.SetInt("Coin", 0);
    Load();
    Click("DailyRewardButton");
    EXPECT_FALSE(SpinButtonReady());
    // The click handler has to check the balance itself, since the button's state stops only the
    // player's taps.
    Wheel().OnSpinButtonClick();  // even called from code
    EXPECT_FALSE(Wheel().Spinning());
    EXPECT_EQ(Coins(), 0);
}

TEST_F(Roulette, TheRockPrizeGivesTheRockAndCoinsInsteadOnceItIsOwned) {
    Load();
    const auto& prizes = Wheel().Rewards();
    int rock = -1;
    for (size_t i = 0; i < prizes.size(); ++i) {
        if (prizes[i].GiftKind() == RouletteReward::Gift::Skin) rock = static_cast<int>(i);
    }
    ASSERT_GE(rock, 0);
    const int skin = prizes[static_cast<size_t>(rock)].SkinID();
    // The order matters: the first round wins the rock, and that is what makes it owned in the
    // second.
    for (const bool ownedBefore : {false, true}) {
        SCOPED_TRACE(ownedBefore ? "owned" : "new");
        store.DeleteKey("DailyRewardDay");
        // A pending prize fixes where the next spin lands, so the case needs neither a seed nor
        // luck. Without the offset it counts as a free spin, which the deleted day record makes
        // available.
        store.SetInt("DailyRewardPendingPrize", rock);  // where a spin cut short was going
        const int before = Coins();
        Reopen();
        ASSERT_GE(SpinToPrize(), 0.0);
        EXPECT_EQ(SliceUnderPointer(), rock);
        EXPECT_TRUE(Owns(skin));
        EXPECT_TRUE(Owns(0));
        EXPECT_EQ(Coins(), before + (ownedBefore ? prizes[static_cast<size_t>(rock)].Coins() : 0));
        // The window announces what was given: the rock, or its coins once it is owned.
        const std::string shown =
            engine.Scenes().ActiveScene().Find("PrizeShowText", true)->GetComponent<engine::Text>()->GetText();
        EXPECT_EQ(shown, ownedBefore ? std::to_string(prizes[static_cast<size_t>(rock)].Coins()) + " coins"
                                     : prizes[static_cast<size_t>(rock)].RewardString());
    }
}

TEST_F(Roulette, OneSpinPerLocalDayAcrossMidnightAndAClockPutBackGivesNoSecondSpin) {
    Load();
    clock->now = {20811, 86400 - 3};  // 23:59:57: the spin ends after midnight and belongs to the day it began
    Click("DailyRewardButton");
    ASSERT_GE(SpinToPrize(), 0.0);
    EXPECT_EQ(store.GetInt("DailyRewardDay", -1), 20811);
    // The saved day is now 20811, and only a later day gives a new spin. The same day does not,
    // and neither does a week earlier, so putting the clock back gains nothing.
    const struct {
        const char* name;
        LocalMoment now;
        bool spin;
    } moments[] = {{"just after midnight", {20812, 4}, true},
                   {"clock back to the spin's day", {20811, 80000}, false},
                   {"clock back a week", {20804, 1000}, false}};
    for (const auto& m : moments) {
        clock->now = m.now;
        EXPECT_EQ(Wheel().SpinAvailable(), m.spin) << m.name;
    }
    clock->now = {20812, 100};
    Reopen();
    const int before = Coins();
    // The second prize may be a rock, which leaves the coins alone, so the list of owned rocks is
    // kept as well and one of the two has to change.
    const std::string ownedBefore = store.GetString("BoughtSkinStatus");
    ASSERT_GE(SpinToPrize(), 0.0);
    // Paid again on the new day: coins, or a rock not owned before.
    EXPECT_TRUE(Coins() > before || store.GetString("BoughtSkinStatus") != ownedBefore);
    // The second spin has moved the record to day 20812. One moment lies before that day and one
    // late on it, and on both the wheel must ask a price.
    for (const LocalMoment back : {LocalMoment{20811, 100}, LocalMoment{20812, 86000}}) {
        clock->now = back;
        Reopen();
        // No free spin: only one to buy.
        EXPECT_GT(Wheel().SpinPrice(), 0) << back.day << " " << back.secondOfDay;
    }
}

TEST_F(Roulette, AKillDuringTheSpinLosesNoSpinAndTheNextSpinPaysTheSamePrizeOnce) {
    Load();
    Click("DailyRewardButton");
    Click("SpinButton");
    Seconds(3.0f);
    ASSERT_TRUE(Wheel().Spinning());
    // The prize is settled and saved when the spin starts, not when the wheel stops. That is what
    // lets the spin be taken up again after the game has died.
    const int promised = store.GetInt("DailyRewardPendingPrize", -1);
    ASSERT_GE(promised, 0);
    // The game dies mid-spin: only what was committed before is left.
    engine.UnloadScenes();
    // Neither coins nor day have been written yet. Had the day been saved at the start, the player
    // would have lost the spin; had the coins been, the next spin would pay them a second time.
    EXPECT_EQ(Coins(), 100);
    EXPECT_FALSE(store.HasKey("DailyRewardDay"));

    GameSceneConfig config;
    config.levelsFolder = folder;
    config.dailyClock = clock;
    GameSceneBuilder::Register(engine.Scenes(), config);
    Load();
    EXPECT_TRUE(Wheel().SpinAvailable());
    Click("DailyRewardButton");
    // Asked before the spin, because winning the rock would change the answer: 0 while it is not
    // owned, its coins once it is.
    const int worth = Worth(promised);
    ASSERT_GE(SpinToPrize(), 0.0);
    EXPECT_EQ(SliceUnderPointer(), promised);
    EXPECT_EQ(Coins(), 100 + worth);
    EXPECT_FALSE(store.HasKey("DailyRewardPendingPrize"));
    EXPECT_FALSE(Wheel().SpinAvailable());
}

TEST_F(Roulette, NoPrizeChosenAnnouncesNothingTurnsNothingAndKeepsTheSpin) {
    Load();
    // A wheel whose chances cover no draw (they add up to 0), beside the scene's own.
    engine::Scene& scene = engine.Scenes().ActiveScene();
    DailyRewardManager* wheel = nullptr;
    DailyRewardManager::Setup setup;
    {
        const engine::Scene::BuildScope build(scene);
        wheel = scene.CreateObject("ShortWheel")->AddComponent<DailyRewardManager>();
        engine::SceneObject* holder = scene.CreateObject("ShortHolder");
        holder->AddComponent<engine::RectTransform>();
        setup.rouletteHolder = holder->GetComponent<engine::RectTransform>();
        engine::SceneObject* spin = scene.CreateObject("ShortSpin");
        spin->AddComponent<engine::RectTransform>();
        setup.spinButton = spin->AddComponent<engine::Button>();
        engine::SceneObject* prize = scene.CreateObject("ShortPrize");
        // Hidden from the start, so if it is still hidden at the end, the spin announced nothing.
        prize->SetActive(false);
        setup.prizeShowWindow = prize;
        // Both sums stay at 0 and a draw is never below 0, so no sum can pass it and the choice is
        // -1 whatever number comes up.
        setup.rewardList = Chances({0.0f, 0.0f});
        setup.clock = clock;
        setup.save = scene.FindObjectOfType<SaveManager>(true);
        setup.audio = scene.FindObjectOfType<GameAudioManager>(true);
        wheel->Configure(setup);
    }
    engine::LogCapture log;
    wheel->OnSpinButtonClick();
    // Ten frames give a wheel that wrongly began to turn the time to show it in its angle.
    Frames(10);
    EXPECT_TRUE(log.Contains("Couldn't calculate chances correctly. Partial chances might add up to less than 1."));
    EXPECT_TRUE(log.Contains("Roulette result is place number -1"));
    EXPECT_FALSE(wheel->Spinning());
    EXPECT_EQ(wheel->WheelAngle(), 0.0f);
    EXPECT_FALSE(setup.prizeShowWindow->ActiveInHierarchy());
    // The player must be able to try again: the button still takes taps, the day is not used up,
    // no prize is pending and the balance is the 100 coins it began with.
    EXPECT_TRUE(setup.spinButton->IsInteractable());
    EXPECT_TRUE(wheel->SpinAvailable());
    EXPECT_FALSE(store.HasKey("DailyRewardPendingPrize"));
    EXPECT_EQ(Coins(), 100);
}

}  // namespace
}  // namespace game::test
