#pragma once
// The ramp a player feels over neighbouring levels, from their fewest swipes alone: a milestone (every
// 25th level, a showcase) is never a breather, and two neighbours that are not breathers differ by at
// most 12 swipes. A breather is a level with fewer swipes than both its neighbours.

#include <string>
#include <vector>

namespace game::tools {

inline constexpr int ShowcaseEvery = 25;
inline constexpr int MaxSwipeStep = 12;

// One broken rule of the ramp; `level` is the milestone, or the later level of a step.
struct RampBreak {
    enum Kind { MilestoneBreather, Step } kind = Step;
    int level = 0;
    int swipes = 0, before = 0;  // a step's swipes and those of the level before it
    std::string Describe() const;
};

// `swipes[n]` is level n's fewest swipes (level 0 first); a negative count is unknown and takes no part.
bool IsBreather(const std::vector<int>& swipes, size_t n);
std::vector<RampBreak> RampBreaks(const std::vector<int>& swipes);
// Only the rules that `level`'s count takes part in (its own, its neighbours' and the steps beside them).
std::vector<RampBreak> RampBreaksNear(const std::vector<int>& swipes, size_t level);

}  // namespace game::tools
