/*
 * Flips the stored state on taps while the control is interactable, and refreshes the check
 * graphic before running the listeners, so they find the new state already shown.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/SceneObject.h"

namespace engine {

void Toggle::SetIsOn(bool on) {
    if (on == isOn_) return;
    SetIsOnWithoutNotify(on);
    onValueChanged_.Invoke(GetSceneObject().Name(), isOn_);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    Refresh();
}

void Toggle::OnPointerClick(const PointerEventData&) {
    if (IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    Refresh();
}

void Toggle::Refresh() {
    if (Graphic* check = check_.Get()) check->SetEnabled(isOn_);
}

}  // namespace engine
