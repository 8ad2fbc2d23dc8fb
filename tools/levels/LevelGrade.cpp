#include "LevelGrade.h"

#include <algorithm>

#include <fmt/format.h>

#include "BeamPlanner.h"
#include "game/core/Constants.h"
#include "game/core/LevelGrid.h"

namespace game::tools {
namespace {

// The exact planner's answer when it proves one within budget, the beam's otherwise.
std::optional<std::vector<Direction>> Plan(const SlideGraph& graph, int vertex, const CellSet& unpainted,
                                           const GradeOptions& options, bool& proved) {
    SolveOptions strict;
    strict.maxStates = options.maxStates;
    strict.greedyFallback = false;
    const Solution exact = LevelSolver::SolveFrom(graph, vertex, unpainted, strict);
    proved = exact.optimal;
    if (exact.optimal) return exact.moves;
    if (options.beamWidth <= 0) return std::nullopt;
    std::vector<Direction> beam = BeamPlan(graph, vertex, unpainted, options.beamWidth);
    if (beam.empty()) return std::nullopt;
    return beam;
}

}  // namespace

std::string LevelGrade::Summary() const {
    return fmt::format("swipes {}{} stops {} floor {} away {}/{} greedy {} difficulty {:.1f} 3-star {:.2f} s/swipe",
                       proved ? "" : "~", swipes, stops, floor, awayMoves, firstMoves, greedy, difficulty, starSecondsPerSwipe);
}

double StarSecondsPerSwipe(int floor, int swipes) {
    return swipes <= 0 ? 0.0 : static_cast<double>(Constants::ThreeStarSecondsPerCell) * floor / swipes;
}

std::optional<LevelGrade> GradeLevel(const BlockMatrix& level, const GradeOptions& options) {
    LevelGrid grid(level);
    grid.PlacePlayer();
    const SlideGraph graph(grid.Blocks(), grid.PlayerPos());
    const CellSet unpainted = LevelSolver::Unpainted(graph, grid.Blocks());
    LevelGrade grade;
    GradeOptions first = options;
    if (options.requireProof) first.beamWidth = 0;  // an unproved count is dropped anyway
    const std::optional<std::vector<Direction>> best = Plan(graph, 0, unpainted, first, grade.proved);
    if (!best) return std::nullopt;
    grade.swipes = static_cast<int>(best->size());
    grade.solution = *best;
    grade.stops = graph.VertexCount();
    grade.floor = graph.FloorCount();
    grade.starSecondsPerSwipe = StarSecondsPerSwipe(grade.floor, grade.swipes);
    if ((options.requireProof && !grade.proved) || grade.starSecondsPerSwipe < options.leastSecondsPerSwipe) return std::nullopt;
    grade.greedy = static_cast<int>(LevelSolver::GreedyPlan(graph, 0, unpainted).size());
    for (const Direction d : SlideGraph::Directions) {
        const SlideGraph::Edge& e = graph.EdgeOf(0, d);
        if (e.to < 0) continue;
        ++grade.firstMoves;
        CellSet rest = unpainted;
        rest.RemoveAll(e.cells);
        bool proved = false;
        const std::optional<std::vector<Direction>> after =
            rest.Empty() ? std::vector<Direction>{} : Plan(graph, e.to, rest, options, proved);
        if (!after || static_cast<int>(after->size()) + 1 > grade.swipes) ++grade.awayMoves;
    }
    // Swipes weigh most; many rest cells make the picture harder to read, first swipes that lead astray
    // make the start a real choice, and a level where heading for the nearest floor wastes swipes asks
    // for a plan (dead ends taken in the right order).
    const int wasted = std::max(0, grade.greedy - grade.swipes);
    grade.difficulty = grade.swipes + 0.08 * grade.stops + 1.5 * grade.awayMoves + 0.4 * std::min(wasted, 10);
    return grade;
}

}  // namespace game::tools
