#pragma once
// Slides a rewarded-ad button into view each time it is shown: its anchored x moves to SlideToX over
// SlideTime; each time it is hidden it jumps back to x 0, ready for the next slide.

#include "engine/core/Component.h"

namespace game {

class RewardedAdButton : public engine::Component {
public:
    // Reference pixels: the menu's 330-wide button ends 20 short of the screen's edge, whole in view.
    static constexpr float SlideToX = -350.0f;
    static constexpr float SlideTime = 0.5f;  // seconds, default ease

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace game
