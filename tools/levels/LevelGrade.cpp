#include "LevelGrade.h"

#include <fmt/format.h>

#include "game/core/LevelGrid.h"

namespace game::tools {

std::string LevelGrade::Summary() const {
    return fmt::format("swipes {} stops {} floor {} away {}/{} difficulty {:.1f}", swipes, stops, floor, awayMoves,
                       firstMoves, difficulty);
}

std::optional<LevelGrade> GradeLevel(const BlockMatrix& level, const SolveOptions& options) {
    LevelGrid grid(level);
    grid.PlacePlayer();
    const SlideGraph graph(grid.Blocks(), grid.PlayerPos());
    CellSet unpainted = LevelSolver::Unpainted(graph, grid.Blocks());
    SolveOptions strict = options;
    strict.greedyFallback = false;
    const Solution best = LevelSolver::SolveFrom(graph, 0, unpainted, strict);
    if (!best.optimal) return std::nullopt;

    LevelGrade grade;
    grade.swipes = static_cast<int>(best.moves.size());
    grade.stops = graph.VertexCount();
    grade.floor = graph.FloorCount();
    grade.solution = best.moves;
    for (const Direction d : SlideGraph::Directions) {
        const SlideGraph::Edge& e = graph.EdgeOf(0, d);
        if (e.to < 0) continue;
        ++grade.firstMoves;
        CellSet rest = unpainted;
        rest.RemoveAll(e.cells);
        const Solution after = LevelSolver::SolveFrom(graph, e.to, rest, strict);
        if (!after.optimal) return std::nullopt;
        if (static_cast<int>(after.moves.size()) + 1 > grade.swipes) ++grade.awayMoves;
    }
    // Swipes weigh most; many rest cells make the picture harder to read, and first swipes that lead
    // astray make the start a real choice.
    grade.difficulty = grade.swipes + 0.08 * grade.stops + 1.5 * grade.awayMoves;
    return grade;
}

}  // namespace game::tools
