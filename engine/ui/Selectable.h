#pragma once
// The base of every control a player uses: the interactable flag (also switched off by a canvas group
// above), and the colour tint of its target graphic for the normal, pressed and disabled states.

#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

struct ColorBlock {
    Color normal{1.0f, 1.0f, 1.0f, 1.0f};
    Color pressed{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabled{0.62f, 0.62f, 0.62f, 0.55f};
};

class Selectable : public Component, public PointerHandler {
public:
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable);
    // Interactable, active and enabled, and no canvas group above forbids it.
    bool IsInteractable() const;

    // The graphic that shows the state (by default the object's own).
    Graphic* TargetGraphic() const;
    void SetTargetGraphic(Graphic* graphic) {
        targetGraphic_ = graphic;
        RefreshTint();
    }
    const ColorBlock& Colors() const { return colors_; }
    void SetColors(const ColorBlock& colors) {
        colors_ = colors;
        RefreshTint();
    }
    bool IsPressed() const { return pressed_; }
    // The control the keys' focus starts on in its screen or window (the menu's play button, a
    // dialog's confirm); without one the focus starts on the first control in reading order.
    bool IsMainAction() const { return mainAction_; }
    void SetMainAction(bool main) { mainAction_ = main; }

    bool WantsPress() const override { return true; }
    void OnPointerDown(const PointerEventData& e) override;
    void OnPointerUp(const PointerEventData& e) override;

protected:
    void OnEnable() override { RefreshTint(); }
    void OnDisable() override;
    // Canvas groups can change without telling us, so the tint is checked each frame.
    void LateUpdate() override { RefreshTint(); }
    void RefreshTint();

private:
    bool interactable_ = true;
    bool pressed_ = false;
    bool mainAction_ = false;
    ColorBlock colors_;
    mutable Ref<Graphic> targetGraphic_;
};

}  // namespace engine
