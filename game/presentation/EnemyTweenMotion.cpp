/*
 * Plays an enemy's turns and steps as tweens on its transform. The overrides taking a grid cell
 * turn it into a world point, raised by the enemy's y offset, and pass it to the static functions,
 * which also serve callers holding a world target. CompleteEnemyMotion jumps whatever is still
 * running to its end.
 */
#include "game/presentation/EnemyTweenMotion.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"

namespace game {

void EnemyTweenMotion::TurnAndStep(engine::SceneObject& enemy, const glm::vec3& target, Direction startDir, Direction endDir,
                                   float time) {
    engine::Transform& t = enemy.GetTransform();
    // Finishes the last motion first: the turn below is relative, so starting it halfway through
    // another would leave the enemy facing askew.
    engine::Tweens::CompleteTarget(&t);
    const int angle = GetRotationFromDirections(startDir, endDir);
    const float moveTime = 0.7f * time;
    // A straight step still takes only 0.7 of the time: with time 1 the enemy arrives at 0.7 and
    // stands until the next step.
    if (angle == 0) {
        engine::Tweens::Move(t, target, moveTime);
        return;
    }
    engine::Tweens::Sequence()
        .Append(engine::Tweens::RotateBy(t, {0.0f, 0.0f, static_cast<float>(angle)}, engine::Space::Self, 0.3f * time))
        .Append(engine::Tweens::Move(t, target, moveTime))
        .SetTarget(&t, enemy);
}

void EnemyTweenMotion::Turn(engine::SceneObject& enemy, Direction startDir, Direction endDir, float time) {
    const auto angle = static_cast<float>(GetRotationFromDirections(startDir, endDir));
    engine::Tweens::RotateBy(enemy.GetTransform(), {0.0f, 0.0f, angle}, engine::Space::Self, time);
}

void EnemyTweenMotion::RotateAndMoveEnemy(engine::SceneObject& enemy, GridPosition endPos, Direction startDir, Direction endDir,
                                          float time) {
    TurnAndStep(enemy, _cellToWorld(endPos) + glm::vec3(0.0f, Constants::EnemyYOffset, 0.0f), startDir, endDir, time);
}

void EnemyTweenMotion::RotateEnemy(engine::SceneObject& enemy, Direction startDir, Direction endDir, float time) {
    Turn(enemy, startDir, endDir, time);
}

void EnemyTweenMotion::CompleteEnemyMotion(engine::SceneObject& enemy) { engine::Tweens::CompleteTarget(&enemy.GetTransform()); }

}  // namespace game
