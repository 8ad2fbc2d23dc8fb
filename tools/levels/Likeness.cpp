#include "Likeness.h"

#include <fmt/format.h>

#include "game/levels/LevelOrientation.h"
#include "game/levels/LevelVerifier.h"

namespace game::tools {

// The level as the game may show it, the same for all eight turns and mirrors of it.
std::string CanonicalForm(const BlockMatrix& m) {
    std::string best;
    for (const LevelOrientation o : LevelVerifier::AllOrientations()) {
        const BlockMatrix v = ApplyOrientation(m, o);
        std::string text = fmt::format("{}x{}:", v.Rows(), v.Columns());
        for (const int32_t c : v.Cells()) text += static_cast<char>('0' + c);
        if (best.empty() || text < best) best = text;
    }
    return best;
}

// The level with each run of equal rows kept once, then each run of equal columns: the same for a
// design drawn taller or wider, so a ring or a pipe stretched by a cell reads as the one before.
BlockMatrix Squeezed(const BlockMatrix& m) {
    std::vector<int> rows, columns;
    auto sameRows = [&](int a, int b) {
        for (int j = 0; j < m.Columns(); ++j) {
            if (m.At(a, j) != m.At(b, j)) return false;
        }
        return true;
    };
    for (int i = 0; i < m.Rows(); ++i) {
        if (rows.empty() || !sameRows(rows.back(), i)) rows.push_back(i);
    }
    auto sameColumns = [&](int a, int b) {
        for (const int i : rows) {
            if (m.At(i, a) != m.At(i, b)) return false;
        }
        return true;
    };
    for (int j = 0; j < m.Columns(); ++j) {
        if (columns.empty() || !sameColumns(columns.back(), j)) columns.push_back(j);
    }
    BlockMatrix out(static_cast<int>(rows.size()), static_cast<int>(columns.size()));
    for (size_t a = 0; a < rows.size(); ++a) {
        for (size_t b = 0; b < columns.size(); ++b) out.At(static_cast<int>(a), static_cast<int>(b)) = m.At(rows[a], columns[b]);
    }
    return out;
}

// Walls and floor only: painted floor and placed goblins do not make a layout new.
BlockMatrix Layout(const BlockMatrix& m) {
    BlockMatrix out = m;
    for (int i = 0; i < m.Rows(); ++i) {
        for (int j = 0; j < m.Columns(); ++j) out.At(i, j) = m.At(i, j) == 0 ? 0 : 1;
    }
    return out;
}

// The layout as the game may show it, turned or mirrored and drawn taller or wider: two levels with
// the same key play alike.
std::string LikenessKey(const BlockMatrix& m) { return CanonicalForm(Squeezed(Layout(m))); }

// A walk around one walled centre and nothing else: the tutorial's level, not a puzzle.
bool PlainRing(const BlockMatrix& m) {
    static const std::string ring = [] {
        BlockMatrix r(3, 3);
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 3; ++j) r.At(i, j) = (i == 1 && j == 1) ? 0 : 1;
        }
        return CanonicalForm(r);
    }();
    return LikenessKey(m) == ring;
}

}  // namespace game::tools
