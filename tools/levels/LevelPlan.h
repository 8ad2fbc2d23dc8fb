#pragma once
// What each level of the set is to be before any candidate is drawn: its size and difficulty from the
// settings' curve, its outline, fill and symmetry, and whether it is a breather (smaller and easier
// than its neighbours, every few levels).

#include <vector>

#include "LevelSetSettings.h"
#include "LevelShape.h"
#include "SetPiece.h"
#include "Symmetry.h"

namespace game::tools {

struct LevelPlan {
    int number = 1;
    double rows = 3, columns = 3, difficulty = 2;
    Outline outline = Outline::Box;
    Fill fill = Fill::Hall;
    Symmetry symmetry = Symmetry::None;
    bool breather = false;
    bool milestone = false;  // every 25th: a showcase, never a breather
    SetPiece setPiece = SetPiece::None;
    bool introduces = false;  // the first level the set piece is met on: it must be there
};

// Drawn one after the other from the seed, so a level's plan depends only on the settings and on the
// plans before it. No outline follows itself, and no outline and fill pair comes back within three levels.
// A set piece enters on the first level it may, so each one is met first where the settings place it.
std::vector<LevelPlan> PlanLevels(const LevelSetSettings& settings);

}  // namespace game::tools
