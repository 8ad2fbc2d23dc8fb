/*
 * Checks sequences of tweens, callbacks and waits by running fixed 1/60 s frames and comparing
 * what happened with the frame it happened on. Tests build a timeline, step it, then compare the
 * recorded events and the driven floats or transforms. Times turn into frames by multiplying by
 * 60, so 0.25 s is frame 15. Completion, killing, looping and the loss of a target are covered as
 * well.
 */
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "support/TweenFixture.h"

using namespace engine;

namespace {

// Records the frame of each event; frame 1 is the first tick after the sequence is made.
class Sequences : public testsupport::TweenFixture {
protected:
    struct Event {
        std::string what;
        uint64_t frame;
        friend bool operator==(const Event&, const Event&) = default;
    };
    std::vector<Event> events;
    uint64_t startFrame = Time::FrameCount();
    // The frame is read when the callback fires, not when it is made. The label is captured by
    // value because the callback outlives this call.
    TweenCallback At(std::string what) {
        return [this, what] { events.push_back({what, Time::FrameCount() - startFrame}); };
    }
    float a = 0.0f;
    float b = 0.0f;
    // The lambdas hold a reference to v, so it must outlive the tween; the fixture's own floats
    // do. Linear easing keeps values proportional to time, which makes them easy to predict
    // midway.
    TweenHandle TweenOf(float& v, float end, float duration) {
        return Tweens::To<float>([&v] { return v; }, [&v](float x) { v = x; }, end, duration).SetEase(Ease::Linear);
    }
};

}  // namespace

TEST_F(Sequences, PartsStartAndEndAtTheirTimesToTheFrame) {
    // 0.5 s wait, then a (0.5 s) joined by b (1 s); a callback at 0.25 s; then a wait and a callback.
    Tweens::Sequence()
        .AppendInterval(0.5f)
        .Append(TweenOf(a, 1.0f, 0.5f).OnStart(At("a start")).OnComplete(At("a end")))
        .Join(TweenOf(b, 1.0f, 1.0f).OnComplete(At("b end")))
        .InsertCallback(0.25f, At("at 0.25"))
        .AppendInterval(0.5f)
        .AppendCallback(At("last"))
        .OnComplete(At("sequence end"));
    // The joined b runs from 0.5 s to 1.5 s and outlasts a, so the next wait begins at 1.5 s and
    // the last callback falls at 2 s, frame 120.
    Frames(120);
    const std::vector<Event> expected = {
        {"at 0.25", 15}, {"a start", 30}, {"a end", 60}, {"b end", 90}, {"last", 120}, {"sequence end", 120},
    };
    EXPECT_EQ(events, expected);
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, 1.0f);
}

TEST_F(Sequences, InsertAndPrependPlaceTweensOnTheTimeline) {
    Tweens::Sequence()
        .Append(TweenOf(a, 1.0f, 0.5f).OnComplete(At("a end")))
        .Insert(0.25f, TweenOf(b, 1.0f, 0.25f).OnStart(At("b start")).OnComplete(At("b end")))
        .PrependInterval(1.0f)
        .InsertCallback(0.0f, At("at 0"));
    // The prepended second moves a to 1.0-1.5 s and b to 1.25-1.5 s, frames 75 to 90. The callback
    // at 0 was inserted after the shift, so it fires on the first frame.
    Frames(1);
    EXPECT_EQ(a, 0.0f) << "the prepended wait delays everything added before it";
    Frames(119);
    const std::vector<Event> expected = {{"at 0", 1}, {"b start", 75}, {"a end", 90}, {"b end", 90}};
    EXPECT_EQ(events, expected);
}

TEST_F(Sequences, LaterPartsReadTheirStartWhenTheyAreReached) {
    // The bar fills to 1, drops to 0 at once, then fills to 0.4: each part starts where the last ended.
    std::vector<float> starts;
    Tweens::Sequence()
        .Append(TweenOf(a, 1.0f, 0.5f))
        .Append(TweenOf(a, 0.0f, 0.001f).OnStart([&] { starts.push_back(a); }))
        .AppendInterval(0.5f)
        .Append(TweenOf(a, 0.4f, 0.5f).OnStart([&] { starts.push_back(a); }));
    // At 0.75 s the fill and the 0.001 s drop are over and the wait, which lasts until 1.001 s, is
    // still running.
    Frames(45);
    EXPECT_EQ(a, 0.0f);
    Frames(46);  // 1.501 s in all
    EXPECT_NEAR(a, 0.4f, 1e-6f);
    EXPECT_EQ(starts, (std::vector<float>{1.0f, 0.0f}));
}

