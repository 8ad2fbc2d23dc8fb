#pragma once
// Slides a bar (the level HUD's top bar) in from its hidden place a moment after it is shown, and out
// and back on request. A hide during the wait before a slide-in does not cancel the slide-in.

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace engine {
class RectTransform;
}

namespace game {

class TopMenuAnimation : public engine::Component {
public:
    glm::vec2 HidePosition{0.0f, 300.0f};  // anchored position while hidden
    glm::vec2 ShowPosition{0.0f, 0.0f};
    float Delay = 1.5f;                    // seconds before sliding in
    float AnimationTime = 0.2f;            // seconds per slide
    engine::Ref<engine::SceneObject> _enableOnAnimationComplete;  // optional

    void HideNavBar();
    // Slides back in after Delay.
    void ShowNavBar();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine DelayedShow();

    engine::Ref<engine::RectTransform> _myTransform;
};

}  // namespace game
