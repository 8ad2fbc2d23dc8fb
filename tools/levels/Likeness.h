#pragma once
// When two levels play alike: the same layout turned or mirrored, or drawn taller or wider.

#include <string>

#include "game/core/BlockMatrix.h"

namespace game::tools {

// The level as the game may show it, the same for all eight turns and mirrors of it.
std::string CanonicalForm(const BlockMatrix& m);
// Each run of equal rows kept once, then each run of equal columns.
BlockMatrix Squeezed(const BlockMatrix& m);
// Walls and floor only: painted floor and placed goblins do not make a layout new.
BlockMatrix Layout(const BlockMatrix& m);
// Two levels with the same key play alike.
std::string LikenessKey(const BlockMatrix& m);
// A walk around one walled centre and nothing else: the tutorial's level, not a puzzle.
bool PlainRing(const BlockMatrix& m);

}  // namespace game::tools
