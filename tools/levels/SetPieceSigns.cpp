#include "SetPieceSigns.h"

namespace game::tools {
namespace {

constexpr int32_t Wall = static_cast<int32_t>(BlockState::Solid);
constexpr int32_t Painted = static_cast<int32_t>(BlockState::Painted);
constexpr int32_t Goblin = static_cast<int32_t>(BlockState::EmptyEnemy);
constexpr int di[] = {-1, 0, 1, 0};
constexpr int dj[] = {0, 1, 0, -1};

bool Is(const BlockMatrix& m, int i, int j, int32_t state) { return m.Contains(i, j) && m.At(i, j) == state; }
bool Open(const BlockMatrix& m, int i, int j) { return m.Contains(i, j) && m.At(i, j) != Wall; }

int OpenNeighbours(const BlockMatrix& m, int i, int j) {
    int n = 0;
    for (int d = 0; d < 4; ++d) n += Open(m, i + di[d], j + dj[d]) ? 1 : 0;
    return n;
}

bool PaintedBlock(const BlockMatrix& m, int i, int j, int size) {
    for (int a = 0; a < size; ++a) {
        for (int b = 0; b < size; ++b) {
            if (!Is(m, i + a, j + b, Painted)) return false;
        }
    }
    return true;
}

// What one placed goblin is part of: the first mark that fits, the tighter marks first.
SetPiece GoblinMark(const BlockMatrix& m, int i, int j) {
    if (Is(m, i, j - 1, Goblin) || Is(m, i, j + 1, Goblin)) return SetPiece::Squad;
    bool ringed = true;
    for (int a = -1; a <= 1; ++a) {
        for (int b = -1; b <= 1; ++b) ringed = ringed && ((a == 0 && b == 0) || Is(m, i + a, j + b, Painted));
    }
    if (ringed) return SetPiece::Fortress;
    int paintedArms = 0;
    for (int d = 0; d < 4; ++d) paintedArms += Is(m, i + di[d], j + dj[d], Painted) ? 1 : 0;
    if (paintedArms == 4) return SetPiece::Crossroads;
    if (OpenNeighbours(m, i, j) == 1) return paintedArms == 1 ? SetPiece::Treasury : SetPiece::Guard;
    // Every other cell of a straight run: a goblin two cells on, open floor between.
    for (int d = 0; d < 4; ++d) {
        const int mi = i + di[d], mj = j + dj[d];
        if (Open(m, mi, mj) && !Is(m, mi, mj, Goblin) && Is(m, i + 2 * di[d], j + 2 * dj[d], Goblin)) return SetPiece::Gauntlet;
    }
    if (OpenNeighbours(m, i, j) >= 3) return SetPiece::Sentries;
    return SetPiece::None;
}

// A row of painted floor at least four long that leads to no goblin.
bool PaintedStripe(const BlockMatrix& m) {
    for (int i = 0; i < m.Rows(); ++i) {
        for (int j = 0; j < m.Columns(); ++j) {
            if (!Is(m, i, j, Painted) || Is(m, i, j - 1, Painted)) continue;
            int n = 0;
            while (Is(m, i, j + n, Painted)) ++n;
            if (n >= 4 && !Is(m, i, j - 1, Goblin) && !Is(m, i, j + n, Goblin)) return true;
        }
    }
    return false;
}

}  // namespace

std::set<SetPiece> SetPiecesSeen(const BlockMatrix& m) {
    std::set<SetPiece> seen;
    for (int i = 0; i < m.Rows(); ++i) {
        for (int j = 0; j < m.Columns(); ++j) {
            if (m.At(i, j) != Goblin) continue;
            const SetPiece mark = GoblinMark(m, i, j);
            if (mark != SetPiece::None) seen.insert(mark);
        }
    }
    // Painted 2x2 blocks: one is a patch; two in the same rows, each the other's mirror across the
    // middle, are a pair.
    for (int i = 0; i + 1 < m.Rows(); ++i) {
        for (int j = 0; j + 1 < m.Columns(); ++j) {
            if (!PaintedBlock(m, i, j, 2)) continue;
            seen.insert(SetPiece::PaintedPatch);
            const int mirror = m.Columns() - 2 - j;
            if (mirror > j + 1 && PaintedBlock(m, i, mirror, 2)) seen.insert(SetPiece::PaintedPairs);
        }
    }
    if (PaintedStripe(m)) seen.insert(SetPiece::PaintedStripe);
    return seen;
}

}  // namespace game::tools
