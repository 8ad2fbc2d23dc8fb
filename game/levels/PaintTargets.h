#pragma once
// The cells a plan must still paint, cut down to the ones that decide anything, and lower bounds on
// the swipes that painting them takes. A cell every roll of which also crosses another cell needs no
// tracking of its own (painting the other paints it), so a level of long corridors comes down to a
// few cells per corridor. Bounds: cells no single roll paints two of need a swipe each, and the
// farthest cell needs the swipes it takes to reach a roll over it.

#include <cstdint>
#include <vector>

#include "game/levels/CellSet.h"
#include "game/levels/SlideGraph.h"

namespace game {

class PaintTargets {
public:
    // `unpainted` must lie within the graph's reachable cells.
    PaintTargets(const SlideGraph& graph, const CellSet& unpainted);

    // 64-bit words of a target set.
    int Words() const { return words_; }
    int Count() const { return count_; }
    // Every target, unpainted: the search's start.
    const std::vector<uint64_t>& All() const { return all_; }
    // The targets the roll `d` from vertex `v` paints.
    const uint64_t* Painted(int v, Direction d) const {
        return &edgeMasks_[(static_cast<size_t>(v) * 4 + static_cast<size_t>(d)) * static_cast<size_t>(words_)];
    }
    // At least this many swipes paint the targets `left` from vertex `v`; Unreachable when none can.
    int Bound(int v, const uint64_t* left) const;

    static constexpr int Unreachable = 1 << 28;

private:
    int words_ = 0;
    int count_ = 0;
    int vertices_ = 0;
    std::vector<uint64_t> all_;
    std::vector<uint64_t> edgeMasks_;  // per vertex and direction
    std::vector<uint64_t> conflicts_;  // per target: the targets some roll over it also paints
    std::vector<int> reach_;           // per vertex and target: fewest swipes until it is painted
};

}  // namespace game
