/*
 * Taps and scripted presses share one path, which counts the press before the click listeners run.
 */
#include "engine/ui/Button.h"

#include "engine/core/SceneObject.h"

namespace engine {

bool Button::Press() {
    if (!IsInteractable()) return false;
    ++presses_;
    onClick_.Invoke(GetSceneObject().Name());
    return true;
}

void Button::OnPointerClick(const PointerEventData&) { Press(); }

}  // namespace engine
