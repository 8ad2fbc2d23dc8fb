#pragma once
// The weighted choice the roster makes among its pools, kept apart from the draw so the rule can be
// checked against exact draws.

#include <span>

namespace game {

// The sum of the weights, added in list order in 32-bit float.
float SumWeights(std::span<const float> weights);

// The index of the first entry whose running total (summed in list order, as SumWeights) is at least
// `draw`; -1 when there is none (an empty list). Ties go to the earlier entry, and a zero weight after
// the first entry can only be chosen by a draw that an earlier total already covers.
int PickWeighted(std::span<const float> weights, float draw);

}  // namespace game
