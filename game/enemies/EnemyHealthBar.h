#pragma once
// The health bar above an enemy: a fill from 0 to 1 on a child object that is hidden until the first hit.
// The presentation draws it; the value glides to a new fill over a given time.

#include "engine/core/Component.h"

namespace game {

class EnemyHealthBar : public engine::Component {
public:
    float Value() const { return value_; }
    void SetValue(float value);
    // Reaches `target` `seconds` from now, so the drawn bar can slide there.
    void GlideTo(float target, float seconds);

private:
    engine::Routine Glide(float from, float target, float seconds);

    float value_ = 1.0f;
    engine::RoutineHandle glide_ = 0;
};

}  // namespace game
