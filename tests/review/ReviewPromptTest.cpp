#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/review/ReviewPrompt.h"
#include "engine/store/KeyValueStore.h"

using engine::ReviewAnswer;
using engine::ReviewPrompt;
using namespace std::chrono;

namespace {

// A prompt over an in-memory store with a clock the test moves by hand.
class Review : public ::testing::Test {
protected:
    sys_days today = sys_days{year{2024} / January / 10};
    engine::KeyValueStore store = engine::KeyValueStore::InMemory();
    ReviewPrompt prompt{store, [this] { return today; }};

    // Requests and answers at once; whether the dialog opened.
    bool AskAndAnswer(ReviewAnswer answer) {
        if (!prompt.Request([](ReviewAnswer) {})) return false;
        prompt.Answer(answer);
        return true;
    }
};

TEST_F(Review, RequestsAreSpacedAMonthApartAndThreeAYear) {
    struct Step {
        int daysLater;  // from the previous step
        bool opens;
        int countAfter;
    };
    const std::vector<Step> steps{
        {0, true, 1},     // Jan 10
        {29, false, 1},   // Feb 8: too soon
        {1, true, 2},     // Feb 9
        {30, true, 3},    // Mar 10
        {30, false, 3},   // Apr 9: three this year already
        {200, false, 3},  // Oct 26
        {67, true, 1},    // Jan 1 of the next year: a fresh count
    };
    for (size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE("step " + std::to_string(i));
        today += days{steps[i].daysLater};
        EXPECT_EQ(prompt.CanRequest(), steps[i].opens);
        EXPECT_EQ(AskAndAnswer(ReviewAnswer::Postpone), steps[i].opens);
        EXPECT_EQ(prompt.RequestsThisYear(), steps[i].countAfter);
    }
}

TEST_F(Review, RateAndRefuseEndTheRequestsPostponeAndFeedbackDoNot) {
    const std::vector<std::pair<ReviewAnswer, bool>> cases{{ReviewAnswer::Postpone, true},
                                                           {ReviewAnswer::Feedback, true},
                                                           {ReviewAnswer::Rate, false},
                                                           {ReviewAnswer::Refuse, false}};
    for (const auto& [answer, asksAgain] : cases) {
        SCOPED_TRACE(std::string(engine::ReviewAnswerName(answer)));
        store.DeleteAll();
        std::vector<ReviewAnswer> heard;
        ASSERT_TRUE(prompt.Request([&](ReviewAnswer a) { heard.push_back(a); }));
        EXPECT_TRUE(prompt.IsOpen());
        EXPECT_FALSE(prompt.Request([](ReviewAnswer) {})) << "one dialog at a time";
        prompt.Answer(answer);
        prompt.Answer(ReviewAnswer::Rate);  // a second press after it closed
        EXPECT_EQ(heard, std::vector{answer});
        today += days{ReviewPrompt::MinDaysBetweenRequests};
        EXPECT_EQ(prompt.CanRequest(), asksAgain);
        EXPECT_EQ(prompt.IsStopped(), !asksAgain);
    }
}

TEST_F(Review, TheBookkeepingSurvivesARestart) {
    ASSERT_TRUE(AskAndAnswer(ReviewAnswer::Postpone));
    today += days{40};
    ASSERT_TRUE(AskAndAnswer(ReviewAnswer::Feedback));
    ReviewPrompt restarted{store, [this] { return today + days{40}; }};
    EXPECT_EQ(restarted.RequestsThisYear(), 2);
    EXPECT_TRUE(restarted.CanRequest());
    restarted.NeverAskAgain();
    EXPECT_FALSE(prompt.CanRequest());
}

TEST_F(Review, NonsenseInTheStoreNeverLocksThePromptAway) {
    struct Case {
        std::string key;
        std::optional<int> number;  // else a text
        bool canRequest;
    };
    const std::vector<Case> cases{
        {"ReviewRequests", -5, true},
        {"ReviewRequests", 99, false},  // plausible damage we cannot tell from real use: wait for next year
        {"ReviewRequests", std::nullopt, true},
        {"ReviewLastRequestDay", 1'000'000, true},  // a request "after" today: the clock was set back
        {"ReviewLastRequestDay", std::nullopt, true},
        {"ReviewNeverAsk", 7, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        store.DeleteAll();
        store.SetInt("ReviewYear", 2024);
        if (c.number) {
            store.SetInt(c.key, *c.number);
        } else {
            store.SetString(c.key, "garbage");
        }
        EXPECT_EQ(prompt.CanRequest(), c.canRequest);
    }
}

}  // namespace
