/*
 * Drives the review dialog by pressing its buttons by name in a UiSystem. A request on the prompt
 * makes the presenter show the dialog, and a click travels back through the prompt to the callback
 * given with the request.
 */
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/review/ReviewCanvasPresenter.h"
#include "engine/review/ReviewPrompt.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/UiSystem.h"
#include "support/EngineFixture.h"

using engine::ReviewAnswer;

namespace {

class ReviewDialog : public testsupport::EngineFixture {
protected:
    ReviewDialog() { engine.AddSystem(ui); }
    // The base fixture's engine outlives ui, so ui is unregistered before it is destroyed.
    ~ReviewDialog() override { engine.RemoveSystem(ui); }

    engine::UiSystem ui{""};
    engine::KeyValueStore store = engine::KeyValueStore::InMemory();
    // A fixed day keeps the result independent of the real date.
    engine::ReviewPrompt prompt{store, [] { return std::chrono::sys_days{std::chrono::year{2025} / 3 / 1}; }};
    engine::ReviewCanvasPresenter presenter{prompt};
};

TEST_F(ReviewDialog, EachButtonGivesItsAnswerAndClosesTheDialog) {
    const std::vector<std::pair<std::string, ReviewAnswer>> buttons{{"ReviewRateButton", ReviewAnswer::Rate},
                                                                    {"ReviewPostponeButton", ReviewAnswer::Postpone},
                                                                    {"ReviewFeedbackButton", ReviewAnswer::Feedback},
                                                                    {"ReviewRefuseButton", ReviewAnswer::Refuse}};
    EXPECT_FALSE(ui.Click("ReviewRateButton").ok) << "nothing shows before a request";
    for (const auto& [name, answer] : buttons) {
        // The clock stands still, so the request recorded in the previous pass would block this
        // one; Rate would even end requests for good.
        store.DeleteAll();
        std::optional<ReviewAnswer> heard;
        ASSERT_TRUE(prompt.Request([&](ReviewAnswer a) { heard = a; }));
        EXPECT_TRUE(ui.Click(name).ok) << name;
        EXPECT_EQ(heard, answer) << name;
        EXPECT_FALSE(prompt.IsOpen());
        EXPECT_EQ(ui.FindButton(name), nullptr) << "the dialog is hidden again";
    }
}

}  // namespace
