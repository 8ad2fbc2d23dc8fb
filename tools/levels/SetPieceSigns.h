#pragma once
// Reads back from a level file which set pieces it holds, from the painted floor and placed goblins
// alone: each piece leaves a mark no other piece leaves (a goblin ringed by painted floor, three goblins
// side by side, two painted blocks that mirror each other, ...), so the set's first sight of each piece
// can be checked on the files a player gets.

#include <set>

#include "SetPiece.h"
#include "game/core/BlockMatrix.h"

namespace game::tools {

std::set<SetPiece> SetPiecesSeen(const BlockMatrix& level);

}  // namespace game::tools
