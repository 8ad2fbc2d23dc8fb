#pragma once
// Makes a window's content group grow in when the window is shown. A group authored at scale 0 grows
// from nothing each time; one at scale 1 grows only the first time.

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
}

namespace game {

class WindowUIAnimation : public engine::Component {
public:
    static constexpr float GrowTime = 0.5f;

    engine::Ref<engine::RectTransform> Group;

    // Puts the group's x and y scale back to what it was when the window was made.
    void ResetAnimation();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { ResetAnimation(); }

private:
    glm::vec2 _initialGroupScale{1.0f};
};

}  // namespace game
