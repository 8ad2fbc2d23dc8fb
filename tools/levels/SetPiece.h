#pragma once
// Set pieces laid into a finished design with the cells a level file may hold besides wall and floor:
// floor already painted (2) and goblins on fixed cells (3). Neither changes where the rock can roll, so
// a sound design stays sound; painted floor takes swipes off the level without taking floor (or time)
// away, and a placed goblin is a target the route has to be planned through.

#include <string>

#include "engine/core/Random.h"
#include "game/core/BlockMatrix.h"

namespace game::tools {

enum class SetPiece {
    None,
    PaintedPatch,   // a block of open floor already painted
    Guard,          // a goblin at the blind end of a corridor
    PaintedStripe,  // the longest run of floor in a row already painted
    Gauntlet,       // goblins spaced along the longest straight run
    PaintedPairs,   // two painted blocks, one the mirror of the other
    Sentries,       // goblins where corridors meet
    Treasury,       // a blind corridor painted up to a goblin at its end
    Fortress,       // a painted block around a goblin
    Crossroads,     // a goblin where the most floor meets, its four arms painted
    Squad,          // three goblins side by side in open floor
};

const char* ToString(SetPiece piece);
bool SetPieceFromName(const std::string& name, SetPiece& piece);

// The level with the piece laid in (never in column 0, where the rock starts); false when the level
// has no place for it, and the level is left as it was.
bool LaySetPiece(BlockMatrix& level, SetPiece piece, engine::Pcg32& random);

}  // namespace game::tools
