#pragma once
// One finger on the screen. Positions are in drawable pixels with the origin at the bottom left
// (x right, y up), the same frame as Camera::WorldToScreenPoint.

#include <glm/vec2.hpp>

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;  // small and stable while the finger is down; the mouse is finger 0
    glm::vec2 position{0.0f};
    glm::vec2 deltaPosition{0.0f};  // movement since the previous frame
    glm::vec2 startPosition{0.0f};
    TouchPhase phase = TouchPhase::Began;
};

}  // namespace engine
