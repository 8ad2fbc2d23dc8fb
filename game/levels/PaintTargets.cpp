#include "game/levels/PaintTargets.h"

#include <algorithm>
#include <bit>
#include <numeric>

namespace game {
namespace {

// The rolls (vertex * 4 + direction) that cross each cell.
std::vector<CellSet> RollsOver(const SlideGraph& graph, const CellSet& cells) {
    const int rolls = graph.VertexCount() * 4;
    std::vector<CellSet> over(static_cast<size_t>(graph.FloorCount()));
    cells.ForEach([&](int c) { over[static_cast<size_t>(c)] = CellSet(rolls); });
    for (int v = 0; v < graph.VertexCount(); ++v) {
        for (const Direction d : SlideGraph::Directions) {
            const SlideGraph::Edge& e = graph.EdgeOf(v, d);
            if (e.to < 0) continue;
            const int roll = v * 4 + static_cast<int>(d);
            e.cells.ForEach([&](int c) {
                if (cells.Has(c)) over[static_cast<size_t>(c)].Add(roll);
            });
        }
    }
    return over;
}

}  // namespace

PaintTargets::PaintTargets(const SlideGraph& graph, const CellSet& unpainted) : vertices_(graph.VertexCount()) {
    const std::vector<CellSet> over = RollsOver(graph, unpainted);
    std::vector<int> cells;
    unpainted.ForEach([&](int c) { cells.push_back(c); });
    std::vector<int> rollCount(over.size(), 0);
    for (const int c : cells) rollCount[static_cast<size_t>(c)] = over[static_cast<size_t>(c)].Count();

    // A cell is kept unless another cell's rolls are among its own (the first of equals is kept): the
    // relation is a strict order, so every dropped cell leads down to a kept one that paints it.
    std::vector<int> kept;
    for (const int c : cells) {
        const CellSet& mine = over[static_cast<size_t>(c)];
        const bool covered = std::any_of(cells.begin(), cells.end(), [&](int a) {
            if (a == c) return false;
            const int na = rollCount[static_cast<size_t>(a)];
            const int nc = rollCount[static_cast<size_t>(c)];
            if (na > nc || (na == nc && a > c)) return false;
            return mine.Contains(over[static_cast<size_t>(a)]);
        });
        if (!covered) kept.push_back(c);
    }
    // Fewest rolls first: the bound's greedy pick of cells no roll shares then takes the cells hardest
    // to reach together first, which keeps the pick large.
    std::stable_sort(kept.begin(), kept.end(),
                     [&](int a, int b) { return rollCount[static_cast<size_t>(a)] < rollCount[static_cast<size_t>(b)]; });

    count_ = static_cast<int>(kept.size());
    words_ = std::max(1, (count_ + 63) / 64);
    const size_t w = static_cast<size_t>(words_);
    all_.assign(w, 0);
    for (int k = 0; k < count_; ++k) all_[static_cast<size_t>(k) >> 6] |= uint64_t{1} << (k & 63);

    std::vector<int> targetOf(static_cast<size_t>(graph.FloorCount()), -1);
    for (int k = 0; k < count_; ++k) targetOf[static_cast<size_t>(kept[static_cast<size_t>(k)])] = k;
    edgeMasks_.assign(static_cast<size_t>(vertices_) * 4 * w, 0);
    for (int v = 0; v < vertices_; ++v) {
        for (const Direction d : SlideGraph::Directions) {
            const SlideGraph::Edge& e = graph.EdgeOf(v, d);
            if (e.to < 0) continue;
            uint64_t* mask = &edgeMasks_[(static_cast<size_t>(v) * 4 + static_cast<size_t>(d)) * w];
            e.cells.ForEach([&](int c) {
                const int k = targetOf[static_cast<size_t>(c)];
                if (k >= 0) mask[static_cast<size_t>(k) >> 6] |= uint64_t{1} << (k & 63);
            });
        }
    }

    conflicts_.assign(static_cast<size_t>(count_) * w, 0);
    reach_.assign(static_cast<size_t>(vertices_) * static_cast<size_t>(std::max(count_, 1)), Unreachable);
    for (int k = 0; k < count_; ++k) {
        uint64_t* conflict = &conflicts_[static_cast<size_t>(k) * w];
        over[static_cast<size_t>(kept[static_cast<size_t>(k)])].ForEach([&](int roll) {
            const uint64_t* mask = &edgeMasks_[static_cast<size_t>(roll) * w];
            for (size_t i = 0; i < w; ++i) conflict[i] |= mask[i];
            const int from = roll / 4;
            for (int s = 0; s < vertices_; ++s) {
                const int dist = graph.Distance(s, from);
                if (dist < 0) continue;
                int& slot = reach_[static_cast<size_t>(s) * static_cast<size_t>(count_) + static_cast<size_t>(k)];
                slot = std::min(slot, dist + 1);
            }
        });
    }
}

int PaintTargets::Bound(int v, const uint64_t* left) const {
    const size_t w = static_cast<size_t>(words_);
    const int* reach = &reach_[static_cast<size_t>(v) * static_cast<size_t>(count_)];
    int farthest = 0;
    for (size_t i = 0; i < w; ++i) {
        for (uint64_t word = left[i]; word != 0; word &= word - 1) {
            farthest = std::max(farthest, reach[i * 64 + static_cast<size_t>(std::countr_zero(word))]);
        }
    }
    if (farthest == 0 || farthest >= Unreachable) return farthest;

    // Targets no roll paints two of, picked greedily: each takes a swipe of its own, and none of them
    // is painted before the nearest of them can be reached.
    uint64_t open[8];
    std::vector<uint64_t> wide;
    uint64_t* avail = open;
    if (w > 8) {
        wide.assign(left, left + w);
        avail = wide.data();
    } else {
        std::copy(left, left + w, open);
    }
    int picked = 0;
    int nearest = Unreachable;
    for (size_t i = 0; i < w; ++i) {
        while (avail[i] != 0) {
            const size_t k = i * 64 + static_cast<size_t>(std::countr_zero(avail[i]));
            ++picked;
            nearest = std::min(nearest, reach[k]);
            const uint64_t* conflict = &conflicts_[k * w];
            for (size_t j = i; j < w; ++j) avail[j] &= ~conflict[j];
        }
    }
    return std::max(farthest, picked + nearest - 1);
}

}  // namespace game
