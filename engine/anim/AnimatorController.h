#pragma once
// The procedural animation behind an Animator: a figure implements it to pose its parts from the
// animator's parameters ("Damaged", "Move", "Death", "HasShield", "laughin", ...).

#include <string_view>

namespace engine {

class Animator;

class AnimatorController {
public:
    virtual ~AnimatorController() = default;
    // A trigger that was set since the last frame; each set trigger arrives once, then is cleared.
    virtual void OnTrigger(Animator& animator, std::string_view trigger) {}
    // A bool that changed value; called at once from SetBool.
    virtual void OnBoolChanged(Animator& animator, std::string_view parameter, bool value) {}
    // Every frame after the triggers, with the animator's scaled frame time.
    virtual void Animate(Animator& animator, float deltaTime) {}
};

}  // namespace engine
