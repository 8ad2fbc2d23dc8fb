#pragma once
// The level-complete panel's goblin: while the animator's "laughin" is true it rocks and bobs with
// laughter; when it turns false the picture settles back to its pose.

#include "engine/anim/AnimatorController.h"

namespace game {

class GoblinLaughController : public engine::AnimatorController {
public:
    void OnBoolChanged(engine::Animator& animator, std::string_view parameter, bool value) override;
    void Animate(engine::Animator& animator, float deltaTime) override;

private:
    float _time = 0.0f;
    bool _laughing = false;
};

}  // namespace game
