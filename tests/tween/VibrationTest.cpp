/*
 * Checks the tweens that swing around a resting value, namely punches, shakes and jumps, by
 * sampling their targets after every frame. Because the path between start and end matters here,
 * most tests keep the furthest value seen over the whole duration and then compare the final pose
 * with the starting one. The remaining ones look at looping, early completion and the use of the
 * random generator.
 */
#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "engine/tween/Tweens.h"
#include "support/TweenFixture.h"

using namespace engine;

namespace {

class Vibrations : public testsupport::TweenFixture {};

// Rests away from zero on both axes, so returning to the start cannot be mistaken for returning to
// the origin.
struct Widget : Trackable {
    glm::vec2 anchored{12.0f, -4.0f};
    glm::vec2 AnchoredPosition() const { return anchored; }
    void SetAnchoredPosition(const glm::vec2& a) { anchored = a; }
};

}  // namespace

TEST_F(Vibrations, PunchesAndShakesComeBackToWhereTheyStarted) {
    struct Case {
        const char* name;
        TweenHandle (*start)(Transform&);
        // The duration in frames of 1/60 s: 0.1 s is 6, 0.15 s is 9 and 0.4 s is 24.
        int frames;
    };
    const Case cases[] = {
        {"directed punch",
         [](Transform& t) {
             return Tweens::PunchPosition(t, {0, 0.1f, 0}, 0.1f, 5, 0.3f);
         },
         6},
        {"z punch",
         [](Transform& t) {
             return Tweens::PunchPosition(t, {0, 0, -2}, 0.4f, 1, 0.5f);
         },
         24},
        {"button press",
         [](Transform& t) {
             return Tweens::PunchScale(t, {-0.3f, -0.3f, 0}, 0.4f, 3, 0.3f);
         },
         24},
        {"punch rotation",
         [](Transform& t) {
             return Tweens::PunchRotation(t, {0, 0, 30}, 0.5f);
         },
         30},
        {"rock bounce", [](Transform& t) { return Tweens::ShakeRotation(t, 0.15f, 50.0f, 4, 90.0f, true); }, 9},
        {"rumble", [](Transform& t) { return Tweens::ShakePosition(t, 1.0f, 0.1f, 9, 60.0f, false); }, 60},
    };
    for (const Case& c : cases) {
        Transform& t = MakeObject()->GetTransform();
        // An uneven pose, so that a tween which resets position or rotation to a default fails.
        t.SetLocalPosition({1.0f, 2.0f, 3.0f});
        t.SetLocalRotation(Transform::EulerToQuat({10.0f, 20.0f, 30.0f}));
        t.SetLocalScale(glm::vec3(1.0f));
        const glm::vec3 position = t.LocalPosition();
        const glm::quat rotation = t.LocalRotation();
        c.start(t);
        float moved = 0.0f;
        for (int f = 0; f < c.frames; ++f) {
            Frames(1);
            // Mixes lengths with a rotation measure, which is fine because the result is only
            // compared with zero. It keeps a tween that does nothing from passing the return
            // checks.
            moved = std::max({moved, glm::length(t.LocalPosition() - position), glm::length(t.LocalScale() - glm::vec3(1.0f)),
                              1.0f - std::abs(glm::dot(t.LocalRotation(), rotation))});
        }
        EXPECT_GT(moved, 0.0f) << c.name << " moved at all";
        EXPECT_NEAR(glm::length(t.LocalPosition() - position), 0.0f, 1e-5f) << c.name;
        EXPECT_NEAR(glm::length(t.LocalScale() - glm::vec3(1.0f)), 0.0f, 1e-5f) << c.name;
        EXPECT_NEAR(std::abs(glm::dot(t.LocalRotation(), rotation)), 1.0f, 1e-5f) << c.name;
    }
}

TEST_F(Vibrations, APunchFirstGoesTheFullOffsetThenSpringsBack) {
    Transform& camera = MakeObject()->GetTransform();
    // With a single swing and a linear ease, one of the 24 sampled frames has to come within 0.001
    // of the full offset.
    Tweens::PunchPosition(camera, {0.0f, 0.0f, -2.0f}, 0.4f, 1, 0.5f).SetEase(Ease::Linear);
    float furthest = 0.0f;
    for (int f = 0; f < 24; ++f) {
        Frames(1);
        // The punch goes towards negative z, so the furthest point is the smallest value.
        furthest = std::min(furthest, camera.LocalPosition().z);
    }
    EXPECT_NEAR(furthest, -2.0f, 1e-3f);
}

TEST_F(Vibrations, AShakeStaysWithinItsStrengthOnItsAxes) {
    Widget goblin;
    // Each loop lasts 12 frames, so the 120 frames cover ten of the 50. A loop that started from a
    // displaced position would drift out of the bounds.
    Tweens::ShakeAnchorPos(goblin, 0.2f, {0.0f, 10.0f}, 2, 90.0f, true).SetLoops(50).SetEase(Ease::Linear);
    for (int f = 0; f < 120; ++f) {
        Frames(1);
        // The strength on x is 0, so x must hold still, while y may range from -14 to 6 around its
        // rest at -4.
        EXPECT_FLOAT_EQ(goblin.anchored.x, 12.0f);
        EXPECT_LE(std::abs(goblin.anchored.y + 4.0f), 10.0f + 1e-4f);
    }
}

TEST_F(Vibrations, CompletingALoopingShakeLeavesTheTargetAtRest) {
    Widget golem;
    TweenHandle bob = Tweens::PunchAnchorPos(golem, {10.0f, 5.0f}, 0.4f, 2, 0.1f).SetLoops(50).SetEase(Ease::Linear);
    // A loop is 24 frames, so this is 13 frames into the second one, away from a loop boundary.
    Frames(37);
    bob.Complete();
    EXPECT_EQ(golem.anchored, glm::vec2(12.0f, -4.0f));
}

TEST_F(Vibrations, AJumpHopsToItsPowerAndLandsOnItsEnd) {
    Transform& logo = MakeObject()->GetTransform();
    logo.SetLocalPosition({3.0f, 1.0f, 0.0f});
    // The end is the starting position itself, so all movement comes from the hop.
    Tweens::LocalJump(logo, logo.LocalPosition(), 5.0f, 1, 0.5f);
    float highest = 0.0f;
    for (int f = 0; f < 30; ++f) {
        Frames(1);
        highest = std::max(highest, logo.LocalPosition().y);
    }
    // Starting height 1 plus power 5. The tolerance allows for frames that do not fall exactly on
    // the top.
    EXPECT_NEAR(highest, 6.0f, 0.05f);
    EXPECT_EQ(logo.LocalPosition(), glm::vec3(3.0f, 1.0f, 0.0f));
}

TEST_F(Vibrations, ShakesDoNotDrawFromTheGamesSharedGenerator) {
    Random::InitState(42);
    const float expected = Random::Value();
    // Seeding again replays the same sequence, so the value drawn after the shake matches only if
    // neither creating nor running it took a number. The 60 frames cover its full second.
    Random::InitState(42);
    Transform& camera = MakeObject()->GetTransform();
    Tweens::ShakePosition(camera, 1.0f, 0.5f, 20);
    Frames(60);
    EXPECT_EQ(Random::Value(), expected);
}
