/*
 * Records triggers and booleans by name and forwards them to the engine Animator, which is looked
 * up at each call, so the records are kept even when the object has none.
 */
#include "game/enemies/EnemyAnimator.h"

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"

namespace game {

void EnemyAnimator::SetTrigger(std::string_view name) {
    ++triggers_[std::string(name)];
    if (auto* animator = GetSceneObject().GetComponent<engine::Animator>()) animator->SetTrigger(name);
}

void EnemyAnimator::SetBool(std::string_view name, bool value) {
    bools_[std::string(name)] = value;
    if (auto* animator = GetSceneObject().GetComponent<engine::Animator>()) animator->SetBool(name, value);
}

// A name that was never set reads as false, and asking adds no entry.
bool EnemyAnimator::GetBool(std::string_view name) const {
    const auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

int EnemyAnimator::TriggerCount(std::string_view name) const {
    const auto it = triggers_.find(name);
    return it == triggers_.end() ? 0 : it->second;
}

}  // namespace game
