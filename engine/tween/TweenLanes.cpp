/*
 * Numbers lane types from 0 upward, giving each its index in TweenLanes.
 */
#include "engine/tween/TweenLanes.h"

namespace engine {

uint16_t NextLaneId() {
    static uint16_t next = 0;
    return next++;
}

}  // namespace engine
