/*
 * Derives a signed quarter or half turn from the difference between two facings' enum values.
 */
#include "game/enemies/IEnemyMotion.h"

namespace game {

int GetRotationFromDirections(Direction startDir, Direction endDir) {
    if (startDir == Direction::NULL_ || endDir == Direction::NULL_) return 0;
    switch (static_cast<int>(endDir) - static_cast<int>(startDir)) {
        // Three steps one way equal one step the other way, so -3 turns like 1.
        case -3: return -90;
        case -2: return 180;
        case -1: return 90;
        case 1: return -90;
        case 2: return -180;
        case 3: return 90;
        default: return 0;
    }
}

}  // namespace game
