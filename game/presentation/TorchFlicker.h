#pragma once
// The flicker of a wall torch: now and then its light dips to a random strength for a moment and
// comes back. The light's strength plays the part of a light picture's alpha.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Light.h"

namespace game {

class TorchFlicker : public engine::Component {
public:
    engine::Ref<engine::Light> _torchlight;
    float _minFlickerCooldown = 0.05f;
    float _maxFlickerCooldown = 0.35f;
    float _minFlickerTime = 0.05f;
    float _maxFlickerTime = 0.2f;
    float _minFlickerValue = 0.55f;
    float _maxFlickerValue = 0.9f;

    // The light's strength when the torch first became active (1 = as configured).
    float StartLightAlpha() const { return _startLightColor; }
    engine::Routine FlickerTorchlight();

protected:
    void Start() override;

private:
    void SetAlpha(float alpha);

    float _startLightColor = 1.0f;
    float _baseIntensity = 1.0f;
    float _alpha = 1.0f;
};

}  // namespace game
