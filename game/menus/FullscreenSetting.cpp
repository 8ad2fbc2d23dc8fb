#include "game/menus/FullscreenSetting.h"

#include "engine/platform/Platform.h"
#include "engine/ui/Slider.h"
#include "game/progression/SaveManager.h"

namespace game {

void FullscreenSetting::Start() { Show(_setup->platform && _setup->platform->IsFullscreen()); }

void FullscreenSetting::OnFullscreenChange() {
    if (!_setup->platform) return Show(false);
    const bool on = Shown();
    _setup->platform->SetFullscreen(on);
    if (_setup->save) _setup->save->SaveFullScreen(on);
    // A window that could not change its mode puts the switch back at once.
    Update();
}

void FullscreenSetting::Update() {
    if (!_setup->platform) return;
    const bool on = _setup->platform->IsFullscreen();
    if (on == Shown()) return;
    Show(on);
    if (_setup->save) _setup->save->SaveFullScreen(on);
}

bool FullscreenSetting::Shown() const { return _setup->fullscreenSwitch && _setup->fullscreenSwitch->Value() >= 1.0f; }

void FullscreenSetting::Show(bool on) {
    // Without notifying: following the window is not a new choice to carry out.
    if (_setup->fullscreenSwitch) _setup->fullscreenSwitch->SetValueWithoutNotify(on ? 1.0f : 0.0f);
}

}  // namespace game
