/*
 * Update turns a key-down into a Press on the same object's Button, or does nothing if it lacks an
 * interactable one.
 */
#include "engine/ui/KeyShortcut.h"

#include "engine/core/SceneObject.h"
#include "engine/platform/Input.h"
#include "engine/ui/Button.h"

namespace engine {

void KeyShortcut::Update() {
    if (!Input::GetKeyDown(key_)) return;
    if (Button* button = GetComponent<Button>(); button && button->IsInteractable()) button->Press();
}

}  // namespace engine
