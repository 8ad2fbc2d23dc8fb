#pragma once
// A control that runs its click listeners when tapped (pressed and released over it) while
// interactable. Scripts press it by name through UiSystem::Click.

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// What Escape (a pad's B) does with a button: nothing, close its window, or pause the level.
enum class CancelRole { None, ClosesWindow, PausesGame };

class Button : public Selectable {
public:
    UiEvent<>& OnClick() { return onClick_; }
    // Runs the click as a tap would; false (and nothing runs) when not interactable.
    bool Press();
    // How many times it has been pressed: a driver that taps it can tell whether the tap landed.
    int Presses() const { return presses_; }
    CancelRole GetCancelRole() const { return cancelRole_; }
    void SetCancelRole(CancelRole role) { cancelRole_ = role; }

    void OnPointerClick(const PointerEventData& e) override;

private:
    UiEvent<> onClick_;
    int presses_ = 0;
    CancelRole cancelRole_ = CancelRole::None;
};

}  // namespace engine
