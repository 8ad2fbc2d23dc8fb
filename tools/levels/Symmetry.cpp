/*
 * Turns a symmetry into cell arithmetic and applies it to a level matrix. Partners computes the
 * images of one cell, and both SetWithPartners and IsSymmetric rely on it, so writing and checking
 * agree on what an image is. Symmetrize instead copies the drawn part over the rest in a single
 * pass. The name lookup compares against ToString, which keeps the spellings in one place.
 */
#include "Symmetry.h"

#include <algorithm>

namespace game::tools {

const char* ToString(Symmetry symmetry) {
    switch (symmetry) {
        case Symmetry::None: return "none";
        case Symmetry::LeftRight: return "left-right";
        case Symmetry::TopBottom: return "top-bottom";
        case Symmetry::FourWay: return "four-way";
        case Symmetry::HalfTurn: return "half-turn";
    }
    return "none";
}

// The match is exact, including case and hyphens. On failure the caller's symmetry keeps its old
// value.
bool SymmetryFromName(const std::string& name, Symmetry& symmetry) {
    for (const Symmetry s : {Symmetry::None, Symmetry::LeftRight, Symmetry::TopBottom, Symmetry::FourWay, Symmetry::HalfTurn}) {
        if (name == ToString(s)) {
            symmetry = s;
            return true;
        }
    }
    return false;
}

// In a 5 x 7 box with four-way symmetry, (1,2) gives (1,2), (1,4), (3,2) and (3,4).
std::vector<GridPosition> Partners(GridPosition p, int rows, int columns, Symmetry symmetry) {
    const GridPosition lr{p.x, columns - 1 - p.y};
    const GridPosition tb{rows - 1 - p.x, p.y};
    const GridPosition turn{rows - 1 - p.x, columns - 1 - p.y};
    std::vector<GridPosition> all{p};
    switch (symmetry) {
        case Symmetry::None: break;
        case Symmetry::LeftRight: all.push_back(lr); break;
        case Symmetry::TopBottom: all.push_back(tb); break;
        case Symmetry::FourWay: all.insert(all.end(), {lr, tb, turn}); break;
        case Symmetry::HalfTurn: all.push_back(turn); break;
    }
    // Images coincide for a cell on a mirror axis: the centre (2,3) of a 5 x 7 box is its own
    // image three times over and is returned once.
    std::vector<GridPosition> unique;
    for (const GridPosition& q : all) {
        if (std::find(unique.begin(), unique.end(), q) == unique.end()) unique.push_back(q);
    }
    return unique;
}

void Symmetrize(BlockMatrix& m, Symmetry symmetry) {
    const int rows = m.Rows();
    const int columns = m.Columns();
    for (int i = 0; i < rows; ++i) {
        for (int j = 0; j < columns; ++j) {
            // The drawn part is the one that comes first in reading order; its images take its cells.
            const bool mirrorLeft = j >= (columns + 1) / 2;
            const bool mirrorTop = i >= (rows + 1) / 2;
            switch (symmetry) {
                case Symmetry::None: break;
                case Symmetry::LeftRight:
                    if (mirrorLeft) m.At(i, j) = m.At(i, columns - 1 - j);
                    break;
                case Symmetry::TopBottom:
                    if (mirrorTop) m.At(i, j) = m.At(rows - 1 - i, j);
                    break;
                case Symmetry::FourWay:
                    if (mirrorTop || mirrorLeft) {
                        // The source lies in the top-left part, which is never written, so copying
                        // in place is independent of loop order.
                        m.At(i, j) = m.At(mirrorTop ? rows - 1 - i : i, mirrorLeft ? columns - 1 - j : j);
                    }
                    break;
                case Symmetry::HalfTurn:
                    // Compares the cell's reading-order index with its image's. In a 3 x 3 box,
                    // (1,2) has 5 against 3 and is overwritten, while the centre has 4 against 4
                    // and stays.
                    if (i * columns + j > (rows - 1 - i) * columns + (columns - 1 - j)) {
                        m.At(i, j) = m.At(rows - 1 - i, columns - 1 - j);
                    }
                    break;
            }
        }
    }
}

void SetWithPartners(BlockMatrix& m, GridPosition p, BlockState state, Symmetry symmetry) {
    for (const GridPosition& q : Partners(p, m.Rows(), m.Columns(), symmetry)) m.SetState(q, state);
}

bool IsSymmetric(const BlockMatrix& m, Symmetry symmetry) {
    for (int i = 0; i < m.Rows(); ++i) {
        for (int j = 0; j < m.Columns(); ++j) {
            for (const GridPosition& q : Partners({i, j}, m.Rows(), m.Columns(), symmetry)) {
                if (m.At(q.x, q.y) != m.At(i, j)) return false;
            }
        }
    }
    return true;
}

}  // namespace game::tools
