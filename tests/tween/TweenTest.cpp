/*
 * Steps tweens frame by frame on the fixture's clock, 1/60 s to a frame, and checks values,
 * callbacks and handle state at exact frame counts. Most tests make a tween through the static
 * calls, keep its handle if they must act on it later, run some frames and then compare. Durations
 * are picked so that their ends fall on whole frames, which lets a test look one frame before the
 * end and again on it. The tests on a float share one fixture member as both the source and the
 * output of the tween, and those on callback order write names into a shared journal.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "support/TweenFixture.h"

using namespace engine;

namespace {

class Tweening : public testsupport::TweenFixture {
protected:
    // Both the start and the output of a FloatTween: the getter reads it when the tween starts, so
    // setting it beforehand chooses the start. Two such tweens running at once would write over
    // each other.
    float value = 0.0f;
    // The getter and setter capture the fixture, so the tween must not be stepped once the fixture
    // is gone.
    TweenHandle FloatTween(float end, float duration) {
        return Tweens::To<float>([this] { return value; }, [this](float v) { value = v; }, end, duration);
    }
    std::vector<std::string> journal;
    // Copies the text into the callback, because the callback runs long after the argument has
    // ended. Entries land in the order the callbacks run, which is what the journal comparisons
    // rely on.
    TweenCallback Note(std::string what) {
        return [this, what] { journal.push_back(what); };
    }
};

}  // namespace

TEST_F(Tweening, MoveReachesItsTargetInTheFrameItsTimeIsUp) {
    Transform& t = MakeObject()->GetTransform();
    bool done = false;
    Tweens::Move(t, {6.0f, 0.0f, 0.0f}, 0.5f).SetEase(Ease::Linear).OnComplete([&] { done = true; });
    // 15 frames are 0.25 s, half of the duration, so linear x is 3. The next 14 stop one frame
    // short of the end.
    Frames(15);
    EXPECT_NEAR(t.Position().x, 3.0f, 1e-3f);
    Frames(14);
    EXPECT_FALSE(done);
    Frames(1);
    EXPECT_TRUE(done) << "30 frames of 1/60 s are 0.5 s";
    // Compared exactly: the last step has to write the end value itself, not an interpolation
    // close to it.
    EXPECT_EQ(t.Position(), glm::vec3(6.0f, 0.0f, 0.0f));
}

TEST_F(Tweening, ValuesAreReadWhenTheTweenStartsAfterItsDelay) {
    FloatTween(10.0f, 0.5f).SetDelay(0.5f).SetEase(Ease::Linear);
    Frames(20);
    EXPECT_EQ(value, 0.0f);
    value = 4.0f;  // changed during the delay: the tween starts from here
    // The first 10 frames use up the 30-frame delay and the other 15 are half of the tween: 4 +
    // (10 - 4) * 0.5 = 7. A start value read at creation would give 5 instead.
    Frames(10 + 15);
    EXPECT_NEAR(value, 7.0f, 1e-3f);
}

TEST_F(Tweening, AZeroLengthTweenCompletesAtTheNextUpdateNotAtOnce) {
    int completions = 0;
    FloatTween(3.0f, 0.0f).OnComplete([&] { ++completions; });
    // Creating the tween must neither write the value nor call back, even though there is no time
    // to wait for.
    EXPECT_EQ(value, 0.0f);
    EXPECT_EQ(completions, 0);
    Frames(1);
    EXPECT_EQ(value, 3.0f);
    EXPECT_EQ(completions, 1);
}

TEST_F(Tweening, KillEndsWithoutCompletionAndCompleteJumpsToTheEnd) {
    struct Case {
        const char* name;
        void (*end)(TweenHandle&);
        // A negative number means that the value must stay where it was when the tween was ended;
        // otherwise it is the exact value expected.
        float value;
        std::vector<std::string> journal;
    };
    const Case cases[] = {
        {"Kill", [](TweenHandle& h) { h.Kill(); }, -1.0f, {"start", "kill"}},
        {"Kill(complete)", [](TweenHandle& h) { h.Kill(true); }, 8.0f, {"start", "complete", "kill"}},
        {"Complete", [](TweenHandle& h) { h.Complete(); }, 8.0f, {"start", "complete", "kill"}},
    };
    for (const Case& c : cases) {
        journal.clear();
        value = 0.0f;
        TweenHandle h = FloatTween(8.0f, 1.0f).OnStart(Note("start")).OnComplete(Note("complete")).OnKill(Note("kill"));
        Frames(6);
        // No ease is set here, so the value after 6 frames is read back rather than worked out.
        const float midway = value;
        c.end(h);
        EXPECT_EQ(value, c.value < 0.0f ? midway : c.value) << c.name;
        EXPECT_EQ(journal, c.journal) << c.name;
        EXPECT_FALSE(h.IsActive()) << c.name;
        // Together with the first 6 frames this passes the full 60-frame duration, so a tween
        // still being stepped would add a second completion.
        Frames(60);
        EXPECT_EQ(journal, c.journal) << c.name << ": nothing runs after the end";
    }
}

TEST_F(Tweening, LoopsRestartOrGoBackAndForthAsManyTimesAsAsked) {
    struct Case {
        LoopType type;
        int loops;
        float valueAtEnd;
        float valueHalfWayThroughSecondLoop;
    };
    // An odd number of yoyo loops ends on a forward run, at 1; an even number ends on a way back,
    // at 0.
    const Case cases[] = {
        {LoopType::Restart, 3, 1.0f, 0.5f},
        {LoopType::Yoyo, 3, 1.0f, 0.5f},
        {LoopType::Yoyo, 2, 0.0f, 0.5f},
    };
    for (const Case& c : cases) {
        // Without the reset, the next case would start from the end value of the one before.
        value = 0.0f;
        int steps = 0;
        bool done = false;
        FloatTween(1.0f, 0.5f).SetEase(Ease::Linear).SetLoops(c.loops, c.type).OnStepComplete([&] { ++steps; }).OnComplete([&] {
            done = true;
        });
        // One whole loop of 30 frames and half of the second. Restart is half way up and yoyo half
        // way down, so both read 0.5.
        Frames(30 + 15);
        EXPECT_NEAR(value, c.valueHalfWayThroughSecondLoop, 1e-3f);
        EXPECT_EQ(steps, 1);
        // Stops one frame before the end. With 3 loops this is 44 frames, 89 of 90 in total; with
        // 2 loops it is 14, 59 of 60.
        Frames(30 * (c.loops - 1) - 15 - 1);
        EXPECT_FALSE(done);
        Frames(1);
        EXPECT_TRUE(done);
        // The last loop counts as a step too, besides calling the completion.
        EXPECT_EQ(steps, c.loops);
        EXPECT_NEAR(value, c.valueAtEnd, 1e-6f);
    }
}

TEST_F(Tweening, YoyoComesBackTheWayItWent) {
    // An uneven ease is needed here. Half way through a loop InQuad gives 0.25, and the way back
    // must pass 0.25 as well; easing the return afresh from 1 would give 0.75. A linear tween
    // reads 0.5 either way and could not tell them apart.
    FloatTween(1.0f, 0.5f).SetEase(Ease::InQuad).SetLoops(2, LoopType::Yoyo);
    Frames(15);
    const float forward = value;
    Frames(30);
    EXPECT_NEAR(value, forward, 1e-4f) << "a quarter from the end on the way back is a quarter in on the way out";
}

TEST_F(Tweening, EndlessLoopsRunUntilKilledAndCompleteEndsTheCurrentLoop) {
    int steps = 0;
    TweenHandle h = FloatTween(1.0f, 0.1f).SetEase(Ease::Linear).SetLoops(-1).OnStepComplete([&] { ++steps; });
    Frames(600);
    EXPECT_TRUE(h.IsActive());
    // A loop of 0.1 s takes 6 frames, so 600 frames make 100 loops. The 3 further frames leave the
    // tween in the middle of the next one when Complete is called.
    EXPECT_EQ(steps, 100);
    Frames(3);
    h.Complete();
    EXPECT_EQ(value, 1.0f);
    EXPECT_FALSE(h.IsActive());
}

TEST_F(Tweening, TimeScaleZeroStopsScaledTweensButNotUnscaledOnes) {
    float real = 0.0f;
    FloatTween(1.0f, 1.0f).SetEase(Ease::Linear);
    // SetUpdate(true) makes this tween run on unscaled time.
    Tweens::To<float>([&] { return real; }, [&](float v) { real = v; }, 1.0f, 1.0f).SetEase(Ease::Linear).SetUpdate(true);
    Time::SetTimeScale(0.0f);
    Frames(30);
    // The scale is set through a static call, so it is put back before the checks.
    Time::SetTimeScale(1.0f);
    EXPECT_EQ(value, 0.0f);
    EXPECT_NEAR(real, 0.5f, 1e-3f);
}

TEST_F(Tweening, PausedTweensHoldAndPlayGoesOn) {
    TweenHandle h = FloatTween(1.0f, 1.0f).SetEase(Ease::Linear);
    Frames(30);
    h.Pause();
    EXPECT_FALSE(h.IsPlaying());
    Frames(30);
    EXPECT_NEAR(value, 0.5f, 1e-3f);
    h.Play();
    // The 30 paused frames do not count: 30 + 15 played frames are 0.75 s, both in value and in
    // Elapsed.
    Frames(15);
    EXPECT_NEAR(value, 0.75f, 1e-3f);
    EXPECT_NEAR(h.Elapsed(), 0.75f, 1e-3f);
}

TEST_F(Tweening, KillByIdAndByTargetEndOnlyTheMatchingTweens) {
    Transform& camera = MakeObject("Camera")->GetTransform();
    Transform& rock = MakeObject("Rock")->GetTransform();
    TweenHandle shake = Tweens::ShakePosition(camera, 300.0f, 0.1f, 9, 60.0f, false);
    TweenHandle punch = Tweens::PunchPosition(camera, {0, 0, -2}, 0.4f);
    TweenHandle jump = Tweens::Move(rock, {0, 0, 10}, 2.0f).SetId("PlayerJump");
    TweenHandle other = Tweens::Move(rock, {0, 5, 0}, 2.0f).SetId(7);
    // 3 frames are 0.05 s, less than the shortest duration here, so the tweens that end do so
    // because of the kills.
    Frames(3);
    // Neither camera tween was given a target by SetTarget; they are found by the transform they
    // were made for.
    EXPECT_EQ(Tweens::KillTarget(&camera), 2);
    EXPECT_FALSE(shake.IsActive());
    EXPECT_FALSE(punch.IsActive());
    EXPECT_TRUE(jump.IsActive());
    EXPECT_EQ(Tweens::Kill("PlayerJump"), 1);
    EXPECT_FALSE(jump.IsActive());
    EXPECT_TRUE(other.IsActive());
    EXPECT_EQ(Tweens::Kill(7), 1);
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(Tweening, CompletingATargetsTweensLeavesTheOnesTheirCompletionsStart) {
    Transform& enemy = MakeObject("Enemy")->GetTransform();
    TweenHandle step;
    // The follow-up moves the same target while CompleteTarget is still at work. It must be
    // neither completed nor counted, hence the result of 1.
    Tweens::RotateBy(enemy, {0, 0, 90}, Space::Self, 0.12f).OnComplete([&] { step = Tweens::Move(enemy, {1, 0, 0}, 0.28f); });
    Frames(2);
    EXPECT_EQ(Tweens::CompleteTarget(&enemy), 1);
    EXPECT_NEAR(Transform::QuatToEuler(enemy.Rotation()).z, 90.0f, 1e-3f);
    EXPECT_TRUE(step.IsActive());
}

TEST_F(Tweening, ATweenWhoseTargetWasDestroyedEndsQuietly) {
    SceneObject* coin = MakeObject("Coin");
    Transform& t = coin->GetTransform();
    TweenHandle h = Tweens::RotateBy(t, {0, 540, 0}, Space::World, 0.8f)
                        .OnComplete(Note("complete"))
                        .OnKill(Note("kill"))
                        .OnUpdate(Note("update"));
    Frames(2);
    journal.clear();
    Destroy(coin);
    Frames(1);  // the object goes at the end of this frame
    // The update callback may still have run in the frame of the destruction, so the journal is
    // emptied again before the silence is checked.
    journal.clear();
    Frames(60);
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(h.IsActive());
    h.Complete();  // a stale handle is a no-op
    h.SetEase(Ease::Linear).Kill();
    EXPECT_TRUE(journal.empty());
}

TEST_F(Tweening, RotateByKeepsWholeTurnsAboutWorldOrOwnAxes) {
    // From a 90 degree lean about x, a quarter turn about the world z and about the own z differ.
    Transform& world = MakeObject()->GetTransform();
    Transform& self = MakeObject()->GetTransform();
    for (Transform* t : {&world, &self}) t->SetRotation(Transform::EulerToQuat({90.0f, 0.0f, 0.0f}));
    const glm::quat lean = world.Rotation();
    const glm::quat quarter = Transform::EulerToQuat({0.0f, 0.0f, 90.0f});
    Tweens::RotateBy(world, {0, 0, 90}, Space::World, 0.5f);
    Tweens::RotateBy(self, {0, 0, 90}, Space::Self, 0.5f);
    Frames(30);
    // A quaternion and its negative are the same rotation, so the absolute dot product is compared
    // with 1.
    EXPECT_NEAR(glm::abs(glm::dot(world.Rotation(), quarter * lean)), 1.0f, 1e-5f);
    EXPECT_NEAR(glm::abs(glm::dot(self.Rotation(), lean * quarter)), 1.0f, 1e-5f);
    // Makes sure the two orders of multiplication really part here: with these quarter turns the
    // dot product is about 0.5.
    EXPECT_LT(glm::abs(glm::dot(world.Rotation(), self.Rotation())), 0.99f);

    // One and a half turns pass the start once on the way and end half way round.
    Transform& coin = MakeObject()->GetTransform();
    // 540 degrees in 0.6 s are 900 degrees a second, so 24 frames make 360. Blending between the
    // first and last orientation would lose that whole turn.
    Tweens::RotateBy(coin, {0, 540, 0}, Space::World, 0.6f).SetEase(Ease::Linear);
    Frames(24);
    EXPECT_NEAR(glm::length(coin.Forward() - glm::vec3(0, 0, 1)), 0.0f, 1e-4f) << "a whole turn at 0.4 s";
    Frames(12);
    EXPECT_NEAR(glm::length(coin.Forward() - glm::vec3(0, 0, -1)), 0.0f, 1e-4f);
}

TEST_F(Tweening, RelativeEndsAreOffsetsFromTheStart) {
    Transform& t = MakeObject()->GetTransform();
    t.SetPosition({1.0f, 2.0f, 3.0f});
    // Taken as an absolute end, this would finish at (0, 0, -2); as an offset it finishes at (1,
    // 2, 1).
    Tweens::Move(t, {0.0f, 0.0f, -2.0f}, 0.1f).SetRelative();
    Frames(6);
    EXPECT_EQ(t.Position(), glm::vec3(1.0f, 2.0f, 1.0f));
}

TEST_F(Tweening, CountersShowWholeNumbersAndEndOnTheTarget) {
    std::vector<int> shown;
    Tweens::Count(
        0, 7,
        [&](int v) {
            // Drops only repeats in a row, so a number that came back later would still show up in
            // the list.
            if (shown.empty() || shown.back() != v) shown.push_back(v);
        },
        0.5f)
        .SetEase(Ease::Linear);
    Frames(30);
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
}

TEST_F(Tweening, CallbacksMayKillTheirOwnTweenAndStartNewOnes) {
    TweenHandle chained;
    TweenHandle h = FloatTween(1.0f, 1.0f);
    // Attached after h is assigned, since the callback kills its tween through that very variable.
    h.OnUpdate([&] {
        h.Kill();
        chained = FloatTween(5.0f, 0.0f);
    });
    Frames(1);
    EXPECT_FALSE(h.IsActive());
    EXPECT_TRUE(chained.IsActive()) << "made during the update, it waits for the next";
    Frames(1);
    EXPECT_EQ(value, 5.0f);
}

TEST_F(Tweening, ACallbackThatThrowsIsLoggedAndTheOthersGoOn) {
    LogCapture log;
    float other = 0.0f;
    FloatTween(1.0f, 0.0f).OnComplete([] { throw std::runtime_error("bad"); });
    // Shares its one update with the throwing tween and must still reach 2.
    Tweens::To<float>([&] { return other; }, [&](float v) { other = v; }, 2.0f, 0.0f);
    Frames(1);
    EXPECT_TRUE(log.Contains("Tween callback failed: bad"));
    EXPECT_EQ(other, 2.0f);
}

namespace {
// A target that is no scene object: the tweens work on it through its getter and setter pairs, and
// the Trackable base lets them notice its end.
struct Picture : Trackable {
    glm::vec4 color{1.0f, 1.0f, 1.0f, 1.0f};
    float fill = 0.0f;
    glm::vec2 anchored{0.0f};
    glm::vec4 Color() const { return color; }
    void SetColor(const glm::vec4& c) { color = c; }
    float FillAmount() const { return fill; }
    void SetFillAmount(float f) { fill = f; }
    glm::vec2 AnchoredPosition() const { return anchored; }
    void SetAnchoredPosition(const glm::vec2& a) { anchored = a; }
};
}  // namespace

TEST_F(Tweening, InterfaceTargetsTweenByTheirAccessorsAndEndWithTheirTarget) {
    auto picture = std::make_unique<Picture>();
    Tweens::Fade(*picture, 0.0f, 0.5f).SetEase(Ease::Linear);
    Tweens::Fill(*picture, 0.2f, 0.5f);
    Tweens::AnchorPosX(*picture, -300.0f, 0.5f);
    Frames(30);
    // Fade must change alpha alone, and AnchorPosX below must leave y alone.
    EXPECT_EQ(picture->color, glm::vec4(1.0f, 1.0f, 1.0f, 0.0f));
    EXPECT_FLOAT_EQ(picture->fill, 0.2f);
    EXPECT_EQ(picture->anchored, glm::vec2(-300.0f, 0.0f));

    // Endless, so that nothing but the death of its target can end it.
    Tweens::Color(*picture, {1.0f, 0.0f, 0.0f, 1.0f}, 1.0f).SetLoops(-1, LoopType::Yoyo);
    Frames(3);
    EXPECT_TRUE(tweens.IsTweening(picture.get()));
    picture.reset();
    Frames(1);  // must not touch the freed picture
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(Tweening, PauseAndPlayByIdOrTargetActOnlyOnTheTweensTheyName) {
    Transform& rock = MakeObject()->GetTransform();
    Transform& goblin = MakeObject()->GetTransform();
    Tweens::Move(rock, {6, 0, 0}, 1.0f).SetEase(Ease::Linear).SetId("PlayerJump");
    Tweens::Move(goblin, {6, 0, 0}, 1.0f).SetEase(Ease::Linear).SetTarget(&goblin);
    // Paused before their first update, so both positions must still be 0 after 30 frames.
    EXPECT_EQ(TweenManager::Current()->Pause("PlayerJump"), 1);
    EXPECT_EQ(TweenManager::Current()->PauseTarget(&goblin), 1);
    Frames(30);
    EXPECT_FLOAT_EQ(rock.Position().x, 0.0f);
    EXPECT_FLOAT_EQ(goblin.Position().x, 0.0f);
    EXPECT_EQ(TweenManager::Current()->PlayTarget(&goblin), 1);
    EXPECT_EQ(TweenManager::Current()->Play("Nothing"), 0);
    Frames(30);
    // Playing by target resumed the goblin alone; an id that matches nothing changes nothing and
    // counts 0.
    EXPECT_FLOAT_EQ(rock.Position().x, 0.0f);
    EXPECT_NEAR(goblin.Position().x, 3.0f, 1e-3f);
}
