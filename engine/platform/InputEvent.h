#pragma once
// A raw input event. Real backends and test scripts feed Input the same records, so injected input
// takes the exact path a player's does.

#include <cstdint>
#include <string>

#include <glm/vec2.hpp>

#include "engine/platform/Key.h"

namespace engine {

struct InputEvent {
    enum class Type { TouchDown, TouchMove, TouchUp, TouchCancel, KeyDown, KeyUp, Text };

    Type type = Type::KeyDown;
    int64_t pointer = 0;       // backend's pointer id (SDL finger id, or the mouse); mapped to fingerId
    glm::vec2 position{0.0f};  // pixels, origin bottom left
    Key key = Key::Left;
    std::string text;  // Text events only (UTF-8)
};

}  // namespace engine
