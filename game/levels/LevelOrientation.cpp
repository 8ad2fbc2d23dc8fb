/*
 * Turns and mirrors a cell matrix; the turn needs a new matrix because rows and columns change
 * places, while the flips swap cells in place.
 */
#include "game/levels/LevelOrientation.h"

#include <utility>

namespace game {

BlockMatrix RotateMatrixCounterClockwise(const BlockMatrix& oldMatrix) {
    const int rows = oldMatrix.Rows();
    const int columns = oldMatrix.Columns();
    BlockMatrix result(columns, rows);
    for (int i = 0; i < columns; ++i) {
        // Rows 123 and 456 become 36, 25 and 14: cell (0, 0) comes from old row 0, column 2.
        for (int j = 0; j < rows; ++j) result.At(i, j) = oldMatrix.At(j, columns - 1 - i);
    }
    return result;
}

void FlipMatrixHorizontal(BlockMatrix& inputMatrix) {
    const int columns = inputMatrix.Columns();
    for (int i = 0; i < inputMatrix.Rows(); ++i) {
        // Stops before the middle, as going further would swap the pairs back: with 5 columns, 0
        // and 4, then 1 and 3 change places.
        for (int j = 0; j < columns - 1 - j; ++j) std::swap(inputMatrix.At(i, j), inputMatrix.At(i, columns - 1 - j));
    }
}

void FlipMatrixVertical(BlockMatrix& inputMatrix) {
    const int rows = inputMatrix.Rows();
    for (int c = 0; c < inputMatrix.Columns(); ++c) {
        for (int j = 0; j < rows - 1 - j; ++j) std::swap(inputMatrix.At(j, c), inputMatrix.At(rows - 1 - j, c));
    }
}

BlockMatrix ApplyOrientation(const BlockMatrix& matrix, LevelOrientation orientation) {
    // Keep this order the same as in ReadLevel, or the level check would test layouts that are not
    // the ones played.
    BlockMatrix result = orientation.rotate ? RotateMatrixCounterClockwise(matrix) : matrix;
    if (orientation.mirrorRows) FlipMatrixHorizontal(result);
    if (orientation.mirrorColumns) FlipMatrixVertical(result);
    return result;
}

}  // namespace game
