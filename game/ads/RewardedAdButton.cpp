#include "game/ads/RewardedAdButton.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace game {

void RewardedAdButton::OnEnable() {
    if (auto* rect = GetComponent<engine::RectTransform>()) engine::Tweens::AnchorPosX(*rect, SlideToX, SlideTime);
}

void RewardedAdButton::OnDisable() {
    auto* rect = GetComponent<engine::RectTransform>();
    if (!rect) return;
    // A slide still running would pull the button out again after the reset.
    engine::Tweens::KillTarget(rect);
    glm::vec2 position = rect->AnchoredPosition();
    position.x = 0.0f;
    rect->SetAnchoredPosition(position);
}

}  // namespace game
