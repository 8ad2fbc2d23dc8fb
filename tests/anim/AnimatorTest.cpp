/*
 * Checks when an Animator passes triggers, bool changes and time on to its controller. The
 * recording controller writes what it is told into a journal shared with the test, since the
 * controller itself is handed over to the animator. Triggers wait for a frame to deliver them,
 * while bool changes are reported within the call that makes them.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

struct Journal {
    std::vector<std::string> events;
    float animatedSeconds = 0.0f;
    int animateCalls = 0;
};

class RecordingController : public AnimatorController {
public:
    explicit RecordingController(std::shared_ptr<Journal> journal) : journal_(std::move(journal)) {}
    void OnTrigger(Animator&, std::string_view trigger) override {
        journal_->events.push_back("trigger " + std::string(trigger));
    }
    void OnBoolChanged(Animator&, std::string_view name, bool value) override {
        journal_->events.push_back(std::string(name) + (value ? " on" : " off"));
    }
    void Animate(Animator&, float dt) override {
        journal_->animatedSeconds += dt;
        ++journal_->animateCalls;
    }

private:
    std::shared_ptr<Journal> journal_;
};

class AnimatorTest : public testsupport::EngineFixture {
protected:
    AnimatorTest() {
        // The member initialisers have already run here, so the journal exists when its pointer is
        // copied into the controller.
        animator = scene().CreateObject("Goblin")->AddComponent<Animator>(std::make_unique<RecordingController>(journal));
    }
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, TriggerReachesTheControllerOnceOnTheNextUpdate) {
    animator->SetTrigger("Damaged");
    animator->SetTrigger("Damaged");
    EXPECT_TRUE(animator->IsTriggerSet("Damaged"));
    EXPECT_TRUE(journal->events.empty());
    // The second frame shows that the first used the trigger up and it is not delivered again.
    Frames(2);
    EXPECT_EQ(journal->events, std::vector<std::string>{"trigger Damaged"});
    EXPECT_FALSE(animator->IsTriggerSet("Damaged"));
}

TEST_F(AnimatorTest, ResetTriggerCancelsItBeforeItFires) {
    animator->SetTrigger("Death");
    animator->ResetTrigger("Death");
    Frames(1);
    EXPECT_TRUE(journal->events.empty());
}

TEST_F(AnimatorTest, BoolsReadFalseUntilSetAndReportOnlyChanges) {
    EXPECT_FALSE(animator->GetBool("HasShield"));
    animator->SetBool("HasShield", false);
    animator->SetBool("HasShield", true);
    animator->SetBool("HasShield", true);
    animator->SetBool("laughin", true);
    animator->SetBool("HasShield", false);
    EXPECT_EQ(journal->events, (std::vector<std::string>{"HasShield on", "laughin on", "HasShield off"}));
    EXPECT_TRUE(animator->GetBool("laughin"));
}

TEST_F(AnimatorTest, ControllerAnimatesInScaledTime) {
    animator->speed = 2.0f;
    Seconds(1.0f);
    // The tolerance covers one frame more or less, which at double speed is 1/30 s.
    EXPECT_NEAR(journal->animatedSeconds, 2.0f, 0.05f);
}

}  // namespace

TEST_F(AnimatorTest, ARestingControllerIsSkippedThenHandedAllTheTimeAndATriggerEndsTheRest) {
    Frames(1);  // the animator's first update
    const float step = 1.0f / 60.0f;
    animator->RestFor(10);
    // The eleventh frame receives 11 steps at once and the nine after it one each; with the first
    // update that makes 11 + 9 + 1 = 21 steps.
    Frames(20);
    EXPECT_EQ(journal->animateCalls, 1 + 10);  // ten frames skipped, the eleventh on
    EXPECT_NEAR(journal->animatedSeconds, 21 * step, 1e-4f);
    animator->RestFor(100);
    Frames(3);
    // The trigger cuts the 100-frame rest short: the next frame gets the three skipped steps and
    // its own, so 21 + 4 = 25.
    animator->SetTrigger("Move");
    Frames(1);
    EXPECT_EQ(journal->events, std::vector<std::string>{"trigger Move"});
    EXPECT_NEAR(journal->animatedSeconds, 25 * step, 1e-4f);
}
