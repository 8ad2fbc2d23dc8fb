/*
 * Checks the easing curves at their ends, at two points in between, past their ends, and for the
 * default choice. Evaluate takes a curve and a progress value and returns the eased value; the
 * table holds the expected results at progress 0.25 and 0.5. The tests share no state, so they can
 * run in any order.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "engine/tween/Ease.h"

using engine::Ease;
using engine::Evaluate;

namespace {

struct EaseCase {
    Ease ease;
    float atQuarter;
    float atHalf;
};

// Reference values from the closed forms of each curve.
const EaseCase kCases[] = {
    {Ease::Linear, 0.25f, 0.5f},
    {Ease::InSine, 1.0f - std::cos(0.125f * 3.14159265f), 1.0f - std::cos(0.25f * 3.14159265f)},
    {Ease::OutSine, std::sin(0.125f * 3.14159265f), std::sin(0.25f * 3.14159265f)},
    {Ease::InOutSine, 0.5f * (1.0f - std::cos(0.25f * 3.14159265f)), 0.5f},
    {Ease::InQuad, 0.0625f, 0.25f},
    {Ease::OutQuad, 0.4375f, 0.75f},
    {Ease::InOutQuad, 0.125f, 0.5f},
    {Ease::InCubic, 0.015625f, 0.125f},
    {Ease::OutCubic, 1.0f - 0.421875f, 0.875f},
    {Ease::InOutCubic, 0.0625f, 0.5f},
    {Ease::InExpo, std::pow(2.0f, -7.5f), std::pow(2.0f, -5.0f)},
    {Ease::OutExpo, 1.0f - std::pow(2.0f, -2.5f), 1.0f - std::pow(2.0f, -5.0f)},
    {Ease::OutBounce, 7.5625f * 0.0625f, 7.5625f * (0.5f - 1.5f / 2.75f) * (0.5f - 1.5f / 2.75f) + 0.75f},
};

}  // namespace

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOne) {
    // Casting the index visits each curve only while the enum values run on without gaps from 0
    // and InOutBounce stays last.
    for (int e = 0; e <= static_cast<int>(Ease::InOutBounce); ++e) {
        const auto ease = static_cast<Ease>(e);
        EXPECT_NEAR(Evaluate(ease, 0.0f), 0.0f, 1e-5f) << engine::EaseName(ease);
        EXPECT_NEAR(Evaluate(ease, 1.0f), 1.0f, 1e-5f) << engine::EaseName(ease);
    }
}

TEST(Ease, CurvesMatchTheirClosedFormsInBetween) {
    for (const EaseCase& c : kCases) {
        EXPECT_NEAR(Evaluate(c.ease, 0.25f), c.atQuarter, 1e-4f) << engine::EaseName(c.ease);
        EXPECT_NEAR(Evaluate(c.ease, 0.5f), c.atHalf, 1e-4f) << engine::EaseName(c.ease);
    }
}

TEST(Ease, OutBackAndOutElasticOvershootThenSettle) {
    const float s = 1.70158f;
    const float u = -0.5f;  // t - 1 at t = 0.5
    // With u = -0.5 this is 1 - 0.3377 + 0.4254 = 1.0877, already past the target halfway through.
    EXPECT_NEAR(Evaluate(Ease::OutBack, 0.5f), 1.0f + (s + 1.0f) * u * u * u + s * u * u, 1e-4f);
    EXPECT_GT(Evaluate(Ease::OutBack, 0.8f), 1.0f);
    EXPECT_GT(Evaluate(Ease::OutElastic, 0.1f), 1.0f);
    // The sine covers 0.425 / 0.3 = 1.4167 turns, which gives 0.5, so the expected value is 1 +
    // 0.03125 * 0.5 = 1.0156.
    EXPECT_NEAR(Evaluate(Ease::OutElastic, 0.5f), 1.0f + std::pow(2.0f, -5.0f) * std::sin((0.5f - 0.075f) * 6.2831853f / 0.3f),
                1e-4f);
}

TEST(Ease, ProgressOutsideTheRangeIsClamped) {
    // The comparison is exact, since clamped progress must land on the end values themselves.
    EXPECT_EQ(Evaluate(Ease::OutQuad, -1.0f), 0.0f);
    EXPECT_EQ(Evaluate(Ease::OutQuad, 2.0f), 1.0f);
}

TEST(Ease, TheDefaultIsOutQuad) { EXPECT_EQ(engine::kDefaultEase, Ease::OutQuad); }
