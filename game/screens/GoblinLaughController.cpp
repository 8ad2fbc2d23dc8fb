#include "game/screens/GoblinLaughController.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"

namespace game {

void GoblinLaughController::OnBoolChanged(engine::Animator& animator, std::string_view parameter, bool value) {
    if (parameter != "laughin") return;
    _laughing = value;
    _time = 0.0f;
    if (!value) {
        animator.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
        animator.GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    }
}

void GoblinLaughController::Animate(engine::Animator& animator, float deltaTime) {
    if (!_laughing) return;
    _time += deltaTime;
    // About four chuckles a second: a rock from side to side and a squash on every beat.
    const float beat = std::sin(_time * 25.0f);
    animator.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 8.0f * beat});
    const float squash = 1.0f + 0.06f * std::abs(beat);
    animator.GetTransform().SetLocalScale({squash, 2.0f - squash, 1.0f});
}

}  // namespace game
