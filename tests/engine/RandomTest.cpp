/*
 * Pins the raw PCG32 output, the repeatability of the shared Random state after InitState, and the
 * bounds of ranges, which leave out the upper end for integers but allow it for floats.
 */
#include <set>

#include <gtest/gtest.h>

#include "engine/core/Random.h"

using engine::Pcg32;
using engine::Random;

TEST(Random, MatchesThePublishedPcg32Sequence) {
    // Reference output of pcg32 seeded with (42, 54), from the generator's own demo program.
    Pcg32 rng(42u, 54u);
    const uint32_t expected[] = {0xa15c02b7, 0x7b47f409, 0xba1d3330, 0x83d2f293, 0xbfa4784b, 0xcbed606e};
    for (uint32_t e : expected) EXPECT_EQ(rng.NextU32(), e);
}

TEST(Random, TheSameSeedGivesTheSameDraws) {
    Random::InitState(1234);
    const int a = Random::Range(0, 1000);
    const float b = Random::Value();
    // Reseeding must rewind the shared state, as the draws are repeated in the same order.
    Random::InitState(1234);
    EXPECT_EQ(Random::Range(0, 1000), a);
    EXPECT_EQ(Random::Value(), b);
}

TEST(Random, IntegerRangesExcludeTheUpperBoundAndCoverTheRest) {
    Pcg32 rng(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int v = rng.Range(-2, 3);
        ASSERT_GE(v, -2);
        ASSERT_LT(v, 3);
        seen.insert(v);
    }
    // Only -2, -1, 0, 1 and 2 can pass the bounds above, so five distinct values mean that each
    // was drawn.
    EXPECT_EQ(seen.size(), 5u);
    EXPECT_EQ(rng.Range(5, 5), 5) << "an empty range gives its lower end";
    EXPECT_EQ(rng.Range(5, 2), 5);
}

TEST(Random, FloatRangesStayInsideBothEnds) {
    Pcg32 rng(9);
    for (int i = 0; i < 2000; ++i) {
        const float v = rng.Range(0.1f, 0.6f);
        ASSERT_GE(v, 0.1f);
        ASSERT_LE(v, 0.6f);
        const float u = rng.Value();
        ASSERT_GE(u, 0.0f);
        ASSERT_LE(u, 1.0f);
    }
}
