/*
 * Carries the sound and vibration settings between the save, the sliders, the icons and the audio
 * manager. _audioVolume and _vibrationIsEnabled hold the current values. Loading fills them from
 * the save and pushes them outwards, while a change handler reads its slider into the field,
 * applies it and then saves. The save methods write the fields, not the sliders, so a handler must
 * update its field first.
 */
#include "game/menus/SoundAndVibrationSettings.h"

#include "engine/platform/Haptics.h"
#include "engine/ui/Slider.h"
#include "game/audio/GameAudioManager.h"
#include "game/menus/TapSparks.h"
#include "game/menus/ToggleableButton.h"
#include "game/progression/SaveManager.h"

namespace game {

void SoundAndVibrationSettings::Sparks() {
    if (TapSparks* sparks = _setup->sparks.Get()) sparks->EmitTapParticles();
}

void SoundAndVibrationSettings::LoadSettings() {
    // Without a save manager the settings fall back to full volume and vibration on, the same
    // values the fields start with.
    SaveManager* save = _setup->save.Get();
    const float volume = save ? save->GetVolume() : 1.0f;
    const bool vibration = save ? save->_vibrationStatus : true;
    _audioVolume = volume;
    _vibrationIsEnabled = vibration;
    if (GameAudioManager* audio = _setup->audio.Get()) audio->SetAudioVolume(volume);
    // Without notifying: loading the settings is not a change to save or to spark at.
    if (_setup->volumeSlider) _setup->volumeSlider->SetValueWithoutNotify(volume);
    if (_setup->vibrationSlider) _setup->vibrationSlider->SetValueWithoutNotify(vibration ? 1.0f : 0.0f);
    // Only full volume counts as on here: a saved 0.5 shows the inactive picture.
    if (_setup->soundIcon) _setup->soundIcon->ShowActive(volume >= 1.0f);
    if (_setup->vibrationIcon) _setup->vibrationIcon->ShowActive(vibration);
}

void SoundAndVibrationSettings::SaveSettings() {
    SaveVolume();
    SaveVibration();
}

void SoundAndVibrationSettings::SaveVolume() {
    if (SaveManager* save = _setup->save.Get()) save->SaveVolume(_audioVolume);
}

void SoundAndVibrationSettings::SaveVibration() {
    if (SaveManager* save = _setup->save.Get()) save->SaveVibrationStatus(_vibrationIsEnabled);
}

void SoundAndVibrationSettings::OnVolumeChange() {
    Sparks();
    // Without a slider the last volume stays, and is applied and saved again.
    if (_setup->volumeSlider) _audioVolume = _setup->volumeSlider->Value();
    if (GameAudioManager* audio = _setup->audio.Get()) audio->SetAudioVolume(_audioVolume);
    SaveVolume();
}

void SoundAndVibrationSettings::OnVibrationChange() {
    Sparks();
    // Only exactly 1 is on; a missing slider also gives off.
    _vibrationIsEnabled = _setup->vibrationSlider && _setup->vibrationSlider->Value() == 1.0f;
    if (_vibrationIsEnabled) engine::Haptics::Impact(engine::HapticStyle::Selection);
    SaveVibration();
}

}  // namespace game
