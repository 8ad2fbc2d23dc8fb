#pragma once
// One swipe as the gesture recogniser reports it: its direction and its vector in screen pixels
// (x to the right, y upwards).

#include <glm/vec2.hpp>

namespace game {

enum class SwipeDirection { None, Left, Right, Up, Down, UpLeft, UpRight, DownLeft, DownRight };

struct SwipeGesture {
    SwipeDirection direction = SwipeDirection::None;
    glm::vec2 vector{0.0f};
};

}  // namespace game
