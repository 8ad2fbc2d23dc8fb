#pragma once
// The enemy figures' animation: the animator's parameters turned into small procedural motions of the
// figure's parts. "Move" hops, "Damaged" squashes and shakes, "Death" flattens, "LookLeft" and
// "LookRight" turn the head, "HasShield" shows or hides the shield, "laughin" shakes with laughter;
// between them the figure breathes.

#include <string_view>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace game {

struct GoblinParts {
    engine::Ref<engine::SceneObject> figure;  // the whole standing figure
    engine::Ref<engine::SceneObject> head;
    engine::Ref<engine::SceneObject> shield;  // or none
};

class GoblinAnimation : public engine::AnimatorController {
public:
    static constexpr float LookDegrees = 40.0f;
    static constexpr float BaseHeadHeight = -0.72f;  // the head's place along the figure's up axis (-z)
    static constexpr float BreathHeight = 0.015f;    // how far the head rises and sinks either way

    GoblinAnimation(GoblinParts parts, float breathPhase)
        : _parts(std::move(parts)),
          _phase(breathPhase),
          // Figures built together look at their size on different frames.
          _stillSpan(StillFrames + static_cast<int>(breathPhase * 5.0f) % StillFrames) {}

    void OnTrigger(engine::Animator& animator, std::string_view trigger) override;
    void OnBoolChanged(engine::Animator& animator, std::string_view parameter, bool value) override;
    void Animate(engine::Animator& animator, float deltaTime) override;

private:
    GoblinParts _parts;
    // About how many frames go between looks at whether the breath would show, while it would not.
    static constexpr int StillFrames = 30;

    float _phase;
    int _stillSpan;  // this figure's frames between looks
    bool _dead = false;
};

}  // namespace game
