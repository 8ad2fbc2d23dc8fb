#pragma once
// What a control implements to receive taps and drags from UiSystem. A press goes to the nearest
// component above the hit element that wants presses; a drag to the nearest that wants drags; when a
// drag starts on another handler than the press (a button inside a scroll view) the press is
// cancelled, so scrolling never clicks.

#include <glm/glm.hpp>

namespace engine {

struct PointerEventData {
    int pointerId = 0;
    glm::vec2 position{0.0f};  // drawable pixels, origin bottom left
    glm::vec2 pressPosition{0.0f};
    glm::vec2 delta{0.0f};  // since the previous event of this pointer
    glm::vec2 scrollDelta{0.0f};
};

class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual bool WantsPress() const { return false; }
    virtual bool WantsDrag() const { return false; }

    virtual void OnPointerDown(const PointerEventData&) {}
    // The press ended: released, or cancelled by a drag elsewhere (then no click follows).
    virtual void OnPointerUp(const PointerEventData&) {}
    // Released over the same control it was pressed on.
    virtual void OnPointerClick(const PointerEventData&) {}

    virtual void OnInitializeDrag(const PointerEventData&) {}  // at the press, before any drag
    virtual void OnBeginDrag(const PointerEventData&) {}
    virtual void OnDrag(const PointerEventData&) {}
    virtual void OnEndDrag(const PointerEventData&) {}
    virtual void OnScroll(const PointerEventData&) {}
};

}  // namespace engine
