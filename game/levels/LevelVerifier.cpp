/*
 * Decides whether a level can be finished whichever way it is swiped, and words the fault when it
 * cannot. The cheap check floods the grid from the start cell, then traces slides on a planning
 * copy of the blocks. The full check builds a SlideGraph, tries a proof from distances alone, and
 * falls back to a size-limited search over states when some rolls are one-way. Both test the start
 * cell first, because the later steps begin from it, and both return the first fault they meet.
 */
#include "game/levels/LevelVerifier.h"

#include <optional>

#include <fmt/format.h>

#include "game/core/EnemyQuery.h"
#include "game/core/LevelGrid.h"
#include "game/levels/LevelSolver.h"
#include "game/levels/PlanStateStore.h"
#include "game/levels/SlideGraph.h"

namespace game {
namespace {

// The set must not be empty, since its first cell is named; callers test that beforehand. Four
// cells give the first one "and 3 more".
std::string Cells(const SlideGraph& graph, const CellSet& cells) {
    const int count = cells.Count();
    const std::string first = ToString(graph.FloorCell(cells.First()));
    return count == 1 ? "cell " + first : fmt::format("cell {} and {} more", first, count - 1);
}

std::string Moves(const std::vector<Direction>& moves) {
    std::string text;
    for (const Direction d : moves) text += (text.empty() ? "" : " ") + std::string(ToString(d));
    return text;
}

// Every state the rock can reach, and whether each can still finish; for levels with one-way rolls.
LayoutCheck SearchForDeadEnds(const SlideGraph& graph, const CellSet& start) {
    const int words = static_cast<int>(start.Words().size());
    PlanStateStore store(words);
    // These four arrays are indexed by the store's state numbers. They start with one entry for
    // state 0 and must each grow by one whenever Intern reports a fresh state, or later lookups
    // would read another state's data.
    std::vector<int> parent{-1};
    std::vector<Direction> move{Direction::NULL_};
    std::vector<std::vector<int>> predecessors(1);
    std::vector<char> canFinish(1, start.Empty() ? 1 : 0);
    store.Intern(0, start.Words().data());
    std::vector<uint64_t> next(static_cast<size_t>(words));
    for (int s = 0; s < store.Count(); ++s) {
        if (canFinish[static_cast<size_t>(s)]) continue;  // all painted: nothing more to prove
        for (const Direction d : SlideGraph::Directions) {
            const SlideGraph::Edge& e = graph.EdgeOf(store.Vertex(s), d);
            if (e.to < 0) continue;
            const bool empty = e.PaintFrom(store.Bits(s), next.data(), words);
            const auto [t, fresh] = store.Intern(e.to, next.data());
            if (fresh) {
                parent.push_back(s);
                move.push_back(d);
                predecessors.emplace_back();
                canFinish.push_back(empty ? 1 : 0);
            }
            // Recorded for known states too, because the backward pass needs each way into a
            // state, while parent keeps only the first. Two directions leading to the same state
            // add a harmless duplicate.
            predecessors[static_cast<size_t>(t)].push_back(s);
        }
        // Tested once per expanded state, so the count can pass the limit by at most four. The
        // result is marked unproven because no stuck state has been found at this point.
        if (store.Count() > LevelVerifier::MaxSearchStates) {
            return {false,
                    fmt::format("more than {} positions with one-way rolls; too many to prove free of dead ends",
                                LevelVerifier::MaxSearchStates),
                    true};
        }
    }
    // Works backwards from the finished states: whatever can roll into a state that can finish can
    // finish too. The flag is set before pushing, so a state enters the list only once, even
    // around loops.
    std::vector<int> work;
    for (int s = 0; s < store.Count(); ++s) {
        if (canFinish[static_cast<size_t>(s)]) work.push_back(s);
    }
    while (!work.empty()) {
        const int t = work.back();
        work.pop_back();
        for (const int s : predecessors[static_cast<size_t>(t)]) {
            if (!canFinish[static_cast<size_t>(s)]) {
                canFinish[static_cast<size_t>(s)] = 1;
                work.push_back(s);
            }
        }
    }
    // States are numbered breadth-first, so the first stuck one is reached by the fewest swipes.
    for (int s = 0; s < store.Count(); ++s) {
        if (canFinish[static_cast<size_t>(s)]) continue;
        if (s == 0) return {false, "no sequence of swipes paints every floor cell"};
        std::vector<Direction> moves;
        // State 0 has parent -1 and ends the walk. The swipes come out last first: for state 5
        // reached from 2, reached from 0, it collects move[5] then move[2], hence the reversal.
        for (int k = s; parent[static_cast<size_t>(k)] >= 0; k = parent[static_cast<size_t>(k)])
            moves.push_back(move[static_cast<size_t>(k)]);
        std::reverse(moves.begin(), moves.end());
        return {false, fmt::format("dead end: after {} the rock at {} can no longer paint the rest", Moves(moves),
                                   ToString(graph.Vertex(store.Vertex(s))))};
    }
    return {true, {}};
}

}  // namespace

namespace {

// An empty optional means the start is fine. Contains comes first so that State is asked only
// about a cell of the grid.
std::optional<LayoutCheck> StartFault(const BlockMatrix& blocks, GridPosition start) {
    if (!blocks.Contains(start) || blocks.State(start) != BlockState::Empty) {
        return LayoutCheck{false, "column 0 holds no unpainted floor cell for the rock to start on"};
    }
    return std::nullopt;
}

std::optional<LayoutCheck> NeverPaintedFault(const SlideGraph& graph, const CellSet& unpainted) {
    CellSet never = unpainted;
    never.RemoveAll(graph.Reachable());
    if (!never.Empty()) return LayoutCheck{false, Cells(graph, never) + " never painted: no roll crosses it"};
    return std::nullopt;
}

// Needs a start that passed StartFault, because FloorIndex gives -1 for a wall or a cell outside.
CellSet UnpaintedAfterLanding(const SlideGraph& graph, const BlockMatrix& blocks, GridPosition start) {
    CellSet unpainted = LevelSolver::Unpainted(graph, blocks);
    unpainted.Remove(graph.FloorIndex(start));  // the rock paints it as it lands
    return unpainted;
}

}  // namespace

LayoutCheck LevelVerifier::CheckReach(const BlockMatrix& blocks) {
    const GridPosition start = LevelGrid::PlayerStartingPosition(blocks);
    if (auto fault = StartFault(blocks, start)) return *fault;
    // Floor the walls cut off from the start cell: no swipe ever takes the rock there.
    std::vector<char> seen(static_cast<size_t>(blocks.Rows() * blocks.Columns()), 0);
    // Row times width plus column: with 5 columns, cell (2, 3) maps to 13.
    const auto index = [&](GridPosition p) { return static_cast<size_t>(p.x * blocks.Columns() + p.y); };
    std::vector<GridPosition> work{start};
    seen[index(start)] = 1;
    while (!work.empty()) {
        const GridPosition p = work.back();
        work.pop_back();
        for (const GridPosition next :
             {GridPosition{p.x - 1, p.y}, GridPosition{p.x + 1, p.y}, GridPosition{p.x, p.y - 1}, GridPosition{p.x, p.y + 1}}) {
            // Contains must stay ahead of the index lookup, which has no bounds check. Only Solid
            // stops the flood, so cells with enemies or paint let it through.
            if (!blocks.Contains(next) || blocks.State(next) == BlockState::Solid || seen[index(next)]) continue;
            seen[index(next)] = 1;
            work.push_back(next);
        }
    }
    int cutOff = 0;
    GridPosition first{};
    for (int i = 0; i < blocks.Rows(); ++i) {
        for (int j = 0; j < blocks.Columns(); ++j) {
            if (blocks.State({i, j}) == BlockState::Solid || seen[index({i, j})]) continue;
            if (cutOff++ == 0) first = {i, j};
        }
    }
    const auto named = [](GridPosition cell, int count) {
        return count == 1 ? "cell " + ToString(cell) : fmt::format("cell {} and {} more", ToString(cell), count - 1);
    };
    if (cutOff > 0) return {false, named(first, cutOff) + " walled off from the start cell: the rock can never get there"};

    // Floor the rock can get next to but never crosses: an open room's middle, say. Breadth first over
    // the cells the rock comes to rest on, marking every cell a roll from one of them crosses.
    const BlockMatrix plan = PlanningBlocks(blocks);
    LevelGrid grid(plan, start);
    const FlattenEveryEnemy enemies;
    std::vector<char> crossed(seen.size(), 0);
    std::vector<char> rest(seen.size(), 0);
    crossed[index(start)] = rest[index(start)] = 1;
    // The list is used as a stack; the visiting order does not matter, since only the final set of
    // crossed cells is read.
    work.assign(1, start);
    while (!work.empty()) {
        const GridPosition p = work.back();
        work.pop_back();
        for (const Direction d : SlideGraph::Directions) {
            grid.SetPlayerPos(p);
            const SlideResult slide = grid.TraceSlide(d, enemies);
            if (slide.length == 0) continue;
            GridPosition q = slide.start;
            // The bound is inclusive because a slide of length 3 touches 4 cells, counting the one
            // it starts from.
            for (int k = 0; k <= slide.length; ++k, q = MoveOneInDirection(q, d)) crossed[index(q)] = 1;
            if (!rest[index(slide.stop)]) {
                rest[index(slide.stop)] = 1;
                work.push_back(slide.stop);
            }
        }
    }
    int never = 0;
    for (int i = 0; i < blocks.Rows(); ++i) {
        for (int j = 0; j < blocks.Columns(); ++j) {
            const BlockState state = blocks.State({i, j});
            // Only cells that still need paint count here, unlike the walled-off test above, which
            // reports anything that is not Solid.
            if ((state != BlockState::Empty && state != BlockState::EmptyEnemy) || crossed[index({i, j})]) continue;
            if (never++ == 0) first = {i, j};
        }
    }
    if (never == 0) return {true, {}};
    return {false, named(first, never) + " never painted: no roll crosses it"};
}

LayoutCheck LevelVerifier::CheckLayout(const BlockMatrix& blocks) {
    const GridPosition start = LevelGrid::PlayerStartingPosition(blocks);
    if (auto fault = StartFault(blocks, start)) return *fault;
    const SlideGraph graph(blocks, start);
    const CellSet unpainted = UnpaintedAfterLanding(graph, blocks, start);
    if (auto fault = NeverPaintedFault(graph, unpainted)) return *fault;

    // The usual shape: after the first swipe every rest cell can reach every other, so all rolls stay
    // possible and only cells that just the first swipe crosses could be missed.
    const int n = graph.VertexCount();
    // Vertex 0 is the start cell. Comparing each vertex with vertex 1 in both directions is
    // enough: any two are then linked by way of vertex 1, without testing all pairs.
    bool restConnected = true;
    bool startRevisited = false;
    for (int b = 1; b < n && restConnected; ++b) {
        restConnected = graph.Distance(1, b) >= 0 && graph.Distance(b, 1) >= 0;
        startRevisited = startRevisited || graph.Distance(b, 0) >= 0;
    }
    if (restConnected) {
        // If the rock can come back to the start, the start's rolls stay available as well, and
        // every cell was already shown to lie on some roll. With a single vertex there is no roll
        // to make, so nothing can be stranded.
        if (startRevisited || n == 1) return {true, {}};
        // Cells crossed by rolls from anywhere but the start. These stay paintable whatever the
        // first swipe was.
        CellSet later(graph.FloorCount());
        for (int v = 1; v < n; ++v) {
            for (const Direction d : SlideGraph::Directions) {
                if (graph.EdgeOf(v, d).to >= 0) later.AddAll(graph.EdgeOf(v, d).cells);
            }
        }
        for (const Direction d : SlideGraph::Directions) {
            const SlideGraph::Edge& first = graph.EdgeOf(0, d);
            if (first.to < 0) continue;
            // The start cannot be rested on again, so its other rolls are lost after one swipe.
            // With 1 to 6 unpainted, 3 to 6 in later and a first swipe crossing 1 and 3, cell 2 is
            // missed.
            CellSet missed = unpainted;
            missed.RemoveAll(later);
            missed.RemoveAll(first.cells);
            if (!missed.Empty()) {
                return {false,
                        fmt::format("dead end: a first swipe {} leaves {} unpaintable", ToString(d), Cells(graph, missed))};
            }
        }
        return {true, {}};
    }
    // Some rest cells cannot be returned to, so the order of swipes matters and each combination
    // of position and remaining paint has to be followed.
    return SearchForDeadEnds(graph, unpainted);
}

std::vector<LevelOrientation> LevelVerifier::AllOrientations() {
    std::vector<LevelOrientation> all;
    // False comes first in each loop, which puts the untouched orientation at index 0; the column
    // flag changes fastest, so index 5 is turned with columns mirrored.
    for (const bool rotate : {false, true}) {
        for (const bool rows : {false, true}) {
            for (const bool columns : {false, true}) all.push_back({rotate, rows, columns});
        }
    }
    return all;
}

std::string LevelVerifier::Describe(LevelOrientation o) {
    std::string text;
    auto add = [&](const char* part) { text += (text.empty() ? "" : ", ") + std::string(part); };
    if (o.rotate) add("turned");
    if (o.mirrorRows) add("rows mirrored");
    if (o.mirrorColumns) add("columns mirrored");
    return text.empty() ? "as written" : text;
}

}  // namespace game
