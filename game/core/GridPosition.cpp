/*
 * Does the step arithmetic for grid cells: a direction becomes a row or column offset, is turned
 * round, or a cell is printed for logs.
 */
#include "game/core/GridPosition.h"

#include <fmt/format.h>

namespace game {

GridPosition MoveOneInDirection(GridPosition position, Direction direction) {
    switch (direction) {
        // No bounds check here: Up from row 0 gives row -1, so callers test the result against
        // their grid.
        case Direction::Up: return {position.x - 1, position.y};
        case Direction::Down: return {position.x + 1, position.y};
        case Direction::Right: return {position.x, position.y + 1};
        case Direction::Left: return {position.x, position.y - 1};
        case Direction::NULL_: break;
    }
    return {0, 0};
}

Direction GetOppositeDirection(Direction direction) {
    switch (direction) {
        case Direction::Up: return Direction::Down;
        case Direction::Down: return Direction::Up;
        case Direction::Right: return Direction::Left;
        case Direction::Left: return Direction::Right;
        case Direction::NULL_: break;
    }
    return Direction::Up;
}

std::string ToString(GridPosition position) { return fmt::format("({}, {})", position.x, position.y); }

}  // namespace game
