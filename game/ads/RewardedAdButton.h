#pragma once
// Slides a rewarded-ad button into view each time it is shown: its anchored x moves to SlideToX over
// SlideTime; each time it is hidden it jumps back to x 0, ready for the next slide.

#include "engine/core/Component.h"

namespace game {

class RewardedAdButton : public engine::Component {
public:
    static constexpr float SlideToX = -300.0f;  // reference pixels
    static constexpr float SlideTime = 0.5f;    // seconds, default ease

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace game
