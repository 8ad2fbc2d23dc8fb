// The game controller as the player meets it: the first level, the timer, coins, stars and bonuses,
// saving, replay, the level selector and leaving for the menu.

#include <gmock/gmock.h>

#include "FlowFixture.h"
#include "engine/core/Objects.h"
#include "game/progression/Wallet.h"

namespace game::test {
namespace {

using ::testing::ElementsAre;

// Store values and level files have to be in place before Load(), which builds the scene and sets
// the first level up from them. Later steps go through the events and swipes the game itself uses,
// and the results are read back from the manager, the store and the recorded events.
class Controller : public FlowFixture {
protected:
    // Level 1: the rock starts at (1, 0); Up paints column 0, then Right wins.
    void WriteTwoMoveLevel() { WriteLevel(1, {"1111", "1000"}); }
    // Both the object and its component are dereferenced unchecked, so call this only after Load()
    // has built the scene.
    static Wallet& Purse() { return *engine::FindObject("Wallet", true)->GetComponent<Wallet>(); }
    static void GiveLevelCoins(int amount) { Purse().EarnLevelCoins(amount); }
    // Needs at least one coin change recorded since Load() registered the listeners, since back()
    // on an empty vector is undefined.
    int LastCoinChange() const { return Named("Changed Coin Amount").back().args.GetInt("coinAmount"); }
};

// One completed level in the store makes level 2 the next. Its single row of three cells
// identifies it by the column count.
TEST_F(Controller, StartsWithTheLevelAfterTheLastOneCompletedBehindTheMenu) {
    store.SetInt("MaxLevel", 1);
    store.SetInt("Coin", 35);
    WriteLevel(2, {"111"});
    Load();
    EXPECT_EQ(Game().LoadedLevel(), 2);
    EXPECT_EQ(Game().CurrentCoinAmount(), 35);
    EXPECT_EQ(Levels().Grid().Columns(), 3);
    EXPECT_EQ(engine::FindWithTag("Player"), nullptr);  // the menu's play button places the rock
}

// Level 12 is the only file in the folder, so the random pick can only land there and the test
// needs no fixed choice.
TEST_F(Controller, ALevelWithoutAFileIsReplacedByARandomLevel) {
    engine::LogCapture log;
    WriteLevel(12, {"1111", "1111"});
    Load();
    EXPECT_EQ(log.Count("Didn't find level 1. Randomizing."), 1);
    EXPECT_EQ(Levels().CurrentLevelNumber(), 12);
    EXPECT_EQ(Levels().Grid().Rows() * Levels().Grid().Columns(), 8);
}

TEST_F(Controller, ALevelFileNobodyCanFinishIsReplacedByARandomLevel) {
    WriteLevel(1, {"1100", "0001"});               // the cell at the bottom right is walled off
    WriteLevel(2, {"11111", "11111", "11111"});  // the middle row's inner cells are on no roll
    WriteLevel(12, {"1111", "1111"});
    for (const int level : {1, 2}) {
        SCOPED_TRACE(level);
        engine::LogCapture log;
        // The level loaded is the one after MaxLevel, so level - 1 aims each pass at the
        // unfinishable file under test.
        store.SetInt("MaxLevel", level - 1);
        Load();
        EXPECT_EQ(log.Count("Didn't find level " + std::to_string(level) + ". Randomizing."), 1);
        EXPECT_EQ(Levels().CurrentLevelNumber(), 12);
        Play();
        // Being able to swipe after the rock has dropped in shows that the replacement is in play,
        // not merely loaded.
        EXPECT_TRUE(SwipeInput::Instance->CanSwipe());
    }
}

TEST_F(Controller, TheFirstCountedMoveStartsTheTimerWithStagesOfPointThreeFivePointThreeFiveAndHalfASecondPerCell) {
    WriteLevel(1, {"1111111111", "1111111111"});  // 20 walkable cells
    Load();
    // An enemy scattered by the loader could stop the roll up, so the floor is cleared before the
    // rock enters.
    ClearEnemies();
    Play();
    EXPECT_FALSE(Game().IsTiming());
    Swipe(Direction::Left);  // against the wall: not a move
    EXPECT_FALSE(Game().IsTiming());
    Swipe(Direction::Up);
    EXPECT_TRUE(Game().IsTiming());
    // The stages scale with the 20 walkable cells: 0.35 x 20 = 7 s twice, then 0.5 x 20 = 10 s.
    EXPECT_EQ(Game().Timer().FirstInterval(), 7.0f);
    EXPECT_EQ(Game().Timer().SecondInterval(), 7.0f);
    EXPECT_EQ(Game().Timer().ThirdInterval(), 10.0f);
    EXPECT_EQ(Game().LevelPlayerMoves(), 1);
}

TEST(LevelStars, ComeFromTheTimerFill) {
    const std::pair<float, int> cases[] = {{0.0f, 3}, {0.2f, 3}, {0.2001f, 2}, {0.45f, 2}, {0.46f, 1}, {0.999f, 1}, {1.0f, 0}};
    for (const auto& [fill, stars] : cases) EXPECT_EQ(GameManager::GetLevelStarsFromTimer(fill), stars) << fill;
}

// With stages of 7, 7 and 10 s the fill is 0.2 at 7 s, 0.45 at 14 s and 0.7 at 24 s. The last rise
// to 1 takes another 0.3 s, so 24.29 s is still short of full and 24.31 s is not.
TEST(LevelTimer, FillsThroughItsThreeStagesAndReachesOneOnlyAfterTheLastRise) {
    const std::pair<double, float> cases[] = {{0.0, 0.0f}, {7.0, 0.2f}, {14.0, 0.45f}, {24.0, 0.7f}, {24.31, 1.0f}, {40.0, 1.0f}};
    for (const auto& [elapsed, fill] : cases) EXPECT_NEAR(LevelTimer::FillAt(elapsed, 7.0f, 7.0f, 10.0f), fill, 1e-5f) << elapsed;
    EXPECT_LT(LevelTimer::FillAt(24.29, 7.0f, 7.0f, 10.0f), 1.0f);
}

// The expected values fit ceil(coins x (factor - 1)). For 50 coins at 1.1 the product is a hair
// over 5 and gives 6, while 1.3 lies slightly below its value in floats, so 100 coins give 30 and
// not 31.
TEST_F(Controller, CoinBonusesAreTheCeilingOfTheLevelCoinsTimesTheFactorInThirtyTwoBitFloats) {
    struct Case {
        int levelCoins;
        float factor;
        int bonus;
    };
    // 1.1 and 1.2 are a little above their values in floats, so 100 coins at 1.2 give 21, not 20.
    const Case cases[] = {{50, 1.1f, 6}, {100, 1.1f, 11}, {100, 1.3f, 30}, {100, 1.2f, 21}, {37, 2.0f, 37}, {0, 1.3f, 0}};
    WriteLevel(1, {"1111"});
    Load();
    for (const Case& c : cases) {
        // Clears the previous case's earnings, which would otherwise enter this bonus. The balance
        // carries on from case to case, so the bonus is measured as a difference.
        EventManager::TriggerEvent("Reset Level Coins", EventArgs{});
        GiveLevelCoins(c.levelCoins);
        const int before = Game().CurrentCoinAmount();
        Game().MultiplyCoinAmount(c.factor);
        EXPECT_EQ(Game().CurrentCoinAmount() - before, c.bonus) << c.levelCoins << " x " << c.factor;
        EXPECT_EQ(Game().LevelCoinAmount(), c.levelCoins + c.bonus);
    }
}

TEST_F(Controller, RefusesABonusFactorBelowOne) {
    WriteLevel(1, {"1111"});
    Load();
    GiveLevelCoins(10);
    engine::LogCapture log;
    Game().MultiplyCoinAmount(0.9f);
    EXPECT_EQ(log.Count("Cannot multiply coins by a factor of less than 1"), 1);
    EXPECT_EQ(Game().CurrentCoinAmount(), 10);
}

// The bonuses compound in order: 100 grows by 30 for the stars to 130, then by 14 to 144, and the
// 20 held before make 164. Taking the all-clear first would give 100 + 11 + 34 = 145, so swapping
// the two changes the pay.
TEST_F(Controller, AQuickWinWithEveryEnemyGoneEarnsThreeStarsAndBothBonusesAndIsSaved) {
    store.SetInt("Coin", 20);
    WriteTwoMoveLevel();
    Load();
    Play();
    GiveLevelCoins(100);  // as flattened enemies would pay
    Swipe(Direction::Up);
    Seconds(0.4f);
    Swipe(Direction::Right);
    Seconds(0.4f);
    ASSERT_TRUE(Game().CompletedLevel());
    EXPECT_EQ(Game().LastLevelStars(), 3);
    // 30 for three stars, then 14 for the all-clear on 130 (0.1 x 130 is just above 13 in floats).
    const auto changes = Named("Changed Coin Amount");
    // The first change is the 100 coins given by hand. The assertion also guards the indexing
    // below.
    ASSERT_EQ(changes.size(), 3u);
    EXPECT_EQ(changes[1].args.GetInt("coinAmount"), 30);
    EXPECT_EQ(changes[2].args.GetInt("coinAmount"), 14);
    EXPECT_EQ(Game().LevelCoinAmount(), 144);
    EXPECT_EQ(Game().CurrentCoinAmount(), 164);
    EXPECT_EQ(store.GetInt("Coin"), 164);
    EXPECT_EQ(store.GetInt("MaxLevel"), 1);
    EXPECT_EQ(Save().GetLevelStatus(1), (LevelStatus{1, 3, 2, 0, 0, 144}));
}

TEST_F(Controller, ASlowWinEarnsNoStarsAndOnlyTheAllClearBonus) {
    WriteTwoMoveLevel();  // 5 walkable cells: time is over 1.2 x 5 + 0.3 s after the first move
    Load();
    Play();
    GiveLevelCoins(100);
    Swipe(Direction::Up);
    // Just past the 6.3 s at which the timer is full, counted from the swipe up, so the win comes
    // with no stars. Only the all-clear is left to pay: 11 on 100 coins.
    Seconds(6.4f);
    Swipe(Direction::Right);
    Seconds(0.4f);
    ASSERT_TRUE(Game().CompletedLevel());
    EXPECT_EQ(Game().LastLevelStars(), 0);
    EXPECT_EQ(Game().LevelCoinAmount(), 111);
    EXPECT_EQ(Save().GetLevelStatus(1).Nuggets, 0);
}

TEST_F(Controller, ARepeatedLevelCompleteIsIgnored) {
    WriteLevel(1, {"1111"});
    Load();
    Play();
    Swipe(Direction::Right);
    Seconds(0.4f);
    const size_t coinEvents = Named("Changed Coin Amount").size();
    // The win has already raised this event once. Handling it again would pay the bonuses a second
    // time.
    EventManager::TriggerEvent("Level Complete", EventArgs{});
    EXPECT_EQ(Named("Changed Coin Amount").size(), coinEvents);
}

TEST_F(Controller, CoinsSpentBetweenTheWinAndTheRewardedDoublingAreNotDoubled) {
    WriteLevel(1, {"1111"});
    Load();
    Play();
    GiveLevelCoins(50);
    Swipe(Direction::Right);
    Seconds(0.4f);
    // Read after the win so that it includes the win's bonuses, which the doubling covers too.
    const int levelCoins = Game().LevelCoinAmount();
    ASSERT_TRUE(Purse().Pay(30));  // a skin bought in the shop: paid from the balance, not from the level's earnings
    EXPECT_EQ(Game().LevelCoinAmount(), levelCoins);
    EventManager::TriggerEvent("Double Level Coins", EventArgs{});
    EXPECT_EQ(LastCoinChange(), levelCoins) << "the level's earnings are doubled, the payment is neither doubled nor refunded";
    EXPECT_EQ(store.GetInt("Coin"), Game().CurrentCoinAmount());
}

TEST_F(Controller, ReplayingKeepsTheLevelAndItsStoredSeed) {
    store.SetInt("Seed", 9001);
    WriteLevel(1, {"11111", "11111"});
    Load();
    // Copied before Play() and ClearEnemies(), so it holds the scattered enemies but no rock.
    // Matching it later shows that the seed puts the same enemies in the same cells.
    const BlockMatrix firstBuild = Levels().Grid().Blocks();
    EXPECT_EQ(Levels().CurrentLevelSeed(), 9001);
    Play();
    ClearEnemies();
    // Rolling once round the two rows paints all ten cells and wins.
    for (Direction d : {Direction::Up, Direction::Right, Direction::Down, Direction::Left}) {
        Swipe(d);
        Seconds(0.4f);
    }
    ASSERT_TRUE(Game().CompletedLevel());
    EventManager::TriggerEvent("Load Next Level", EventArgs{}.Set("replayLevel", true));
    Seconds(2.0f);
    EXPECT_EQ(Game().LoadedLevel(), 1);
    EXPECT_EQ(Levels().CurrentLevelSeed(), 9001);
    BlockMatrix rebuilt = Levels().Grid().Blocks();
    rebuilt.SetState(Levels().PlayerPos(), BlockState::Empty);  // the replay's rock has been placed
    EXPECT_EQ(rebuilt, firstBuild);
    EXPECT_EQ(store.GetInt("Level"), 0);  // a replay saves no new current level
}

// Winning level 3 raises MaxLevel to 3 although levels 1 and 2 were never won, and play goes on
// from there. Level 4 is the only file three columns wide, which tells it from the others.
TEST_F(Controller, GoingOnFromALevelPickedInTheSelectorPlaysTheOneAfterIt) {
    WriteLevel(1, {"1111"});
    WriteLevel(3, {"1111"});
    WriteLevel(4, {"111"});
    Load();
    EventManager::TriggerEvent("Level Selected", EventArgs{});  // no level: nothing happens
    EXPECT_EQ(Game().LoadedLevel(), 1);
    EventManager::TriggerEvent("Level Selected", EventArgs{}.Set("level", 3));
    EXPECT_EQ(Game().LoadedLevel(), 3);
    EXPECT_EQ(store.GetInt("Level"), 3);
    Play();
    Swipe(Direction::Right);
    Seconds(0.4f);
    EXPECT_EQ(store.GetInt("MaxLevel"), 3);
    EventManager::TriggerEvent("Load Next Level", EventArgs{}.Set("replayLevel", false));
    Seconds(2.0f);
    EXPECT_EQ(Game().LoadedLevel(), 4);
    EXPECT_EQ(Levels().Grid().Columns(), 3);
}

// Two levels are completed, so the next unplayed one is 3, even though 5 was being played. The
// widths differ, four columns against three, so the grid shows which level was built.
TEST_F(Controller, LeavingForTheMenuSetsTheNextUnplayedLevelUpWithoutTheRock) {
    store.SetInt("MaxLevel", 2);
    WriteLevel(3, {"1111"});
    WriteLevel(5, {"111", "100"});
    Load();
    EventManager::TriggerEvent("Level Selected", EventArgs{}.Set("level", 5));
    Play();
    Swipe(Direction::Up);
    EventManager::TriggerEvent("Exit Level", EventArgs{});
    EXPECT_FALSE(Game().IsTiming());
    // Stops one frame short of the half second between leaving and the change of level: level 5
    // must still be there, and the next frame brings level 3.
    Seconds(0.5f - Frame);
    EXPECT_EQ(Game().LoadedLevel(), 5);
    Frames(1);
    EXPECT_EQ(Game().LoadedLevel(), 3);
    EXPECT_EQ(Levels().Grid().Columns(), 4);
    EXPECT_EQ(engine::FindWithTag("Player"), nullptr);
}

// A balance at the top of the int range stays there instead of wrapping to a negative number.
TEST_F(Controller, CoinsStopAtTheTopOfTheRangeInsteadOfWrapping) {
    // This is 47 below the largest int, so a gift of 1000 would overshoot it by 953.
    store.SetInt("Coin", 2147483600);
    WriteLevel(1, {"1111"});
    Load();
    engine::LogCapture log;
    Purse().Gift(1000);
    EXPECT_EQ(Game().CurrentCoinAmount(), 2147483647);
    EXPECT_EQ(store.GetInt("Coin"), 2147483647) << "a change outside a level is saved at once";
    EXPECT_TRUE(log.Contains("beyond the int range"));
    // A factor near the top of the float range, far beyond any int, must leave the full balance
    // where it is.
    Game().MultiplyCoinAmount(3.0e38f);
    EXPECT_EQ(Game().CurrentCoinAmount(), 2147483647);
}

}  // namespace
}  // namespace game::test
