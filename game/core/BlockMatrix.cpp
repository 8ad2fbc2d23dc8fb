/*
 * Builds the cell storage, clamping a negative row or column count to zero.
 */
#include "game/core/BlockMatrix.h"

namespace game {

BlockMatrix::BlockMatrix(int rows, int columns, int32_t fill)
    : rows_(rows < 0 ? 0 : rows), columns_(columns < 0 ? 0 : columns),
      cells_(static_cast<size_t>(rows_) * static_cast<size_t>(columns_), fill) {}

}  // namespace game