TEST_F(Sequences, CompleteRunsWhatIsLeftInOrderAndEndsOnTheLastValues) {
    SequenceHandle glow = Tweens::Sequence();
    glow.Append(TweenOf(a, 0.8f, 0.3f))
        .Append(TweenOf(a, 0.0f, 2.0f).SetEase(Ease::InCubic).OnComplete(At("back")))
        .AppendCallback(At("callback"))
        .OnComplete(At("done"));
    // Ten frames stop inside the first 0.3 s part. Complete then runs the rest without a tick, so
    // all three events carry frame 10.
    Frames(10);
    glow.Complete();
    EXPECT_EQ(a, 0.0f);
    EXPECT_EQ(events, (std::vector<Event>{{"back", 10}, {"callback", 10}, {"done", 10}}));
    EXPECT_FALSE(glow.IsActive());
}

TEST_F(Sequences, AnEmptySequenceCompletesAtTheNextUpdate) {
    Tweens::Sequence().OnComplete(At("done"));
    EXPECT_TRUE(events.empty());
    Frames(1);
    EXPECT_EQ(events, (std::vector<Event>{{"done", 1}}));
}

TEST_F(Sequences, KillingASequenceByIdStopsItsPartsWithoutCompletion) {
    Transform& rock = scene().CreateObject("Rock")->GetTransform();
    Tweens::Sequence()
        .Append(Tweens::Move(rock, {0, 0, -5}, 0.8f).SetEase(Ease::OutQuad))
        .Append(Tweens::Move(rock, {0, 0, 15}, 1.2f).SetEase(Ease::InQuad).OnComplete(At("fell")))
        .SetId("PlayerJump");
    Frames(30);
    const glm::vec3 at = rock.Position();
    // The count is 1 because the sequence is killed as a whole and its two moves are not counted
    // separately.
    EXPECT_EQ(Tweens::Kill("PlayerJump"), 1);
    // Two more seconds exceed the 1.5 s that were left, so a surviving part would have moved the
    // rock or recorded its end.
    Frames(120);
    EXPECT_EQ(rock.Position(), at);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(Sequences, RestartLoopsRewindThePartsAndFireCallbacksEachLoop) {
    int loops = 0;
    Tweens::Sequence()
        .Append(TweenOf(a, 1.0f, 0.25f))
        .Append(TweenOf(b, 1.0f, 0.25f))
        .InsertCallback(0.1f, [&] { ++loops; })
        .SetLoops(3);
    // One loop takes 30 frames; six more are 0.1 s into the second, where the callback fires again
    // and a is at 0.1 / 0.25 = 0.4.
    Frames(30 + 6);
    EXPECT_EQ(loops, 2);
    EXPECT_NEAR(a, 0.4f, 1e-3f);
    EXPECT_EQ(b, 0.0f) << "the second part was rewound to its start";
    // This brings the total to 90 frames, the end of the third and last loop.
    Frames(30 - 6 + 30);
    EXPECT_EQ(loops, 3);
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, 1.0f);
}

TEST_F(Sequences, APartWhoseTargetIsDestroyedEndsTheWholeSequenceQuietly) {
    SceneObject* logo = scene().CreateObject("Logo");
    Tweens::Sequence()
        .Append(Tweens::Scale(logo->GetTransform(), 1.0f, 0.5f))
        .AppendCallback(At("callback"))
        .OnComplete(At("done"))
        .OnKill(At("kill"));
    Frames(5);
    // The target goes while its 0.5 s scale is still running; neither the completion nor the kill
    // callback may fire after that.
    logo->GetScene().Destroy(logo);
    Frames(60);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(tweens.ActiveCount(), 0);
}
