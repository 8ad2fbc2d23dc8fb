#include "game/menus/WindowUIAnimation.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace game {

void WindowUIAnimation::Awake() {
    if (!Group) return;
    engine::Transform& t = Group->GetTransform();
    _initialGroupScale = glm::vec2(t.LocalScale());
    t.SetLocalScale(glm::vec3(0.0f));
    engine::Tweens::Scale(t, 1.0f, GrowTime);
}

void WindowUIAnimation::OnEnable() {
    if (Group) engine::Tweens::Scale(Group->GetTransform(), 1.0f, GrowTime);
}

void WindowUIAnimation::ResetAnimation() {
    if (!Group) return;
    engine::Transform& t = Group->GetTransform();
    engine::Tweens::KillTarget(&t);
    const glm::vec3 scale = t.LocalScale();
    t.SetLocalScale({_initialGroupScale.x, _initialGroupScale.y, scale.z});
}

}  // namespace game
