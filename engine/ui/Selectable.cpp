/*
 * Tracks whether a control can be used and is pressed, and tints its graphic to match. Pointer
 * events and setters change the flags, then RefreshTint works out the state anew, so it also picks
 * up changes in canvas groups above.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

void Selectable::SetInteractable(bool interactable) {
    interactable_ = interactable;
    if (!interactable) pressed_ = false;
    RefreshTint();
}

bool Selectable::IsInteractable() const {
    if (!interactable_ || !IsActiveAndEnabled()) return false;
    // The walk starts at this object, so a group on the control itself counts too.
    for (const Transform* t = &GetTransform(); t; t = t->Parent()) {
        if (const CanvasGroup* group = t->GetSceneObject().GetComponent<CanvasGroup>()) {
            if (!group->Interactable()) return false;
        }
    }
    return true;
}

Graphic* Selectable::TargetGraphic() const {
    if (!targetGraphic_) targetGraphic_ = GetComponent<Graphic>();
    return targetGraphic_.Get();
}

void Selectable::OnPointerDown(const PointerEventData&) {
    pressed_ = IsInteractable();
    RefreshTint();
}

void Selectable::OnPointerUp(const PointerEventData&) {
    pressed_ = false;
    RefreshTint();
}

void Selectable::OnDisable() { pressed_ = false; }

void Selectable::RefreshTint() {
    Graphic* graphic = TargetGraphic();
    if (!graphic) return;
    // Disabled wins over pressed, since a group can forbid the control while it is held.
    const Color& tint = !IsInteractable() ? colors_.disabled : pressed_ ? colors_.pressed : colors_.normal;
    if (graphic->Tint() != tint) graphic->SetTint(tint);
}

}  // namespace engine
