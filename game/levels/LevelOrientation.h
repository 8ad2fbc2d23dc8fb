#pragma once
// The quarter turn and the two mirrors that make random variants of a level file.

#include "game/core/BlockMatrix.h"

namespace game {

struct LevelOrientation {
    bool rotate = false;         // a quarter turn counter-clockwise
    bool mirrorRows = false;     // each row mirrored left to right
    bool mirrorColumns = false;  // each column mirrored top to bottom

    friend bool operator==(const LevelOrientation&, const LevelOrientation&) = default;
};

// result[i, j] = old[j, C - 1 - i]: the old right-most column becomes the top row.
BlockMatrix RotateMatrixCounterClockwise(const BlockMatrix& oldMatrix);
void FlipMatrixHorizontal(BlockMatrix& inputMatrix);
void FlipMatrixVertical(BlockMatrix& inputMatrix);
// The turn first, then the row mirror, then the column mirror, as the loader applies them.
BlockMatrix ApplyOrientation(const BlockMatrix& matrix, LevelOrientation orientation);

}  // namespace game
