#pragma once
// A designed level: an outline and a fill (LevelShape), dead-end corridors cut into its rock, fins and
// pillars inside its rooms; then, one change at a time, a pillar where a roll should stop or a door
// where a roll ends against a thin wall with unreached floor behind it, until every floor cell is
// crossed by some roll from the start cell. Every change is mirrored with the design's symmetry.
// Floor no change brings into reach is walled up; a design that loses much of its floor that way is
// given up. The result is cropped to its floor, so no border row or column is rock from end to end.

#include <optional>

#include "LevelShape.h"
#include "Symmetry.h"
#include "engine/core/Random.h"
#include "game/core/BlockMatrix.h"

namespace game::tools {

struct DesignSettings {
    int rows = 6;
    int columns = 6;
    Outline outline = Outline::Box;
    Fill fill = Fill::Hall;
    Symmetry symmetry = Symmetry::None;
    float pillars = 0.06f;  // free-standing pillars drawn per floor cell, before the reach repair
    int fins = 0;           // short walls reaching into a room from its side
    int deadEnds = 0;       // corridors one cell wide cut into the rock, ending blind
};

// Nothing when the outline cannot be brought into reach without walling up much of it.
std::optional<BlockMatrix> DesignLevel(const DesignSettings& settings, engine::Pcg32& random);

// Without the rows and columns that are rock from end to end.
BlockMatrix CropToFloor(const BlockMatrix& m);

}  // namespace game::tools
