#include "game/enemies/EnemyHealthBar.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace game {

void EnemyHealthBar::SetValue(float value) { value_ = std::clamp(value, 0.0f, 1.0f); }

void EnemyHealthBar::GlideTo(float target, float seconds) {
    StopRoutine(glide_);
    glide_ = StartRoutine(Glide(value_, std::clamp(target, 0.0f, 1.0f), seconds));
}

engine::Routine EnemyHealthBar::Glide(float from, float target, float seconds) {
    // Linear in scaled time; the exact target is set on the last step so no rounding is left behind.
    float elapsed = 0.0f;
    while (elapsed < seconds) {
        co_await engine::NextFrame();
        elapsed += engine::Time::DeltaTime();
        value_ = elapsed >= seconds ? target : from + (target - from) * (elapsed / seconds);
    }
    value_ = target;
}

}  // namespace game
