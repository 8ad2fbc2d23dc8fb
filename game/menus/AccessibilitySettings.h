#pragma once
// The settings screen's accessibility switches: reduced motion and patterned paint. It shows the saved
// values when the menu starts, saves each change at once and applies it to what is on screen now
// (a running camera rumble stops, painted tiles gain or lose their stripes).

#include "engine/core/Collaborator.h"
#include "engine/core/Configured.h"
#include "engine/core/Ref.h"
#include "engine/core/SingleInstance.h"

namespace engine {
class Slider;
}

namespace game {

class CameraManager;
class LevelGraphicsManager;
class SaveManager;

class AccessibilitySettings : public engine::SingleInstance<AccessibilitySettings> {
public:
    struct Setup {
        engine::Ref<engine::Slider> reducedMotionSwitch;   // 0 off, 1 on
        engine::Ref<engine::Slider> patternedPaintSwitch;  // 0 off, 1 on
        engine::Required<SaveManager> save;
        engine::Required<CameraManager> cameras;          // a rumble already going stops with reduced motion
        engine::Required<LevelGraphicsManager> graphics;  // the painted cells take the new marks at once
    };
    void Configure(Setup setup) { _setup.Give(*this, std::move(setup)); }

    void OnReducedMotionChange();
    void OnPatternedPaintChange();

protected:
    void Start() override;

private:
    engine::Configured<Setup> _setup;
};

}  // namespace game
