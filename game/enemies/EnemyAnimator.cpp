/*
 * Records an enemy's triggers and booleans by name and passes each on to the engine Animator when
 * the object has one. The record is written either way, so GetBool and TriggerCount answer without
 * an Animator. A name is added at its first use and stays.
 */
#include "game/enemies/EnemyAnimator.h"

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"

namespace game {

namespace {

constexpr size_t kRoomForParameters = 8;

// The pointer goes stale once the vector grows, so callers use it at once and append only when it
// is null.
template <class Value>
Value* Find(std::vector<std::pair<std::string, Value>>& entries, std::string_view name) {
    for (auto& [key, value] : entries) {
        if (key == name) return &value;
    }
    return nullptr;
}
template <class Value>
const Value* Find(const std::vector<std::pair<std::string, Value>>& entries, std::string_view name) {
    for (const auto& [key, value] : entries) {
        if (key == name) return &value;
    }
    return nullptr;
}

}  // namespace

EnemyAnimator::EnemyAnimator() { Awake(); }

void EnemyAnimator::Awake() {
    triggers_.reserve(kRoomForParameters);
    bools_.reserve(kRoomForParameters);
}

void EnemyAnimator::SetTrigger(std::string_view name) {
    if (int* count = Find(triggers_, name)) {
        ++*count;
    } else {
        triggers_.emplace_back(std::string(name), 1);
    }
    if (auto* animator = GetSceneObject().GetComponent<engine::Animator>()) animator->SetTrigger(name);
}

void EnemyAnimator::SetBool(std::string_view name, bool value) {
    if (bool* current = Find(bools_, name)) {
        *current = value;
    } else {
        bools_.emplace_back(std::string(name), value);
    }
    if (auto* animator = GetSceneObject().GetComponent<engine::Animator>()) animator->SetBool(name, value);
}

bool EnemyAnimator::GetBool(std::string_view name) const {
    const bool* value = Find(bools_, name);
    // A name that was never set reads the same as one set to false.
    return value && *value;
}

int EnemyAnimator::TriggerCount(std::string_view name) const {
    const int* count = Find(triggers_, name);
    return count ? *count : 0;
}

}  // namespace game
