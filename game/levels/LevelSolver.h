#pragma once
// Plans swipes that paint every floor cell: the level tools check and grade levels with it, and the
// headless autoplayer asks it for the next swipe after every move. Enemies are taken as floor (they
// wander, so a plan is re-made after each move; see NextMove).

#include <cstdint>
#include <vector>

#include "game/core/LevelGrid.h"
#include "game/levels/SlideGraph.h"

namespace game {

struct SolveOptions {
    int64_t maxStates = 400'000;  // search budget; past it the plan is the greedy one
    bool greedyFallback = true;   // when the budget runs out, still return some plan
};

struct Solution {
    bool solved = false;   // the moves paint every floor cell
    bool optimal = false;  // no shorter sequence exists
    std::vector<Direction> moves;
    int64_t statesExplored = 0;
};

class LevelSolver {
public:
    // Fewest swipes painting every unpainted cell, from the rock's cell of the grid as it is now.
    static Solution Solve(const LevelGrid& grid, const SolveOptions& options = {});
    // From a level file's start cell, with the rock placed on it.
    static Solution SolveLevel(const BlockMatrix& level, const SolveOptions& options = {});
    // The first swipe of a plan for the grid as it is now; NULL_ when nothing is left or nothing helps.
    static Direction NextMove(const LevelGrid& grid, const SolveOptions& options = {});

    // The search itself: from `vertex` of `graph` with `unpainted` (floor indices) still to paint.
    static Solution SolveFrom(const SlideGraph& graph, int vertex, const CellSet& unpainted, const SolveOptions& options = {});
    // A plan that always goes to the nearest roll that paints something; empty when that cannot finish.
    static std::vector<Direction> GreedyPlan(const SlideGraph& graph, int vertex, CellSet unpainted);
    // The floor cells of `blocks` that are still unpainted, as floor indices of `graph`.
    static CellSet Unpainted(const SlideGraph& graph, const BlockMatrix& blocks);
};

}  // namespace game
