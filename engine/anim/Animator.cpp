#include "engine/anim/Animator.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace engine {

void Animator::SetTrigger(std::string_view name) {
    if (!IsTriggerSet(name)) pendingTriggers_.emplace_back(name);
}

void Animator::ResetTrigger(std::string_view name) {
    std::erase_if(pendingTriggers_, [&](const std::string& t) { return t == name; });
}

bool Animator::IsTriggerSet(std::string_view name) const {
    return std::find(pendingTriggers_.begin(), pendingTriggers_.end(), name) != pendingTriggers_.end();
}

void Animator::SetBool(std::string_view name, bool value) {
    for (auto& [key, current] : bools_) {
        if (key != name) continue;
        if (current == value) return;
        current = value;
        if (controller_) controller_->OnBoolChanged(*this, name, value);
        return;
    }
    bools_.emplace_back(std::string(name), value);
    // A parameter never set reads false, so only true is a change.
    if (value && controller_) controller_->OnBoolChanged(*this, name, value);
}

bool Animator::GetBool(std::string_view name) const {
    for (const auto& [key, value] : bools_) {
        if (key == name) return value;
    }
    return false;
}

void Animator::Update() {
    if (!controller_) {
        pendingTriggers_.clear();
        return;
    }
    const float dt = Time::DeltaTime() * speed;
    if (restFrames_ > 0 && pendingTriggers_.empty()) {
        --restFrames_;
        restedTime_ += dt;
        return;
    }
    restFrames_ = 0;
    // Swap out first: a controller may set a trigger for the next frame while handling one. The two
    // lists trade places and keep their room, so a figure's steps allocate nothing.
    handling_.swap(pendingTriggers_);
    for (const std::string& trigger : handling_) controller_->OnTrigger(*this, trigger);
    handling_.clear();
    const float passed = dt + restedTime_;
    restedTime_ = 0.0f;
    controller_->Animate(*this, passed);
}

}  // namespace engine
