#pragma once
// How hard a level is, from the planner's view.

#include <optional>
#include <string>

#include "game/core/BlockMatrix.h"
#include "game/levels/LevelSolver.h"

namespace game::tools {

struct GradeOptions {
    int64_t maxStates = 40'000;  // the exact planner's budget; past it the beam's plan stands in
    int beamWidth = 200;
    // A candidate that fails these is dropped before its first swipes are weighed (the costly part).
    bool requireProof = false;
    double leastSecondsPerSwipe = 0.0;
};

struct LevelGrade {
    int swipes = 0;       // fewest swipes found that paint the level
    bool proved = false;  // and no shorter plan exists
    int stops = 0;        // cells the rock can come to rest on
    int floor = 0;        // floor cells
    int firstMoves = 0;   // first swipes that roll at all
    int awayMoves = 0;    // first swipes that begin no plan as short as the best
    int greedy = 0;       // swipes of the plan that always heads for the nearest unpainted floor
    double difficulty = 0.0;
    std::vector<Direction> solution;
    // What a player who knows the route has per swipe for 3 stars: the level's time for them (0.35 s a
    // floor cell, painted or not) over the fewest swipes. Under a second a person cannot keep up.
    double starSecondsPerSwipe = 0.0;

    std::string Summary() const;
};

// The 3-star time of a level with `floor` floor cells, over `swipes`.
double StarSecondsPerSwipe(int floor, int swipes);

// Nothing when no plan paints the level.
std::optional<LevelGrade> GradeLevel(const BlockMatrix& level, const GradeOptions& options = {});

}  // namespace game::tools
