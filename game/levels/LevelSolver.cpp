/*
 * Finds swipe plans with a best-first search over states, each a rest cell together with the set
 * of cells still unpainted. CellDistances feeds a lower bound on the swipes left, and SolveFrom
 * takes states in order of swipes made plus that bound, so the first finished state it meets gives
 * a shortest plan. When the state budget runs out, GreedyPlan builds a plan that may be longer.
 * Solve, SolveLevel and NextMove all lead into this one search and start it at vertex 0, the
 * rock's own cell.
 */
#include "game/levels/LevelSolver.h"

#include "game/levels/PlanStateStore.h"

#include <algorithm>
#include <deque>
#include <limits>

namespace game {
namespace {

// A quarter of the int range leaves room to add swipe counts to it without overflow.
constexpr int Unreachable = std::numeric_limits<int>::max() / 4;

// For every vertex and floor cell, the fewest swipes after which that cell is painted.
std::vector<int> CellDistances(const SlideGraph& graph) {
    const int v = graph.VertexCount();
    const int f = graph.FloorCount();
    std::vector<int> table(static_cast<size_t>(v) * static_cast<size_t>(f), Unreachable);
    for (int u = 0; u < v; ++u) {
        for (const Direction d : SlideGraph::Directions) {
            const SlideGraph::Edge& e = graph.EdgeOf(u, d);
            if (e.to < 0) continue;
            e.cells.ForEach([&](int c) {
                for (int s = 0; s < v; ++s) {
                    // Swipes from s to u, plus the one roll that crosses c: 2 swipes to reach u
                    // make 3 for the cell. The smallest value over the rolls crossing c is kept.
                    const int dist = graph.Distance(s, u);
                    if (dist < 0) continue;
                    int& slot = table[static_cast<size_t>(s) * static_cast<size_t>(f) + static_cast<size_t>(c)];
                    slot = std::min(slot, dist + 1);
                }
            });
        }
    }
    return table;
}

// Takes the largest single distance, not the sum, because one roll may paint several cells; the
// result never exceeds the swipes truly needed. Cells 2, 3 and 4 swipes away give 4. It is 0 when
// nothing is left and Unreachable when some cell cannot be painted from this vertex.
int Heuristic(const std::vector<int>& cellDistance, int floorCount, int vertex, const uint64_t* bits, int words) {
    int h = 0;
    const int* row = &cellDistance[static_cast<size_t>(vertex) * static_cast<size_t>(floorCount)];
    for (int w = 0; w < words; ++w) {
        uint64_t word = bits[w];
        while (word != 0) {
            const int c = w * 64 + std::countr_zero(word);
            // Clears the lowest set bit: 1100 gives bit 2, then 1000 gives bit 3.
            word &= word - 1;
            h = std::max(h, row[c]);
        }
    }
    return h;
}

}  // namespace

// The graph must have been built from the same layout, since its floor indices pick the cells read
// here.
CellSet LevelSolver::Unpainted(const SlideGraph& graph, const BlockMatrix& blocks) {
    CellSet unpainted(graph.FloorCount());
    for (int c = 0; c < graph.FloorCount(); ++c) {
        const BlockState s = blocks.State(graph.FloorCell(c));
        if (s == BlockState::Empty || s == BlockState::EmptyEnemy) unpainted.Add(c);
    }
    return unpainted;
}

Solution LevelSolver::SolveFrom(const SlideGraph& graph, int vertex, const CellSet& unpainted, const SolveOptions& options) {
    Solution solution;
    if (unpainted.Empty()) {
        solution.solved = solution.optimal = true;
        return solution;
    }
    if (!graph.Reachable().Contains(unpainted)) return solution;  // some cell no roll ever crosses

    const int floorCount = graph.FloorCount();
    const int words = static_cast<int>(unpainted.Words().size());
    const std::vector<int> cellDistance = CellDistances(graph);
    PlanStateStore store(words);
    std::vector<int> g, parent;
    std::vector<Direction> move;
    std::vector<std::vector<int>> buckets;

    auto push = [&](int state, int cost, int h) {
        const size_t f = static_cast<size_t>(cost + h);
        if (buckets.size() <= f) buckets.resize(f + 1);
        buckets[f].push_back(state);
    };

    const int startH = Heuristic(cellDistance, floorCount, vertex, unpainted.Words().data(), words);
    // This answers for the given vertex in particular: one-way rolls can put a cell out of reach
    // from here.
    if (startH >= Unreachable) return solution;
    // The start must be state 0. g, parent and move are indexed by state number and grow only when
    // Intern reports a fresh state, so the numbers have to run on without gaps.
    store.Intern(vertex, unpainted.Words().data());
    g.push_back(0);
    parent.push_back(-1);
    move.push_back(Direction::NULL_);
    push(0, 0, startH);

    std::vector<uint64_t> next(static_cast<size_t>(words));
    int goal = -1;
    bool budgetHit = false;
    for (size_t f = 0; f < buckets.size() && goal < 0 && !budgetHit; ++f) {
        while (!buckets[f].empty()) {
            // Index buckets[f] anew each time: push may resize the outer vector and would leave a
            // kept reference dangling.
            const int s = buckets[f].back();
            buckets[f].pop_back();
            const int v = store.Vertex(s);
            const int cost = g[static_cast<size_t>(s)];
            // Skips outdated entries. A state whose cost falls from 5 to 4 with a bound of 3 is
            // queued again in bucket 7, and its old entry in bucket 8 no longer matches.
            if (cost + Heuristic(cellDistance, floorCount, v, store.Bits(s), words) != static_cast<int>(f)) continue;
            ++solution.statesExplored;
            bool done = false;
            for (const Direction d : SlideGraph::Directions) {
                const SlideGraph::Edge& e = graph.EdgeOf(v, d);
                if (e.to < 0) continue;
                const bool empty = e.PaintFrom(store.Bits(s), next.data(), words);
                const int h = Heuristic(cellDistance, floorCount, e.to, next.data(), words);
                if (h >= Unreachable) continue;
                const auto [t, fresh] = store.Intern(e.to, next.data());
                if (fresh) {
                    g.push_back(cost + 1);
                    parent.push_back(s);
                    move.push_back(d);
                } else if (g[static_cast<size_t>(t)] <= cost + 1) {
                    continue;
                } else {
                    g[static_cast<size_t>(t)] = cost + 1;
                    parent[static_cast<size_t>(t)] = s;
                    move[static_cast<size_t>(t)] = d;
                }
                if (empty) {
                    // h is 0 here and the heuristic is consistent, so nothing cheaper is left.
                    goal = t;
                    done = true;
                    break;
                }
                push(t, cost + 1, h);
            }
            if (done) break;
            // Tested after a whole expansion, so the store may pass maxStates by the successors of
            // one state.
            if (store.Count() >= options.maxStates) {
                budgetHit = true;
                break;
            }
        }
    }

    if (goal >= 0) {
        for (int s = goal; parent[static_cast<size_t>(s)] >= 0; s = parent[static_cast<size_t>(s)]) {
            solution.moves.push_back(move[static_cast<size_t>(s)]);
        }
        std::reverse(solution.moves.begin(), solution.moves.end());
        solution.solved = solution.optimal = true;
        return solution;
    }
    // Without a budget stop the search ran dry, which proves that no plan exists, so the fallback
    // is not tried.
    if (budgetHit && options.greedyFallback) {
        solution.moves = GreedyPlan(graph, vertex, unpainted);
        solution.solved = !solution.moves.empty();
    }
    return solution;
}

std::vector<Direction> LevelSolver::GreedyPlan(const SlideGraph& graph, int vertex, CellSet unpainted) {
    std::vector<Direction> plan;
    const int n = graph.VertexCount();
    std::vector<int> from(static_cast<size_t>(n));
    std::vector<Direction> via(static_cast<size_t>(n));
    while (!unpainted.Empty()) {
        // Breadth-first over rest cells until one of them has a roll that paints something.
        std::fill(from.begin(), from.end(), -2);
        std::deque<int> queue{vertex};
        // In from, -2 marks a vertex not yet seen and -1 the start of this round; other values
        // name the vertex it was reached from.
        from[static_cast<size_t>(vertex)] = -1;
        int found = -1;
        Direction foundDirection = Direction::NULL_;
        while (!queue.empty() && found < 0) {
            const int v = queue.front();
            queue.pop_front();
            for (const Direction d : SlideGraph::Directions) {
                const SlideGraph::Edge& e = graph.EdgeOf(v, d);
                if (e.to < 0) continue;
                CellSet gain = e.cells;
                gain.KeepOnly(unpainted);
                if (!gain.Empty()) {
                    found = v;
                    foundDirection = d;
                    break;
                }
                if (from[static_cast<size_t>(e.to)] == -2) {
                    from[static_cast<size_t>(e.to)] = v;
                    via[static_cast<size_t>(e.to)] = d;
                    queue.push_back(e.to);
                }
            }
        }
        // Drops the moves planned so far, so that a non-empty result always paints everything;
        // SolveFrom reads it that way.
        if (found < 0) return {};
        std::vector<Direction> path;
        for (int v = found; from[static_cast<size_t>(v)] >= 0; v = from[static_cast<size_t>(v)])
            path.push_back(via[static_cast<size_t>(v)]);
        std::reverse(path.begin(), path.end());
        path.push_back(foundDirection);
        for (const Direction d : path) {
            // Follows the path roll by roll, so vertex ends where the next round begins. Each
            // round paints at least one more cell, which is what ends the outer loop.
            const SlideGraph::Edge& e = graph.EdgeOf(vertex, d);
            unpainted.RemoveAll(e.cells);
            vertex = e.to;
            plan.push_back(d);
        }
    }
    return plan;
}

Solution LevelSolver::Solve(const LevelGrid& grid, const SolveOptions& options) {
    const SlideGraph graph(grid.Blocks(), grid.PlayerPos());
    CellSet unpainted = Unpainted(graph, grid.Blocks());
    // The rock's own cell is painted by any roll (and already is once the rock has landed).
    if (graph.FloorIndex(grid.PlayerPos()) >= 0) unpainted.Remove(graph.FloorIndex(grid.PlayerPos()));
    return SolveFrom(graph, 0, unpainted, options);
}

Solution LevelSolver::SolveLevel(const BlockMatrix& level, const SolveOptions& options) {
    LevelGrid grid(level);
    grid.PlacePlayer();
    return Solve(grid, options);
}

Direction LevelSolver::NextMove(const LevelGrid& grid, const SolveOptions& options) {
    const Solution solution = Solve(grid, options);
    return solution.moves.empty() ? Direction::NULL_ : solution.moves.front();
}

}  // namespace game
