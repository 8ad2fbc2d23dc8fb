/*
 * Awake records the group's authored scale, zeroes it and tweens it to 1. Disabling restores the
 * recorded scale, and the next enable tweens from there to 1.
 */
#include "game/screens/WindowUIAnimation.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace game {

void WindowUIAnimation::Awake() {
    engine::RectTransform* group = Group.Get();
    if (!group) return;
    engine::Transform& t = group->GetTransform();
    // Read before the zeroing below, or ResetAnimation would put every group back to 0.
    _initialGroupScale = {t.LocalScale().x, t.LocalScale().y};
    t.SetLocalScale(glm::vec3(0.0f));
    engine::Tweens::Scale(t, 1.0f, GrowTime);
}

void WindowUIAnimation::OnEnable() {
    if (engine::RectTransform* group = Group.Get()) engine::Tweens::Scale(group->GetTransform(), 1.0f, GrowTime);
}

void WindowUIAnimation::ResetAnimation() {
    engine::RectTransform* group = Group.Get();
    if (!group) return;
    engine::Transform& t = group->GetTransform();
    t.SetLocalScale({_initialGroupScale.x, _initialGroupScale.y, t.LocalScale().z});
}

}  // namespace game
