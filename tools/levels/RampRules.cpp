/*
 * Finds where a list of fewest swipes breaks the ramp's rules. Both searches run Check over a
 * range of levels, and Check asks IsBreather about a level and the one before it, so a single
 * count can matter to several levels.
 */
#include "RampRules.h"

#include <cstdlib>

#include <fmt/format.h>

namespace game::tools {
namespace {

bool Known(const std::vector<int>& swipes, size_t n) { return n < swipes.size() && swipes[n] >= 0; }

void Check(const std::vector<int>& swipes, size_t n, std::vector<RampBreak>& out) {
    if (!Known(swipes, n)) return;
    if (n % ShowcaseEvery == 0 && n > 0 && IsBreather(swipes, n)) out.push_back({RampBreak::MilestoneBreather, static_cast<int>(n), swipes[n], 0});
    // A step into or out of a breather is not judged: in 20, 5, 22 the 5 is a breather, so neither
    // the 15 nor the 17 is reported.
    if (n == 0 || !Known(swipes, n - 1) || IsBreather(swipes, n - 1) || IsBreather(swipes, n)) return;
    if (std::abs(swipes[n] - swipes[n - 1]) > MaxSwipeStep) out.push_back({RampBreak::Step, static_cast<int>(n), swipes[n], swipes[n - 1]});
}

}  // namespace

std::string RampBreak::Describe() const {
    if (kind == MilestoneBreather) return fmt::format("{}.txt: a milestone that is a breather ({} swipes)", level, swipes);
    return fmt::format("{}.txt: {} swipes after {} in the level before", level, swipes, before);
}

// A neighbour missing at either end of the list counts as higher; an equal or unknown (negative)
// one does not.
bool IsBreather(const std::vector<int>& swipes, size_t n) {
    if (!Known(swipes, n)) return false;
    const bool belowLeft = n == 0 || swipes[n - 1] > swipes[n];
    const bool belowRight = n + 1 >= swipes.size() || swipes[n + 1] > swipes[n];
    return belowLeft && belowRight;
}

std::vector<RampBreak> RampBreaks(const std::vector<int>& swipes) {
    std::vector<RampBreak> out;
    for (size_t n = 0; n < swipes.size(); ++n) Check(swipes, n, out);
    return out;
}

std::vector<RampBreak> RampBreaksNear(const std::vector<int>& swipes, size_t level) {
    // A count decides whether it and its neighbours are breathers, and so the steps up to two away.
    std::vector<RampBreak> out;
    // size_t cannot go below zero, so levels 0 and 1 start at 0.
    for (size_t n = level >= 2 ? level - 2 : 0; n <= level + 2 && n < swipes.size(); ++n) Check(swipes, n, out);
    return out;
}

}  // namespace game::tools
