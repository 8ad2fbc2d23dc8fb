/*
 * Turns rows of digits into a BlockMatrix and a BlockMatrix back into such rows, so tests can
 * state and compare grids as text. The printers at the end reuse that text when an assertion
 * fails. A separate object owns a folder on disk for level files, from its constructor to its
 * destructor.
 */
#pragma once

#include <unistd.h>
// Small helpers the level tests share: grids from text and a throwaway levels folder.

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <ostream>
#include <string>
#include <string_view>

#include "game/core/BlockMatrix.h"

namespace game::test {

// One string per row, one digit per cell.
inline BlockMatrix Grid(std::initializer_list<std::string_view> rows) {
    const int columns = rows.size() == 0 ? 0 : static_cast<int>(rows.begin()->size());
    BlockMatrix m(static_cast<int>(rows.size()), columns);
    int i = 0;
    for (std::string_view row : rows) {
        // The first row sets the width, so no later row may be shorter; characters beyond that
        // width are ignored.
        for (int j = 0; j < columns; ++j) m.At(i, j) = row[static_cast<size_t>(j)] - '0';
        ++i;
    }
    return m;
}

inline std::string Text(const BlockMatrix& m) {
    std::string out;
    for (int i = 0; i < m.Rows(); ++i) {
        for (int j = 0; j < m.Columns(); ++j) out += static_cast<char>('0' + m.At(i, j));
        out += '\n';
    }
    return out;
}

class TempLevelFolder {
public:
    TempLevelFolder() {
        path_ = std::filesystem::temp_directory_path() /
                ("levels_test_" + std::to_string(::getpid()) + "_" + std::to_string(reinterpret_cast<uintptr_t>(this)));
        std::filesystem::create_directories(path_);
    }
    ~TempLevelFolder() {
        // With an error code, a failed removal is ignored instead of throwing out of the
        // destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    void Write(const std::string& name, std::string_view content) const {
        std::ofstream(path_ / name, std::ios::binary) << content;
    }
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace game::test

namespace game {
// GoogleTest finds PrintTo by argument-dependent lookup, hence this namespace.
inline void PrintTo(const BlockMatrix& m, std::ostream* os) { *os << "\n" << test::Text(m); }
inline void PrintTo(const GridPosition& p, std::ostream* os) { *os << ToString(p); }
}  // namespace game
