#include "game/presentation/TorchFlicker.h"

#include "engine/core/Random.h"
#include "game/progression/SaveManager.h"

namespace game {

void TorchFlicker::Start() {
    if (engine::Light* light = _torchlight.Get()) _baseIntensity = light->intensity;
    _startLightColor = 1.0f;
    StartRoutine(FlickerTorchlight());
}

void TorchFlicker::SetAlpha(float alpha) {
    _alpha = alpha;
    if (engine::Light* light = _torchlight.Get()) light->intensity = _baseIntensity * alpha;
}

engine::Routine TorchFlicker::FlickerTorchlight() {
    co_await engine::WaitForSeconds(engine::Random::Range(0.0f, 1.0f));
    while (true) {
        const float dimmed = engine::Random::Range(_minFlickerValue, _maxFlickerValue);
        co_await engine::WaitForSeconds(engine::Random::Range(_minFlickerCooldown, _maxFlickerCooldown));
        // With reduced motion the light holds steady; the draws go on, so the shared stream (and
        // with it the levels) stays the same whatever the setting.
        SetAlpha(SaveManager::ReducedMotionOn() ? _startLightColor : dimmed);
        co_await engine::WaitForSeconds(engine::Random::Range(_minFlickerTime, _maxFlickerTime));
        SetAlpha(_startLightColor);
    }
}

}  // namespace game
