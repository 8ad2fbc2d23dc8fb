/*
 * Finds the fewest swipes that paint the cells still unpainted. A state is the cell the rock rests
 * on plus the set of targets left, and the search is A*: states are expanded in order of swipes
 * made plus a lower bound on swipes to go. GreedyPlan first supplies some plan, whose length caps
 * the search and which serves as the answer when nothing shorter exists. PlanStateStore gives each
 * distinct state a number, and that number indexes the search's parallel arrays. Solve, SolveLevel
 * and NextMove prepare the input for SolveFrom.
 */
#include "game/levels/LevelSolver.h"

#include "game/levels/PaintTargets.h"
#include "game/levels/PlanStateStore.h"

#include <algorithm>
#include <deque>
#include <limits>

namespace game {

CellSet LevelSolver::Unpainted(const SlideGraph& graph, const BlockMatrix& blocks) {
    CellSet unpainted(graph.FloorCount());
    for (int c = 0; c < graph.FloorCount(); ++c) {
        const BlockState s = blocks.State(graph.FloorCell(c));
        // Cells marked for a random enemy count as unpainted floor, so a plan has to cross them as
        // well.
        if (s == BlockState::Empty || s == BlockState::EmptyEnemy) unpainted.Add(c);
    }
    return unpainted;
}

// `solved` means the moves finish the level; `optimal` is set only where no shorter plan can
// exist. An unsolved result with no moves can mean either that the level cannot be finished or
// that the budget ran out.
Solution LevelSolver::SolveFrom(const SlideGraph& graph, int vertex, const CellSet& unpainted, const SolveOptions& options) {
    Solution solution;
    if (unpainted.Empty()) {
        solution.solved = solution.optimal = true;
        return solution;
    }
    if (!graph.Reachable().Contains(unpainted)) return solution;  // some cell no roll ever crosses

    const PaintTargets targets(graph, unpainted);
    const int words = targets.Words();
    const int startH = targets.Bound(vertex, targets.All().data());
    if (startH >= PaintTargets::Unreachable) return solution;

    // A plan in hand caps the search: only shorter ones are looked for, and when none turns up within
    // the budget's reach, the one in hand is the fewest.
    std::vector<Direction> known = GreedyPlan(graph, vertex, unpainted);
    const int cap = known.empty() ? PaintTargets::Unreachable : static_cast<int>(known.size());
    // A plan as short as the lower bound cannot be beaten: with a bound of 7 and a greedy plan of
    // 7 swipes, no search is needed.
    if (!known.empty() && startH >= cap) {
        solution.moves = std::move(known);
        solution.solved = solution.optimal = true;
        return solution;
    }

    PlanStateStore store(words);
    // Indexed by state number: swipes made, lower bound to go, previous state and the swipe that
    // led here. Each fresh Intern must be followed by one push to all four, or the numbers and the
    // arrays drift apart.
    std::vector<int> g, h, parent;
    std::vector<Direction> move;
    // Open states by estimate, and within one by bound: the ones nearest the goal go first.
    std::vector<std::vector<std::vector<int>>> open;
    // A state with g 3 and h 4 goes to open[7][4]. The outer vector is resized before the bucket
    // reference is taken, as growing it could leave that reference dangling.
    auto push = [&](int state) {
        const size_t gs = static_cast<size_t>(g[static_cast<size_t>(state)]);
        const size_t hs = static_cast<size_t>(h[static_cast<size_t>(state)]);
        if (open.size() <= gs + hs) open.resize(gs + hs + 1);
        std::vector<std::vector<int>>& bucket = open[gs + hs];
        if (bucket.size() <= hs) bucket.resize(hs + 1);
        bucket[hs].push_back(state);
    };

    store.Intern(vertex, targets.All().data());
    g.push_back(0);
    h.push_back(startH);
    parent.push_back(-1);
    move.push_back(Direction::NULL_);
    push(0);

    std::vector<uint64_t> next(static_cast<size_t>(words));
    int goal = -1;
    bool budgetHit = false;
    // open.size() is read anew each round because push can add higher estimates while the loop
    // runs.
    for (size_t f = 0; f < open.size() && goal < 0 && !budgetHit; ++f) {
        size_t hs = 0;  // children may land below the bound being worked on, never below zero
        while (goal < 0 && !budgetHit) {
            while (hs < open[f].size() && open[f][hs].empty()) ++hs;
            if (hs >= open[f].size()) break;
            {
                const int s = open[f][hs].back();
                open[f][hs].pop_back();
                const int cost = g[static_cast<size_t>(s)];
                // An improved state is queued again and its old entry stays behind. If it was
                // queued at 5 + 4 and later reached at 4 + 4, the entry under 9 now sums to 8 and
                // is skipped.
                if (static_cast<size_t>(cost + h[static_cast<size_t>(s)]) != f) continue;  // reached cheaper since
                ++solution.statesExplored;
                const int v = store.Vertex(s);
                for (const Direction d : SlideGraph::Directions) {
                    const SlideGraph::Edge& e = graph.EdgeOf(v, d);
                    if (e.to < 0) continue;
                    const uint64_t* painted = targets.Painted(v, d);
                    const uint64_t* bits = store.Bits(s);
                    bool empty = true;
                    for (int w = 0; w < words; ++w) {
                        // A set bit is a target still to paint, so the roll clears the ones it
                        // crosses: 1011 with 0011 painted leaves 1000.
                        next[static_cast<size_t>(w)] = bits[w] & ~painted[w];
                        empty = empty && next[static_cast<size_t>(w)] == 0;
                    }
                    // Every state left has a bound of at least one, so the first finished plan met is
                    // one of the fewest.
                    if (empty) {
                        const auto [t, fresh] = store.Intern(e.to, next.data());
                        if (fresh) {
                            g.push_back(cost + 1);
                            h.push_back(0);
                            parent.push_back(s);
                            move.push_back(d);
                        }
                        // This is among the fewest because cost + h equals f and h is at least 1,
                        // so the plan's cost + 1 swipes are at most f, and no open state has an
                        // estimate below f.
                        goal = t;
                        break;
                    }
                    // The parent's bound less one still holds for the child and keeps estimates
                    // from falling along a path.
                    const int bound = std::max(targets.Bound(e.to, next.data()), h[static_cast<size_t>(s)] - 1);
                    // Children that could at best equal the plan in hand are dropped: with a cap
                    // of 10, a cost of 6 and a bound of 3 make 10, no gain.
                    if (bound >= PaintTargets::Unreachable || cost + 1 + bound >= cap) continue;
                    const auto [t, fresh] = store.Intern(e.to, next.data());
                    if (fresh) {
                        g.push_back(cost + 1);
                        h.push_back(bound);
                        parent.push_back(s);
                        move.push_back(d);
                    } else if (g[static_cast<size_t>(t)] <= cost + 1) {
                        continue;
                    } else {
                        g[static_cast<size_t>(t)] = cost + 1;
                        // Both values are lower bounds for the same state, so the larger one holds
                        // too and is the sharper.
                        h[static_cast<size_t>(t)] = std::max(h[static_cast<size_t>(t)], bound);
                        parent[static_cast<size_t>(t)] = s;
                        move[static_cast<size_t>(t)] = d;
                    }
                    push(t);
                    // A child with the same estimate may land in a bucket the scan has already
                    // passed. If hs is 4 and the child's bound is 3, hs goes back to 3; otherwise
                    // the child would be left behind when f moves on.
                    if (cost + 1 + h[static_cast<size_t>(t)] == static_cast<int>(f)) hs = std::min(hs, static_cast<size_t>(h[static_cast<size_t>(t)]));
                }
                // The budget counts states stored, not states expanded, and is checked after a
                // whole expansion, so the count can end slightly above maxStates. A goal found in
                // that same expansion still wins.
                if (goal < 0 && store.Count() >= options.maxStates) budgetHit = true;
            }
        }
    }

    if (goal >= 0) {
        // Walks from the goal back to the start, whose parent is -1, which yields the swipes last
        // to first.
        for (int s = goal; parent[static_cast<size_t>(s)] >= 0; s = parent[static_cast<size_t>(s)]) {
            solution.moves.push_back(move[static_cast<size_t>(s)]);
        }
        std::reverse(solution.moves.begin(), solution.moves.end());
        solution.solved = solution.optimal = true;
        return solution;
    }
    if (!budgetHit && !known.empty()) {
        // Nothing shorter than the plan in hand exists.
        solution.moves = std::move(known);
        solution.solved = solution.optimal = true;
        return solution;
    }
    if (budgetHit && options.greedyFallback) {
        // The greedy plan finishes the level but was not proved shortest, so `optimal` is not set
        // here.
        solution.moves = std::move(known);
        solution.solved = !solution.moves.empty();
    }
    return solution;
}

// Repeatedly takes the shortest way to a roll that paints something new, then plays it. Each round
// paints at least one cell, so the loop ends. The result is a valid plan but not necessarily a
// short one; `unpainted` is taken by value because it is used up on the way.
std::vector<Direction> LevelSolver::GreedyPlan(const SlideGraph& graph, int vertex, CellSet unpainted) {
    std::vector<Direction> plan;
    const int n = graph.VertexCount();
    std::vector<int> from(static_cast<size_t>(n));
    std::vector<Direction> via(static_cast<size_t>(n));
    while (!unpainted.Empty()) {
        // Breadth-first over rest cells until one of them has a roll that paints something.
        std::fill(from.begin(), from.end(), -2);
        std::deque<int> queue{vertex};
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
        // The partial plan is thrown away. This does not prove the level unsolvable, since an
        // earlier greedy choice may have led into the dead end, so SolveFrom goes on to search
        // without a cap.
        if (found < 0) return {};
        std::vector<Direction> path;
        // If the painting roll starts at the current cell, this loop adds nothing and the path is
        // that single roll.
        for (int v = found; from[static_cast<size_t>(v)] >= 0; v = from[static_cast<size_t>(v)])
            path.push_back(via[static_cast<size_t>(v)]);
        std::reverse(path.begin(), path.end());
        path.push_back(foundDirection);
        for (const Direction d : path) {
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
    // Vertex 0 stands for the rock's position, from which the graph was built.
    return SolveFrom(graph, 0, unpainted, options);
}

Solution LevelSolver::SolveLevel(const BlockMatrix& level, const SolveOptions& options) {
    LevelGrid grid(level);
    // The rock must be placed first, because Solve reads its position from the grid.
    grid.PlacePlayer();
    return Solve(grid, options);
}

Direction LevelSolver::NextMove(const LevelGrid& grid, const SolveOptions& options) {
    const Solution solution = Solve(grid, options);
    // NULL_ is returned both when nothing is left to paint and when no plan was found, so the
    // caller cannot tell these apart from the result. The full solve runs on each call.
    return solution.moves.empty() ? Direction::NULL_ : solution.moves.front();
}

}  // namespace game
