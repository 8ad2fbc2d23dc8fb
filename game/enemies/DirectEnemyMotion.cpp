/*
 * Turns and steps enemies by waiting and then setting the end placement in one go, with at most
 * one pending motion per enemy. The two starters work out the end placement up front and pass it
 * to Begin, whose routine writes it to the transform when its time comes. CompleteEnemyMotion
 * writes whatever is still owed and drops the entry. Both starters call it first, because a new
 * turn is computed from the rotation the enemy has at that moment.
 */
#include "game/enemies/DirectEnemyMotion.h"

#include "engine/core/SceneObject.h"

namespace game {

glm::quat DirectEnemyMotion::Turned(const engine::SceneObject& enemy, Direction startDir, Direction endDir) {
    const float angle = static_cast<float>(GetRotationFromDirections(startDir, endDir));
    // About the enemy's own z axis, which the spawn tilt leaves leaning towards the camera.
    return enemy.GetTransform().LocalRotation() * glm::angleAxis(glm::radians(angle), glm::vec3(0.0f, 0.0f, 1.0f));
}

void DirectEnemyMotion::RotateAndMoveEnemy(engine::SceneObject& enemy, GridPosition endPos, Direction startDir,
                                           Direction endDir, float time) {
    CompleteEnemyMotion(enemy);
    Pending pending;
    pending.enemy = &enemy;
    pending.turns = GetRotationFromDirections(startDir, endDir) != 0;
    if (pending.turns) pending.localRotation = Turned(enemy, startDir, endDir);
    pending.steps = true;
    pending.position = cellToWorld_(endPos) + glm::vec3(0.0f, Constants::EnemyYOffset, 0.0f);
    // With a time of 1.0, an enemy that turns is rotated at 0.3 and placed at 1.0, while one that
    // already faces the right way is placed at 0.7.
    Begin(enemy, pending, pending.turns ? 0.3f * time : 0.0f, 0.7f * time);
}

void DirectEnemyMotion::RotateEnemy(engine::SceneObject& enemy, Direction startDir, Direction endDir, float time) {
    // A running step is finished first, so the turn starts from where the enemy ends up.
    CompleteEnemyMotion(enemy);
    Pending pending;
    pending.enemy = &enemy;
    pending.turns = true;
    pending.localRotation = Turned(enemy, startDir, endDir);
    Begin(enemy, pending, time, 0.0f);
}

void DirectEnemyMotion::Begin(engine::SceneObject& enemy, Pending pending, float turnTime, float stepTime) {
    const engine::SceneObject* key = &enemy;
    // Stored before the routine starts, because Play finds its data here. The handle is added
    // through a new lookup in case Play has already finished and erased the entry.
    pending_[key] = pending;
    const engine::RoutineHandle handle = StartRoutine(Play(key, turnTime, stepTime));
    if (auto it = pending_.find(key); it != pending_.end()) it->second.routine = handle;
}

engine::Routine DirectEnemyMotion::Play(const engine::SceneObject* key, float turnTime, float stepTime) {
    if (turnTime > 0.0f) co_await engine::WaitForSeconds(turnTime);
    // Looked up again after each wait: CompleteEnemyMotion may have erased the entry, and
    // inserting other enemies can rehash the map and invalidate the iterator.
    auto it = pending_.find(key);
    if (it == pending_.end()) co_return;
    if (engine::SceneObject* enemy = it->second.enemy.Get(); enemy && it->second.turns) {
        enemy->GetTransform().SetLocalRotation(it->second.localRotation);
    }
    // Cleared once applied, so a later CompleteEnemyMotion owes only the position.
    it->second.turns = false;
    if (it->second.steps) {
        if (stepTime > 0.0f) co_await engine::WaitForSeconds(stepTime);
        it = pending_.find(key);
        if (it == pending_.end()) co_return;
        if (engine::SceneObject* enemy = it->second.enemy.Get()) enemy->GetTransform().SetPosition(it->second.position);
    }
    pending_.erase(key);
}

void DirectEnemyMotion::CompleteEnemyMotion(engine::SceneObject& enemy) {
    const auto it = pending_.find(&enemy);
    if (it == pending_.end()) return;
    const Pending pending = it->second;
    pending_.erase(it);
    StopRoutine(pending.routine);
    engine::Transform& transform = enemy.GetTransform();
    if (pending.turns) transform.SetLocalRotation(pending.localRotation);
    if (pending.steps) transform.SetPosition(pending.position);
}

}  // namespace game
