#pragma once
// A cell of the level grid: x is the row (0 at the top), y the column (0 at the left).

#include <cstdint>
#include <string>

#include "game/core/Constants.h"

namespace game {

struct GridPosition {
    int32_t x = 0;
    int32_t y = 0;

    friend bool operator==(const GridPosition&, const GridPosition&) = default;
};

// The neighbour of `position` one step in `direction`; any other direction value gives (0, 0).
GridPosition MoveOneInDirection(GridPosition position, Direction direction);
// Up<->Down, Right<->Left; any other value gives Up.
Direction GetOppositeDirection(Direction direction);
// "(row, column)", the form the log lines use.
std::string ToString(GridPosition position);

}  // namespace game
