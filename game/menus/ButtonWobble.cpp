/*
 * Gives a pressed button a short scale punch, first completing tweens on its transform so quick
 * presses do not stack.
 */
#include "game/menus/ButtonWobble.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"

namespace game {

void FloatingButtonPressAnimation(engine::SceneObject* button) {
    if (!button) return;
    engine::Transform& t = button->GetTransform();
    engine::Tweens::CompleteTarget(&t);
    engine::Tweens::PunchScale(t, {-0.3f, -0.3f, 0.0f}, 0.4f, 3, 0.3f);
}

}  // namespace game
