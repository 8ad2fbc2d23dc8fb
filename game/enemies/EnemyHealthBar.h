#pragma once
// The health bar above an enemy: a fill from 0 to 1 on a child object that is hidden until the first hit.
// The value glides to a new fill over a given time; a drawn fill part, when set, follows the value.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/TweenHandle.h"

namespace game {

class EnemyHealthBar : public engine::Component {
public:
    float Value() const { return value_; }
    void SetValue(float value);
    // Reaches `target` `seconds` from now, linearly.
    void GlideTo(float target, float seconds);
    // The drawn fill: its x scale is `fullWidth` at value 1, shrinking towards its left end.
    void SetFill(engine::SceneObject* fill, float fullWidth);

protected:
    // While shown, the bar turns to face the camera; a hidden bar's object is inactive, so a crowd of
    // unhurt enemies costs nothing here.
    void LateUpdate() override;

private:
    void ShowValue();

    float value_ = 1.0f;
    engine::TweenHandle glide_;
    engine::Ref<engine::SceneObject> fill_;
    float fullWidth_ = 1.0f;
};

}  // namespace game
