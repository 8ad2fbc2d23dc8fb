#include "game/presentation/GoblinAnimation.h"

#include <cmath>
#include <limits>

#include "engine/anim/Animator.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"

namespace game {

void GoblinAnimation::OnTrigger(engine::Animator&, std::string_view trigger) {
    engine::SceneObject* figure = _parts.figure.Get();
    if (!figure || _dead) return;
    engine::Transform& body = figure->GetTransform();
    if (trigger == "Move") {
        // A hop along the figure's own up axis (-z) while it steps.
        engine::Tweens::PunchPosition(body, {0.0f, 0.0f, -0.14f}, 0.28f, 2, 0.2f);
    } else if (trigger == "Damaged") {
        engine::Tweens::PunchScale(body, {0.25f, 0.25f, -0.35f}, 0.35f, 6, 0.6f);
        engine::Tweens::ShakeRotation(body, 0.3f, glm::vec3(0.0f, 0.0f, 25.0f), 12, 90.0f, true);
    } else if (trigger == "Death") {
        _dead = true;
        engine::Tweens::Scale(body, glm::vec3(1.25f, 1.25f, 0.35f), 0.12f);
    } else if (trigger == "LookLeft" || trigger == "LookRight") {
        if (engine::SceneObject* head = _parts.head.Get()) {
            // Left is a positive turn about z, right a negative one: 40 or -40 degrees.
            const float degrees = trigger == "LookLeft" ? LookDegrees : -LookDegrees;
            engine::Tweens::PunchRotation(head->GetTransform(), {0.0f, 0.0f, degrees}, 0.9f, 1, 0.0f);
        }
    }
}

void GoblinAnimation::OnBoolChanged(engine::Animator&, std::string_view parameter, bool value) {
    // Not tied to the death flag, so a shield can still be hidden on a dead figure.
    if (parameter == "HasShield") {
        if (engine::SceneObject* shield = _parts.shield.Get()) shield->SetActive(value);
    } else if (parameter == "laughin" && value) {
        if (engine::SceneObject* figure = _parts.figure.Get()) {
            engine::Tweens::ShakeRotation(figure->GetTransform(), 1.0f, glm::vec3(0.0f, 12.0f, 0.0f), 14, 20.0f, true);
        }
    }
}

void GoblinAnimation::Animate(engine::Animator& animator, float deltaTime) {
    if (_dead) {
        animator.RestFor(std::numeric_limits<int>::max());  // a flattened figure holds still for good
        return;
    }
    engine::SceneObject* head = _parts.head.Get();
    if (!head) return;
    // Breathing: the head bobs a little along the figure's up axis.
    _phase += deltaTime * 3.2f;
    // A crowd of small figures breathes by less than a pixel, and moving a head moves every part it
    // carries: the head stays where it is until the breath would show, and then picks up its phase.
    // Figures on screen change size slowly (the camera frames the level), so a still head looks
    // again only now and then.
    engine::Transform& place = head->GetTransform();
    const glm::mat4& world = place.WorldMatrix();
    const float swing = 2.0f * BreathHeight * glm::length(glm::vec3(world[2]));
    // With no camera nothing tells how large the figure is: it breathes.
    const engine::Camera* camera = engine::Camera::Main();
    if (camera && camera->PixelsAcross(glm::vec3(world[3]), swing) < 1.0f) {
        animator.RestFor(_stillSpan);
        return;
    }
    glm::vec3 p = place.LocalPosition();
    p.z = BaseHeadHeight + std::sin(_phase) * BreathHeight;
    place.SetLocalPosition(p);
}

}  // namespace game
