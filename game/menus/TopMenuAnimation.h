#pragma once
// Slides a bar in from its hidden place a moment after it is shown, and out and back on request.
// The level HUD drives its top bar through it; the menu's navigation bar slides up with it.

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace game {

class TopMenuAnimation : public engine::Component {
public:
    glm::vec2 HidePosition{0.0f};
    glm::vec2 ShowPosition{0.0f};
    float Delay = 1.5f;          // seconds before sliding in
    float AnimationTime = 0.2f;  // seconds of a slide

    // Shown when a slide-in completes, hidden with the bar; optional.
    void SetEnableOnAnimationComplete(engine::SceneObject* object) { _enableOnAnimationComplete = object; }

    // Slides out now; a slide-in already waiting still comes.
    void HideNavBar();
    // Slides back in after Delay; does nothing while the bar is hidden.
    void ShowNavBar();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine DelayedShow();

    engine::Ref<engine::RectTransform> _myTransform;
    engine::Ref<engine::SceneObject> _enableOnAnimationComplete;
};

}  // namespace game
