/*
 * Checks the weighted choice used on lists of pools: PickWeighted walks the running totals and
 * gives the index of the first one that reaches the draw, and SumWeights gives the largest useful
 * draw.
 */
#include "game/enemies/WeightedPick.h"

#include <vector>

#include <gtest/gtest.h>

using game::PickWeighted;
using game::SumWeights;

namespace {

// One call and its result; expected is an index into weights, or -1 for no choice.
struct PickCase {
    const char* what;
    std::vector<float> weights;
    float draw;
    int expected;
};

}  // namespace

TEST(WeightedPick, FollowsTheRunningTotalsInListOrder) {
    // With {1, 0, 1} the totals are 1, 1 and 2, so a draw of 1.5 passes the first two and lands on
    // index 2.
    const PickCase cases[] = {
        {"a draw of 0 takes the first pool", {2, 3}, 0.0f, 0},
        {"a draw on the first total goes to the first pool", {2, 3}, 2.0f, 0},
        {"just past the first total goes to the second", {2, 3}, 2.0001f, 1},
        {"a draw of the whole sum is still a choice", {2, 3}, 5.0f, 1},
        {"ties go to the earlier pool", {1, 1}, 1.0f, 0},
        {"all weights zero: the first pool", {0, 0, 0}, 0.0f, 0},
        {"a zero weight after the first is skipped", {1, 0, 1}, 1.5f, 2},
        {"a zero weight first only catches a zero draw", {0, 1}, 0.0f, 0},
        {"a draw of the sum stops at the first total reaching it", {1, 2, 0, 0}, 3.0f, 1},
        {"an empty list has no choice", {}, 0.0f, -1},
    };
    for (const PickCase& c : cases) {
        EXPECT_EQ(PickWeighted(c.weights, c.draw), c.expected) << c.what;
    }
}

TEST(WeightedPick, SumsInTheSameOrderAsTheWalk) {
    // 0.1 + 0.2 + 0.3 in float is not 0.6f; a draw of the sum must still land on the last pool.
    const std::vector<float> weights{0.1f, 0.2f, 0.3f};
    const float inOrder = (0.1f + 0.2f) + 0.3f;
    // Compared exactly: a sum even one rounding step above the walk's last total would be a draw
    // that no total reaches.
    EXPECT_EQ(SumWeights(weights), inOrder);
    EXPECT_EQ(PickWeighted(weights, inOrder), 2);
}
