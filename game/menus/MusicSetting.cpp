/*
 * Keeps the music switch, its icon, the saved choice and the audio manager in step. Start carries
 * the saved value out to the others, and OnMusicChange carries the switch's value back to the save
 * and the audio.
 */
#include "game/menus/MusicSetting.h"

#include "engine/ui/Slider.h"
#include "game/audio/GameAudioManager.h"
#include "game/menus/ToggleableButton.h"
#include "game/progression/SaveManager.h"

namespace game {

void MusicSetting::Start() {
    SaveManager* save = _setup->save.Get();
    // Music is on when there is no save manager.
    const bool on = !save || save->MusicOn();
    // Without notifying: loading the setting is not a change to save.
    if (_setup->musicSwitch) _setup->musicSwitch->SetValueWithoutNotify(on ? 1.0f : 0.0f);
    if (_setup->musicIcon) _setup->musicIcon->ShowActive(on);
    Apply(on);
}

void MusicSetting::OnMusicChange() {
    // Anything below 1 counts as off.
    const bool on = _setup->musicSwitch && _setup->musicSwitch->Value() >= 1.0f;
    if (SaveManager* save = _setup->save.Get()) save->SaveMusicOn(on);
    Apply(on);
}

void MusicSetting::Apply(bool on) {
    if (GameAudioManager* audio = _setup->audio.Get()) audio->SetMusicOn(on);
}

}  // namespace game
