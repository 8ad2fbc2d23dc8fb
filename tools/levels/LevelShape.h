#pragma once
// What a designed level starts from, as a designer would sketch it: an outline (the room's overall
// form) and a fill (how the inside is divided), drawn as floor (1) in a rows x columns box of rock (0).
// Pillars, fins and dead ends come later (LevelDesigner).

#include <string>

#include "Symmetry.h"
#include "engine/core/Random.h"
#include "game/core/BlockMatrix.h"

namespace game::tools {

enum class Outline {
    Box,
    LShape,
    TShape,
    UShape,
    HShape,
    Cross,
    Octagon,  // a box with stepped corners
    Spiral,   // one corridor winding inwards to a dead end (takes no fill)
    Rings,    // walks around the box inside each other, joined by gates (takes no fill)
    Path,     // corridors cut roll by roll as the rock would run them (takes no fill)
};

enum class Fill {
    Hall,      // open floor
    Court,     // a walk along the outline around a walled centre
    Blocks,    // blocks of rock with streets between them, each row shifted against the last
    Chambers,  // rooms behind thin walls, joined by doors
    Comb,      // a hall with dead-end corridors off one side
};

const char* ToString(Outline outline);
const char* ToString(Fill fill);
// The outline or fill named `name`; false when none has that name.
bool OutlineFromName(const std::string& name, Outline& outline);
bool FillFromName(const std::string& name, Fill& fill);
// Spiral and rings are whole designs; every other outline is filled.
bool TakesFill(Outline outline);

// The sketch, already mirrored when `symmetry` asks for it.
BlockMatrix DrawShape(Outline outline, Fill fill, int rows, int columns, Symmetry symmetry, engine::Pcg32& random);

}  // namespace game::tools
