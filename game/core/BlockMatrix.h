#pragma once
// A level's cells as a rows x columns matrix of BlockState numbers, row-major. Holds whatever a level
// file put in it; the loader guarantees only the values a file may hold.

#include <cstdint>
#include <vector>

#include "game/core/Constants.h"
#include "game/core/GridPosition.h"

namespace game {

class BlockMatrix {
public:
    BlockMatrix() = default;
    // rows x columns cells, all holding `fill`.
    BlockMatrix(int rows, int columns, int32_t fill = static_cast<int32_t>(BlockState::Empty));

    int Rows() const { return rows_; }
    int Columns() const { return columns_; }
    bool Contains(int row, int column) const { return row >= 0 && row < rows_ && column >= 0 && column < columns_; }
    bool Contains(GridPosition p) const { return Contains(p.x, p.y); }

    int32_t& At(int row, int column) { return cells_[Index(row, column)]; }
    int32_t At(int row, int column) const { return cells_[Index(row, column)]; }
    BlockState State(GridPosition p) const { return static_cast<BlockState>(At(p.x, p.y)); }
    void SetState(GridPosition p, BlockState state) { At(p.x, p.y) = static_cast<int32_t>(state); }

    const std::vector<int32_t>& Cells() const { return cells_; }

    friend bool operator==(const BlockMatrix&, const BlockMatrix&) = default;

private:
    size_t Index(int row, int column) const {
        return static_cast<size_t>(row) * static_cast<size_t>(columns_) + static_cast<size_t>(column);
    }

    int rows_ = 0;
    int columns_ = 0;
    std::vector<int32_t> cells_;
};

}  // namespace game
