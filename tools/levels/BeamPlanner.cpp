/*
 * Searches over pairs of a graph vertex and the cells still unpainted, and returns the first swipe
 * list that leaves nothing unpainted. Kept positions go into one growing vector and name their
 * parent by index, so the plan is read back from the final position to the root. Each depth
 * expands the previous layer, drops positions already seen and ranks the rest for the next.
 */
#include "BeamPlanner.h"

#include <algorithm>
#include <unordered_set>

namespace game::tools {
namespace {

struct Node {
    int vertex;
    CellSet left;
    int parent;
    Direction move;
};

uint64_t Key(int vertex, const CellSet& left) {
    uint64_t h = 0x9e3779b97f4a7c15ULL ^ static_cast<uint64_t>(vertex);
    for (const uint64_t w : left.Words()) {
        h ^= w + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
        h *= 0xff51afd7ed558ccdULL;
    }
    return h ^ (h >> 33);
}

// Walks from the last node to the root, whose parent of -1 ends the loop before its NULL_ move is
// added, then reverses the moves.
std::vector<Direction> PlanTo(const std::vector<Node>& nodes, int last) {
    std::vector<Direction> plan;
    for (int k = last; nodes[static_cast<size_t>(k)].parent >= 0; k = nodes[static_cast<size_t>(k)].parent) {
        plan.push_back(nodes[static_cast<size_t>(k)].move);
    }
    std::reverse(plan.begin(), plan.end());
    return plan;
}

}  // namespace

std::vector<Direction> BeamPlan(const SlideGraph& graph, int vertex, const CellSet& unpainted, int width) {
    if (unpainted.Empty() || !graph.Reachable().Contains(unpainted)) return {};
    std::vector<Node> nodes{{vertex, unpainted, -1, Direction::NULL_}};
    std::vector<int> layer{0};
    std::unordered_set<uint64_t> seen{Key(vertex, unpainted)};
    // Bounds the search: 10 floor cells allow 44 swipes.
    const int deepest = 4 * graph.FloorCount() + 4;
    for (int depth = 1; depth <= deepest && !layer.empty(); ++depth) {
        struct Child {
            int left;
            size_t order;
            Node node;
        };
        std::vector<Child> children;
        for (const int k : layer) {
            for (const Direction d : SlideGraph::Directions) {
                const SlideGraph::Edge& e = graph.EdgeOf(nodes[static_cast<size_t>(k)].vertex, d);
                if (e.to < 0) continue;
                CellSet left = nodes[static_cast<size_t>(k)].left;
                left.RemoveAll(e.cells);
                if (left.Empty()) {
                    nodes.push_back({e.to, std::move(left), k, d});
                    return PlanTo(nodes, static_cast<int>(nodes.size()) - 1);
                }
                // Marked before the cut to `width`, so a position that is cut does not come back
                // at a later depth.
                if (!seen.insert(Key(e.to, left)).second) continue;
                const int count = left.Count();
                children.push_back({count, children.size(), {e.to, std::move(left), k, d}});
            }
        }
        // A width below 1 counts as 1, so the search can still go on.
        const size_t keep = std::min(children.size(), static_cast<size_t>(std::max(1, width)));
        // partial_sort is not stable, so insertion order breaks ties and the same input gives the
        // same plan.
        std::partial_sort(children.begin(), children.begin() + static_cast<std::ptrdiff_t>(keep), children.end(),
                          [](const Child& a, const Child& b) { return a.left != b.left ? a.left < b.left : a.order < b.order; });
        layer.clear();
        for (size_t c = 0; c < keep; ++c) {
            layer.push_back(static_cast<int>(nodes.size()));
            nodes.push_back(std::move(children[c].node));
        }
    }
    return {};
}

}  // namespace game::tools
