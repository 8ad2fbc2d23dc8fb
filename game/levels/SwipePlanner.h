#pragma once
// Plans a level's swipes once and hands them out one at a time, planning again only when the grid is
// no longer where the plan said it would be (an enemy too strong to flatten stopped the rock, or a new
// level is up). Planning after every swipe costs a whole search per move; on large levels that is
// most of a headless run.

#include <vector>

#include "game/core/LevelGrid.h"
#include "game/levels/LevelSolver.h"

namespace game {

class SwipePlanner {
public:
    // The fewest-swipes search within a modest budget, the greedy plan past it.
    explicit SwipePlanner(SolveOptions options = {30'000, true}) : options_(options) {}

    // The next swipe for the grid as it is now; NULL_ when nothing is left or nothing helps.
    Direction NextMove(const LevelGrid& grid);
    // Searches run so far: one per level unless the rock was stopped short.
    int PlansMade() const { return plansMade_; }

private:
    SolveOptions options_;
    std::vector<Direction> plan_;
    size_t next_ = 0;
    int plansMade_ = 0;
    LevelGrid expected_;  // the grid as a planner sees it, after the swipes handed out so far
};

}  // namespace game
