/*
 * Keeps a fill value from 0 to 1 and fits a drawn part to it; direct changes and glides both go
 * through SetValue, which clamps and redraws.
 */
#include "game/enemies/EnemyHealthBar.h"

#include <algorithm>

#include "engine/tween/Tweens.h"

namespace game {

void EnemyHealthBar::SetValue(float value) {
    value_ = std::clamp(value, 0.0f, 1.0f);
    ShowValue();
}

void EnemyHealthBar::GlideTo(float target, float seconds) {
    // Stopped first, or two glides would write value_ against each other. The new one starts from
    // the value reached so far.
    glide_.Kill();
    const float end = std::clamp(target, 0.0f, 1.0f);
    glide_ = engine::Tweens::To<float>([this] { return value_; }, [this](float v) { SetValue(v); }, end, seconds)
                 .SetEase(engine::Ease::Linear)
                 .SetTarget(*this);
    // Without a running tween manager the bar shows the new value at once.
    if (!glide_) SetValue(end);
}

void EnemyHealthBar::SetFill(engine::SceneObject* fill, float fullWidth) {
    fill_ = fill;
    fullWidth_ = fullWidth;
    ShowValue();
}

void EnemyHealthBar::ShowValue() {
    engine::SceneObject* fill = fill_.Get();
    if (!fill) return;
    engine::Transform& t = fill->GetTransform();
    glm::vec3 scale = t.LocalScale();
    // The small floor keeps the x scale from becoming zero, which would leave the transform
    // without an inverse.
    scale.x = std::max(fullWidth_ * value_, 1e-4f);
    t.SetLocalScale(scale);
    glm::vec3 p = t.LocalPosition();
    // Scaling shrinks a centred fill from both ends, so it moves left by half the lost width. With
    // fullWidth_ 2 and value 0.25, the scale is 0.5 and x is -0.75, which keeps the left end at
    // -1.
    p.x = -(1.0f - value_) * fullWidth_ * 0.5f;
    t.SetLocalPosition(p);
}

}  // namespace game
