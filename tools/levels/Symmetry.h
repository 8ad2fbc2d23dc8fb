#pragma once
// Mirror symmetry of a designed level: the drawn half is copied onto the other, and every later change
// is made to a cell and all of its mirror partners at once, so the finished level stays symmetric.

#include <string>
#include <vector>

#include "game/core/BlockMatrix.h"

namespace game::tools {

enum class Symmetry {
    None,
    LeftRight,  // each row reads the same from both ends
    TopBottom,  // each column reads the same from both ends
    FourWay,    // both mirrors
    HalfTurn,   // the same after half a turn
};

const char* ToString(Symmetry symmetry);
// The symmetry named `name`; false when none has that name.
bool SymmetryFromName(const std::string& name, Symmetry& symmetry);

// Copies the left (or top, or top-left) part over the rest.
void Symmetrize(BlockMatrix& m, Symmetry symmetry);
// The cell and its mirror images, each once.
std::vector<GridPosition> Partners(GridPosition p, int rows, int columns, Symmetry symmetry);
// Sets a cell and its partners.
void SetWithPartners(BlockMatrix& m, GridPosition p, BlockState state, Symmetry symmetry);
// The level as it is, read back, holds the symmetry.
bool IsSymmetric(const BlockMatrix& m, Symmetry symmetry);

}  // namespace game::tools
