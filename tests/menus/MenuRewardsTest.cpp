// Free coins for a video or a rating, and the bars' experience fill across level-ups.

#include <string>
#include <vector>

#include "MenuFixture.h"
#include "engine/ads/AdNetwork.h"
#include "engine/ads/AdPlayback.h"
#include "engine/ads/AdReadiness.h"
#include "game/control/GameManager.h"
#include "game/menus/FreeCoinsOffer.h"
#include "game/menus/UiParticleBurst.h"
#include "game/progression/ExpManager.h"
#include "game/progression/SaveManager.h"

namespace game::test {
namespace {

struct AmountCase {
    int maxLevelPast;
    int first;  // inclusive
    int last;   // exclusive
};

class FreeCoins : public MenuFixture, public ::testing::WithParamInterface<AmountCase> {};

TEST_P(FreeCoins, AVideoWatchedToTheEndPaysByTheHighestLevelPassed) {
    const AmountCase& c = GetParam();
    store.SetInt("MaxLevel", c.maxLevelPast);
    store.SetInt("Coin", 1000);
    Load();
    EXPECT_FALSE(ButtonNamed("RewardedAdButton")->Interactable()) << "no video is known to be ready before the first poll";
    // The button is enabled by a poll, not by the load, so the test waits just past the first one
    // before it taps.
    Seconds(FreeCoinsOffer::RewardedPollInterval + 0.1f);
    Tap("RewardedAdButton");
    Seconds(engine::AdPlayback::RewardedLength + 0.5f);

    ASSERT_TRUE(Shown("RewardSuccess"));
    EXPECT_FALSE(Shown("MenuBars"));
    // The amount is not known in advance, so it is taken from the change in the saved balance. The
    // text and the controller must then agree with that same number.
    const int granted = SaveManager::Instance->GetCoinAmount() - 1000;
    EXPECT_GE(granted, c.first);
    EXPECT_LT(granted, c.last);
    EXPECT_EQ(Find<engine::Text>("RewardSuccessCoinText")->GetText(), "+" + std::to_string(granted));
    EXPECT_EQ(GameManager::Instance->CurrentCoinAmount(), 1000 + granted) << "the controller applied the change";

    Tap("HideRewardButton");
    EXPECT_FALSE(Shown("RewardSuccess"));
    EXPECT_TRUE(Shown("MenuBars"));
}

// The rows sit on both sides of each step: 19 still pays 25 to 74, 20 pays 200 to 299, 39 still
// does, and 40 pays 300 to 599. The row for 250 shows that the last range has no upper level limit
// nearby.
INSTANTIATE_TEST_SUITE_P(Menu, FreeCoins,
                         ::testing::Values(AmountCase{0, 25, 75}, AmountCase{19, 25, 75}, AmountCase{20, 200, 300},
                                           AmountCase{39, 200, 300}, AmountCase{40, 300, 600}, AmountCase{250, 300, 600}),
                         [](const auto& p) { return "MaxLevel" + std::to_string(p.param.maxLevelPast); });

class MenuRewards : public MenuFixture {};

TEST_F(MenuRewards, WithNoVideoTheButtonStaysOffAndPaysNothing) {
    // Every network has to be set, since one with a video ready could be enough to turn the button
    // on.
    for (const engine::AdNetwork n : engine::AllAdNetworks) ads.SetReadiness(n, engine::AdReadiness::Never());
    store.SetInt("Coin", 10);
    Load();
    // Waits through three polls, so the button must stay off on repeated tries and not just on the
    // first.
    Seconds(3.0f * FreeCoinsOffer::RewardedPollInterval + 0.1f);
    EXPECT_FALSE(ButtonNamed("RewardedAdButton")->Interactable());
    EXPECT_FALSE(ui.Click("RewardedAdButton").ok);
    EXPECT_EQ(SaveManager::Instance->GetCoinAmount(), 10);
}

struct RatingCase {
    engine::ReviewAnswer answer;
    bool paid;
    // False means that the review prompt is stopped for good, which the test reads as IsStopped.
    bool askedAgainLater;
};

class Rating : public MenuFixture, public ::testing::WithParamInterface<RatingCase> {};

TEST_P(Rating, TheAnswerDecidesTheCoinsAndWhetherToAskAgain) {
    const RatingCase& c = GetParam();
    store.SetInt("Coin", 0);
    Load();
    ASSERT_TRUE(ButtonNamed("RateUsButton")->Interactable()) << "a first request is allowed";
    Tap("RateUsButton");
    ASSERT_TRUE(review.IsOpen());
    review.Answer(c.answer);
    // Gives the menu a frame to act on the answer before the reward window is checked.
    Frames(1);

    EXPECT_EQ(Shown("RewardSuccess"), c.paid);
    const int coins = SaveManager::Instance->GetCoinAmount();
    if (c.paid) {
        // The balance starts at 0, so the whole of it is the reward. The range is the one a video
        // pays at the lowest levels.
        EXPECT_GE(coins, 25);
        EXPECT_LT(coins, 75);
    } else {
        EXPECT_EQ(coins, 0);
    }
    EXPECT_FALSE(ButtonNamed("RateUsButton")->Interactable()) << "one request per start";
    EXPECT_EQ(review.IsStopped(), !c.askedAgainLater);
}

// Payment and asking again are separate: Rate and Refuse both stop the requests but just Rate
// pays, while Postpone and Feedback pay nothing and leave a later request open.
INSTANTIATE_TEST_SUITE_P(Menu, Rating,
                         ::testing::Values(RatingCase{engine::ReviewAnswer::Rate, true, false},
                                           RatingCase{engine::ReviewAnswer::Refuse, false, false},
                                           RatingCase{engine::ReviewAnswer::Postpone, false, true},
                                           RatingCase{engine::ReviewAnswer::Feedback, false, true}),
                         [](const auto& p) { return std::string(engine::ReviewAnswerName(p.param.answer)); });

TEST_F(MenuRewards, TheBarsFillOnceForEveryLevelGainedAndTheLevelPopsAtEachEnd) {
    store.SetInt("XPLevel", 3);
    store.SetInt("XPAmount", ExpManager::CalculateXPFromLevel(3) / 2);
    Load();
    ExpManager& exp = *ExpManager::Instance();
    // Starting halfway through level 3, this adds the other half, all of levels 4 and 5, and a
    // quarter of level 6. The player ends about a quarter into level 6 after three level-ups from
    // a single gain.
    const int gain = ExpManager::CalculateXPFromLevel(3) / 2 + ExpManager::CalculateXPFromLevel(4) +
                     ExpManager::CalculateXPFromLevel(5) + ExpManager::CalculateXPFromLevel(6) / 4;
    exp.AddXP(gain);
    ASSERT_EQ(exp.CurrentXPLevel(), 6);
    const float end = exp.GetLevelProgression();

    auto* level = Find<engine::Text>("MainLevelText");
    auto* bar = Find<engine::Slider>("MainExpSlider");
    // The manager is already at level 6 here, but the bars must begin from what they last showed:
    // level 3, half full.
    Menu().UpdateBars(1.0f);
    EXPECT_EQ(level->GetText(), "3");
    EXPECT_NEAR(bar->Value(), 0.5f, 0.02f);

    // Begins with the level on display and grows when the text changes, so a skipped or repeated
    // level would show up in the order.
    std::vector<std::string> shownLevels{level->GetText()};
    int emptied = 0;  // a bar that was all but full and is empty a frame later
    float before = bar->Value();
    for (int frame = 0; frame < 60 * 8; ++frame) {
        Frames(1);
        if (level->GetText() != shownLevels.back()) shownLevels.push_back(level->GetText());
        // Counts a drop from above 0.9 to below 0.1 within one frame. Going from 3 to 6 gives
        // three such drops, one for each level-up and each burst.
        emptied += (before > 0.9f && bar->Value() < 0.1f) ? 1 : 0;
        before = bar->Value();
    }
    EXPECT_EQ(shownLevels, (std::vector<std::string>{"3", "4", "5", "6"}));
    EXPECT_EQ(emptied, 3);
    EXPECT_EQ(Find<UiParticleBurst>("MainLevelUpAnimation")->Plays(), 3);
    EXPECT_NEAR(bar->Value(), end, 1e-4f);
}

}  // namespace
}  // namespace game::test
