/*
 * Keeps two icon buttons in step with two sliders it is given: a flip goes to the slider, then
 * Refresh reads both back, so no on or off state is stored here.
 */
#include "game/screens/PauseAudioSwitches.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Slider.h"
#include "game/menus/ToggleableButton.h"

namespace game {
namespace {

void Show(const engine::Ref<ToggleableButton>& icon, const engine::Ref<engine::Slider>& of) {
    ToggleableButton* button = icon.Get();
    if (!button) return;
    // An icon without a slider is hidden; the active flag is touched only when it differs.
    if (button->GetSceneObject().ActiveSelf() != static_cast<bool>(of)) button->GetSceneObject().SetActive(static_cast<bool>(of));
    // Only a full slider counts as on.
    if (of) button->ShowActive(of->Value() >= 1.0f);
}

}  // namespace

void PauseAudioSwitches::Connect(engine::Slider* soundSwitch, engine::Slider* musicSwitch) {
    _soundSwitch = soundSwitch;
    _musicSwitch = musicSwitch;
    Refresh();
}

void PauseAudioSwitches::FlipSound() {
    if (_soundSwitch) _soundSwitch->Flip();
    Refresh();
}

void PauseAudioSwitches::FlipMusic() {
    if (_musicSwitch) _musicSwitch->Flip();
    Refresh();
}

void PauseAudioSwitches::Refresh() {
    Show(_setup->soundIcon, _soundSwitch);
    Show(_setup->musicIcon, _musicSwitch);
}

}  // namespace game
