#pragma once
// Candidate levels made by carving the rock's own rolls out of solid rock: every carved roll is one the
// rock could make when it was carved, so most candidates are paintable; the verifier keeps the sound ones.

#include "engine/core/Random.h"
#include "game/levels/BlockMatrix.h"

namespace game::tools {

enum class CarveStyle { Corridors, Rooms, Twisty, Halls };

struct CarveSettings {
    int rows = 6;
    int columns = 6;
    int moves = 8;              // rolls carved
    CarveStyle style = CarveStyle::Corridors;
    float fill = 0.0f;          // stop carving once this share of the cells is floor (0: carve all moves)
};

BlockMatrix CarveLevel(const CarveSettings& settings, engine::Pcg32& random);
// Floor no roll from the start cell reaches becomes wall again, until the level is all reachable.
void WallUpUnreachedFloor(BlockMatrix& m);
float FloorShare(const BlockMatrix& m);
// Without the rows and columns that are rock from end to end.
BlockMatrix CropToFloor(const BlockMatrix& m);
CarveStyle DrawStyle(engine::Pcg32& random);
const char* ToString(CarveStyle style);

}  // namespace game::tools
