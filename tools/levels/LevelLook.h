#pragma once
// How a level looks on screen, as a penalty for the set builder: every rock cell is drawn as a block
// and the frame is built around the whole grid, so broad fields of bare rock read as waste.

#include "game/core/BlockMatrix.h"

namespace game::tools {

// A rock cell with no floor among its eight neighbours (the frame counts as rock).
bool IsBareRock(const BlockMatrix& m, int row, int column);
int BareRock(const BlockMatrix& m);
float FloorShare(const BlockMatrix& m);
// Floor cells away from the edge with floor all around them.
int OpenFloor(const BlockMatrix& m);
// Rock meeting rock only at a corner, and rock cells with no rock beside them beyond a few pillars:
// the marks of noise rather than of built walls.
int NoiseMarks(const BlockMatrix& m);
// 0 for a level that fills its box with built walls; grows with bare rock, a low share of floor and noise.
double LookPenalty(const BlockMatrix& m);

}  // namespace game::tools
