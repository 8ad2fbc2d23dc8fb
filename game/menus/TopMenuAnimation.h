#pragma once
// Slides a bar in from its hidden place a moment after it is shown, and out and back on request.
// The level HUD drives its top bar through it; the menu's navigation bar slides up with it.

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Configured.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace game {

class TopMenuAnimation : public engine::Component {
public:
    struct Setup {
        glm::vec2 hidePosition{0.0f};  // anchored position while hidden
        glm::vec2 showPosition{0.0f};  // anchored position while shown
        float delay = 1.5f;            // seconds before sliding in
        float animationTime = 0.2f;    // seconds of a slide
        engine::Ref<engine::SceneObject>
            enableOnAnimationComplete;  // shown when a slide-in completes, hidden with the bar; optional
    };
    void Configure(Setup setup) { _setup.Give(*this, std::move(setup)); }

    // Slides out now; a slide-in already waiting still comes.
    void HideNavBar();
    // Slides back in after the setup's delay; does nothing while the bar is hidden.
    void ShowNavBar();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine DelayedShow();

    engine::Configured<Setup> _setup;
    engine::Ref<engine::RectTransform> _myTransform;
};

}  // namespace game
