/*
 * Grows the group towards scale 1 whenever the component is enabled, and restores its recorded
 * scale on disable so the next opening starts from there.
 */
#include "game/menus/WindowUIAnimation.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace game {

void WindowUIAnimation::Awake() {
    if (!_setup->group) return;
    engine::Transform& t = _setup->group->GetTransform();
    // Recorded before the scale is zeroed below, since ResetAnimation needs the scene's value.
    _initialGroupScale = glm::vec2(t.LocalScale());
    t.SetLocalScale(glm::vec3(0.0f));
    engine::Tweens::Scale(t, 1.0f, GrowTime);
}

void WindowUIAnimation::OnEnable() {
    if (_setup->group) engine::Tweens::Scale(_setup->group->GetTransform(), 1.0f, GrowTime);
}

void WindowUIAnimation::ResetAnimation() {
    if (!_setup->group) return;
    engine::Transform& t = _setup->group->GetTransform();
    engine::Tweens::KillTarget(&t);
    const glm::vec3 scale = t.LocalScale();
    t.SetLocalScale({_initialGroupScale.x, _initialGroupScale.y, scale.z});
}

}  // namespace game
