#pragma once
// The settings' Sound and Vibration switches: loaded from the save when the menu starts, applied and
// saved the moment they change.

#include "engine/core/Collaborator.h"
#include "engine/core/Component.h"
#include "engine/core/Configured.h"
#include "engine/core/Ref.h"

namespace engine {
class Slider;
}

namespace game {

class GameAudioManager;
class SaveManager;
class TapSparks;
class ToggleableButton;

class SoundAndVibrationSettings : public engine::Component {
public:
    struct Setup {
        engine::Ref<engine::Slider> volumeSlider;       // the sound switch, 0 or 1
        engine::Ref<engine::Slider> vibrationSlider;    // the vibration switch, 0 or 1
        engine::Ref<ToggleableButton> soundIcon;        // shows the sound setting beside its switch
        engine::Ref<ToggleableButton> vibrationIcon;    // shows the vibration setting beside its switch
        engine::Required<TapSparks> sparks;
        engine::Required<SaveManager> save;
        engine::Required<GameAudioManager> audio;
    };
    void Configure(Setup setup) { _setup.Give(*this, std::move(setup)); }

    void LoadSettings();
    void SaveSettings();
    void SaveVolume();
    void SaveVibration();
    void OnVolumeChange();
    void OnVibrationChange();
    float AudioVolume() const { return _audioVolume; }
    bool VibrationIsEnabled() const { return _vibrationIsEnabled; }

protected:
    void Start() override { LoadSettings(); }

private:
    void Sparks();

    engine::Configured<Setup> _setup;
    bool _vibrationIsEnabled = true;
    float _audioVolume = 1.0f;
};

}  // namespace game
