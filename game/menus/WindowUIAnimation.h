#pragma once
// Makes a window's content grow in each time the window is shown. A group at scale 0 in the scene
// grows from nothing every time; one at scale 1 grows only the first time.

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Configured.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

namespace game {

class WindowUIAnimation : public engine::Component {
public:
    static constexpr float GrowTime = 0.5f;

    struct Setup {
        engine::Ref<engine::RectTransform> group;  // the content that grows
    };
    // Inside the build scope, before the component wakes: Awake takes the group's scene scale.
    void Configure(Setup setup) { _setup.Give(*this, std::move(setup)); }

    // Puts the group's x and y scale back to what it was when the window was made.
    void ResetAnimation();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { ResetAnimation(); }

private:
    engine::Configured<Setup> _setup;
    glm::vec2 _initialGroupScale{1.0f};
};

}  // namespace game
