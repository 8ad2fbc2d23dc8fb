#pragma once
// How hard a level is, from the planner's view.

#include <optional>
#include <string>

#include "game/levels/BlockMatrix.h"
#include "game/levels/LevelSolver.h"

namespace game::tools {

struct LevelGrade {
    int swipes = 0;       // fewest swipes that paint the level
    int stops = 0;        // cells the rock can come to rest on
    int floor = 0;        // floor cells
    int firstMoves = 0;   // first swipes that roll at all
    int awayMoves = 0;    // first swipes that begin no shortest solution
    double difficulty = 0.0;
    std::vector<Direction> solution;

    std::string Summary() const;
};

// Nothing when the planner cannot prove the fewest swipes within its budget.
std::optional<LevelGrade> GradeLevel(const BlockMatrix& level, const SolveOptions& options = {});

}  // namespace game::tools
