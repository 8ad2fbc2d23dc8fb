// Plain value tweens are stepped in bulk once they have started; these check that anything reaching
// such a tween from outside (a callback in the same update, a dying target) sees exactly what the
// one-by-one step would have shown.

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Objects.h"
#include "engine/tween/Tweens.h"
#include "support/TweenFixture.h"

using namespace engine;

namespace {

// What the completion of a 15-frame tween does to a running one-second linear tween ("B", 0 to 1),
// made before or after it; B's value 1, 2 and 6 frames later.
struct CallbackCase {
    const char* name;
    bool runningMadeFirst;
    std::function<void(TweenHandle&)> act;
    float at15;
    float at16;
    float at20;
};

class LaneChanges : public testsupport::TweenFixture, public ::testing::WithParamInterface<CallbackCase> {
protected:
    float value = 0.0f;
};

}  // namespace

TEST_P(LaneChanges, ACallbackInTheSameUpdateNeitherSkipsNorRepeatsAStep) {
    const CallbackCase& c = GetParam();
    TweenHandle running;
    auto makeRunning = [&] {
        running = Tweens::To<float>([this] { return value; }, [this](float v) { value = v; }, 1.0f, 1.0f).SetEase(Ease::Linear);
    };
    if (c.runningMadeFirst) makeRunning();
    float other = 0.0f;
    Tweens::To<float>([&] { return other; }, [&](float v) { other = v; }, 1.0f, 0.25f).OnComplete([&] { c.act(running); });
    if (!c.runningMadeFirst) makeRunning();
    Frames(15);
    EXPECT_NEAR(value, c.at15, 1e-5f);
    Frames(1);
    EXPECT_NEAR(value, c.at16, 1e-5f);
    Frames(4);
    EXPECT_NEAR(value, c.at20, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(
    Tweening, LaneChanges,
    ::testing::Values(CallbackCase{"SetEaseOnALaterTween", false, [](TweenHandle& h) { h.SetEase(Ease::Linear); }, 0.25f,
                                   16.0f / 60.0f, 20.0f / 60.0f},
                      CallbackCase{"SetEaseOnAnEarlierTween", true, [](TweenHandle& h) { h.SetEase(Ease::Linear); }, 0.25f,
                                   16.0f / 60.0f, 20.0f / 60.0f},
                      CallbackCase{"ReadElapsed", false, [](TweenHandle& h) { EXPECT_NEAR(h.Elapsed(), 0.25f, 1e-5f); }, 0.25f,
                                   16.0f / 60.0f, 20.0f / 60.0f},
                      CallbackCase{"Pause", false, [](TweenHandle& h) { h.Pause(); }, 0.25f, 0.25f, 0.25f},
                      CallbackCase{"PauseThenPlay", true,
                                   [](TweenHandle& h) {
                                       h.Pause();
                                       h.Play();
                                   },
                                   0.25f, 16.0f / 60.0f, 20.0f / 60.0f},
                      CallbackCase{"Kill", false, [](TweenHandle& h) { h.Kill(); }, 0.25f, 0.25f, 0.25f},
                      CallbackCase{"Complete", true, [](TweenHandle& h) { h.Complete(); }, 1.0f, 1.0f, 1.0f}),
    [](const ::testing::TestParamInfo<CallbackCase>& param) { return std::string(param.param.name); });

class LaneTargets : public testsupport::TweenFixture {};

TEST_F(LaneTargets, TweensWhoseTargetDiesMidWayStopAtTheNextUpdateWithoutCallbacks) {
    std::vector<std::string> journal;
    SceneObject* doomed = MakeObject("Doomed");
    Transform& kept = MakeObject("Kept")->GetTransform();
    TweenHandle move =
        Tweens::Move(doomed->GetTransform(), {6, 0, 0}, 1.0f).OnComplete([&] { journal.push_back("complete"); }).OnKill([&] {
            journal.push_back("kill");
        });
    TweenHandle scale = Tweens::Scale(doomed->GetTransform(), 2.0f, 1.0f);
    TweenHandle other = Tweens::Move(kept, {0, 6, 0}, 1.0f).SetEase(Ease::Linear);
    Frames(10);
    Destroy(doomed);
    Frames(1);  // destroyed at the end of this frame
    Frames(1);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(scale.IsActive());
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(tweens.ActiveCount(), 1);
    Frames(48);
    EXPECT_EQ(kept.Position(), glm::vec3(0, 6, 0));
    EXPECT_FALSE(other.IsActive());
}
