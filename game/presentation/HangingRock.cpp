/*
 * Waits in a routine, so other work goes on, then tweens x alone.
 */
#include "game/presentation/HangingRock.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"

namespace game {

engine::Routine HangingRock::Move() {
    co_await engine::WaitForSeconds(DelayBetweenMoves);
    engine::Tweens::MoveX(GetTransform(), moveForce.x, 0.1f);
}

}  // namespace game
