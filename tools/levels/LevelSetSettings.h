#pragma once
// The level set's settings file (tools/levels/levelset.json): the seed, the candidate budget, the
// curve of size and difficulty over the level numbers, the breathers, and the outlines and fills the
// plans draw from.

#include <cstdint>
#include <filesystem>
#include <vector>

#include "LevelShape.h"
#include "SetPiece.h"

namespace game::tools {

// Size and difficulty at one level number; levels between two keyframes take the straight line.
struct Keyframe {
    int level = 1;
    double rows = 3, columns = 3, difficulty = 2;
};

// An outline or fill the plans may draw, with a weight.
template <class Kind>
struct Use {
    Kind kind{};
    int from = 1, to = 1'000'000;  // the levels that may use it
    double weight = 1;
    bool breathersOnly = false;  // kept for the easier levels between the others
};

struct LevelSetSettings {
    uint64_t seed = 1;
    int first = 1, last = 500;
    int candidates = 24;         // graded candidates per level
    int64_t maxStates = 40'000;  // the exact planner's budget when grading
    int beamWidth = 200;         // the beam planner's, past it
    std::vector<Keyframe> curve;
    std::vector<Use<Outline>> outlines;
    std::vector<Use<Fill>> fills;
    std::vector<Use<SetPiece>> setPieces;
    double setPieceShare = 0.3;  // share of levels past a piece's first that lay one in
    double minSecondsPerSwipe = 1.0;  // the 3-star time over the fewest swipes, from level 10 on
    double aimSecondsPerSwipe = 1.4;  // what the choice among candidates leans towards
    int maxSwipeStep = 12;            // fewest swipes two neighbouring levels may differ by (breathers aside)
    double symmetric = 0.5;  // share of levels drawn mirror-symmetric
    int breatherGapMin = 6, breatherGapMax = 11;
    double breatherEase = 0.6;   // a breather's difficulty against the curve's
    double breatherSize = 0.75;  // and its sides
    // The first levels' outlines, fills and set pieces, in order, where the set's opening is laid out by hand.
    struct Opening {
        Outline outline = Outline::Box;
        Fill fill = Fill::Hall;
        SetPiece setPiece = SetPiece::None;
    };
    std::vector<Opening> opening;
};

// Throws std::runtime_error naming what is missing or wrong.
LevelSetSettings ReadLevelSetSettings(const std::filesystem::path& file);
// The curve at `level`.
Keyframe CurveAt(const LevelSetSettings& settings, int level);

}  // namespace game::tools
