/*
 * Holds a fill value clamped to 0..1 and draws it by scaling and shifting a child object. GlideTo
 * changes the value through SetValue, by a tween or directly when none could start. LateUpdate
 * separately turns the bar.
 */
#include "game/enemies/EnemyHealthBar.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Objects.h"
#include "engine/tween/Tweens.h"

namespace game {

void EnemyHealthBar::SetValue(float value) {
    value_ = std::clamp(value, 0.0f, 1.0f);
    ShowValue();
}

void EnemyHealthBar::GlideTo(float target, float seconds) {
    // The old glide is stopped so two tweens do not write the value in turn; the new one starts
    // from the value reached so far.
    glide_.Kill();
    const float end = std::clamp(target, 0.0f, 1.0f);
    glide_ = engine::Tweens::To<float>([this] { return value_; }, [this](float v) { SetValue(v); }, end, seconds)
                 .SetEase(engine::Ease::Linear)
                 .SetTarget(*this);
    // Without a running tween manager the bar shows the new value at once.
    if (!glide_) SetValue(end);
}

void EnemyHealthBar::LateUpdate() {
    const engine::SceneObject* camera = engine::FindWithTag("MainCamera");
    if (!camera) return;
    // Towards a point far behind the camera's place, so every bar on screen keeps the same turn.
    const glm::vec3 eye = camera->GetTransform().Position();
    engine::Transform& place = GetTransform();
    const glm::vec3 toTarget = glm::vec3(eye.x, eye.y, -100.0f) - place.Position();
    if (glm::dot(toTarget, toTarget) < 1e-12f) return;
    place.SetRotation(glm::quatLookAtLH(glm::normalize(toTarget), glm::vec3(0.0f, 1.0f, 0.0f)));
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
    scale.x = std::max(fullWidth_ * value_, 1e-4f);
    t.SetLocalScale(scale);
    glm::vec3 p = t.LocalPosition();
    // Scaling works about the centre, so the fill moves left by half the lost width: fullWidth 2
    // at value 0.25 gives scale 0.5 and x -0.75, keeping the left end at -1.
    p.x = -(1.0f - value_) * fullWidth_ * 0.5f;
    t.SetLocalPosition(p);
}

}  // namespace game
