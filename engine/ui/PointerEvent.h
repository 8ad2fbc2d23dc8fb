#pragma once
// Pointer input as the UI takes it: a finger or the mouse, in window pixels with y down from the top
// left (SDL's convention). The platform input system feeds these to UiSystem::InjectPointer.

#include <glm/glm.hpp>

namespace engine {

enum class PointerPhase { Down, Move, Up, Cancel, Scroll };

struct PointerEvent {
    int pointerId = 0;              // 0 for the mouse and the first finger
    PointerPhase phase = PointerPhase::Down;
    glm::vec2 position{0.0f};       // window pixels, y down
    glm::vec2 scrollDelta{0.0f};    // wheel steps for Scroll, y up
};

// Keys a focused text field reacts to; characters come as text.
enum class UiKey { Backspace, Return, Escape };

}  // namespace engine
