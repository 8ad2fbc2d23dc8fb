#pragma once
// The size of the screen the game draws to, in pixels (the GL drawable, or the headless virtual
// screen). The render system updates it every frame; cameras and UI read it.

#include <glm/vec2.hpp>

namespace engine {

class Screen {
public:
    static int Width() { return size_.x; }
    static int Height() { return size_.y; }
    static glm::ivec2 Size() { return size_; }
    static void SetSize(glm::ivec2 size) {
        if (size.x > 0 && size.y > 0) size_ = size;
    }

private:
    static inline glm::ivec2 size_{1080, 1920};
};

}  // namespace engine
