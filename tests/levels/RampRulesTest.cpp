#include <gtest/gtest.h>

#include <vector>

#include "RampRules.h"

namespace game::tools {
namespace {

struct RampCase {
    const char* what;
    std::vector<int> around;  // fewest swipes of levels 22 to 28, milestone 25 in the middle
    std::vector<int> broken;  // levels named, in order
};

TEST(RampRules, NameMilestonesThatAreBreathersAndStepsOfMoreThanTwelve) {
    const std::vector<RampCase> cases{
        {"a steady climb", {10, 11, 12, 13, 14, 15, 16}, {}},
        {"a milestone below both neighbours", {10, 11, 12, 11, 14, 15, 16}, {25}},
        {"a milestone level with the one before", {10, 11, 12, 12, 14, 15, 16}, {}},
        {"a step of exactly twelve", {10, 11, 12, 24, 25, 26, 27}, {}},
        {"a step of thirteen up", {10, 11, 12, 25, 26, 27, 28}, {25}},
        {"a step of thirteen down", {30, 31, 32, 33, 20, 19, 18}, {26}},
        // A breather may sit far below its neighbours: it is meant to be easy.
        {"a deep breather beside the milestone", {30, 31, 32, 33, 10, 34, 35}, {}},
        {"a milestone that is itself the deep breather", {30, 31, 32, 10, 33, 34, 35}, {25}},
    };
    for (const RampCase& c : cases) {
        std::vector<int> swipes(22, c.around.front());  // level ground up to the case
        swipes.insert(swipes.end(), c.around.begin(), c.around.end());
        std::vector<int> broken;
        for (const RampBreak& b : RampBreaks(swipes)) broken.push_back(b.level);
        EXPECT_EQ(broken, c.broken) << c.what;
    }
}

TEST(RampRules, UnknownCountsTakePartInNoRule) {
    // Level 25 unproved: neither a milestone breather nor a step from 24 or to 26.
    std::vector<int> swipes(30, 20);
    swipes[25] = -1;
    EXPECT_TRUE(RampBreaks(swipes).empty());
}

TEST(RampRules, NearALevelMeansEveryRuleItsCountTakesPartIn) {
    // 12 at level 26 makes level 25 (10) a breather milestone only with 26's count; the step 26-27 too.
    std::vector<int> swipes(30, 20);
    swipes[25] = 10;
    swipes[26] = 12;
    swipes[27] = 30;
    const std::vector<RampBreak> near = RampBreaksNear(swipes, 26);
    ASSERT_EQ(near.size(), 2u);
    EXPECT_EQ(near[0].kind, RampBreak::MilestoneBreather);
    EXPECT_EQ(near[1].level, 27);
    EXPECT_TRUE(RampBreaksNear(swipes, 10).empty());
}

}  // namespace
}  // namespace game::tools
