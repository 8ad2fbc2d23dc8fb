#pragma once
// Pointer input as the UI takes it: a finger or the mouse, in drawable pixels with the origin at the
// bottom left (x right, y up), the frame of Touch and Camera::WorldToScreenPoint. UiSystem reads the
// touches of Input each frame; tests and tools may inject events directly.

#include <glm/glm.hpp>

namespace engine {

enum class PointerPhase { Down, Move, Up, Cancel, Scroll };

struct PointerEvent {
    int pointerId = 0;  // 0 for the mouse and the first finger
    PointerPhase phase = PointerPhase::Down;
    glm::vec2 position{0.0f};     // drawable pixels, origin bottom left
    glm::vec2 scrollDelta{0.0f};  // wheel steps for Scroll, y up
};

// Keys a focused text field reacts to; characters come as text.
enum class UiKey { Backspace, Return, Escape };

}  // namespace engine
