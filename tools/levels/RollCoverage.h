#pragma once
// Which floor the rock's rolls cross from the start cell, walls only (no enemies): the designer's quick
// look while it places pillars, much cheaper than a full slide graph.

#include <vector>

#include "game/core/BlockMatrix.h"

namespace game::tools {

struct RollCoverage {
    std::vector<char> crossed;  // per cell, row-major: some roll from a reachable rest cell crosses it
    std::vector<char> rest;     // per cell: the rock can come to rest there
    int floor = 0;
    int unreached = 0;  // floor cells no roll crosses
};

RollCoverage CoverFromStart(const BlockMatrix& m);

}  // namespace game::tools
