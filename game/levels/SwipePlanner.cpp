#include "game/levels/SwipePlanner.h"

#include "game/levels/SlideGraph.h"

namespace game {

Direction SwipePlanner::NextMove(const LevelGrid& grid) {
    // Enemies wander without changing what the planner sees, so only the rock's rolls (and a bounce
    // that cut one short) move the grid away from the plan.
    const BlockMatrix seen = PlanningBlocks(grid.Blocks());
    const bool onPlan = next_ < plan_.size() && expected_.PlayerPos() == grid.PlayerPos() && expected_.Blocks() == seen;
    if (!onPlan) {
        plan_ = LevelSolver::Solve(grid, options_).moves;
        next_ = 0;
        ++plansMade_;
        expected_ = LevelGrid(seen, grid.PlayerPos());
    }
    if (next_ >= plan_.size()) return Direction::NULL_;
    const Direction move = plan_[next_++];
    expected_.MovePlayer(move, FlattenEveryEnemy{});
    return move;
}

}  // namespace game
