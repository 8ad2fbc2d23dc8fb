#pragma once
// A short plan for levels too large for the planner to prove the fewest swipes on: breadth-first by
// swipes, keeping at each depth only the `width` positions with the least floor left to paint.

#include <vector>

#include "game/levels/CellSet.h"
#include "game/levels/SlideGraph.h"

namespace game::tools {

// Swipes from `vertex` that paint every cell of `unpainted`; empty when none was found.
std::vector<Direction> BeamPlan(const SlideGraph& graph, int vertex, const CellSet& unpainted, int width);

}  // namespace game::tools
