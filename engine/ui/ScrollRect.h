#pragma once
// A vertical scroll view: dragging moves the content (a direct child of the viewport) up and down,
// it glides on after release and slows down, and an elastic edge pulls it back inside. The normalised
// position is 1 with the content's top at the viewport's top and 0 with its bottom at the bottom.
// Motion runs on unscaled time, so menus scroll while the game is paused.

#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEvent.h"

namespace engine {

enum class MovementType { Elastic, Clamped };

class ScrollRect : public Component, public PointerHandler {
public:
    void SetContent(RectTransform* content) { content_ = content; }
    RectTransform* Content() const { return content_.Get(); }
    // The visible area; by default the scroll view's own rectangle.
    void SetViewport(RectTransform* viewport) { viewport_ = viewport; }
    RectTransform* Viewport() const;

    void SetMovementType(MovementType type) { movementType_ = type; }
    void SetElasticity(float seconds) { elasticity_ = seconds; }
    void SetInertia(bool inertia) { inertia_ = inertia; }
    void SetDecelerationRate(float rate) { decelerationRate_ = rate; }  // velocity kept per second
    void SetScrollSensitivity(float unitsPerStep) { scrollSensitivity_ = unitsPerStep; }

    float VerticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float value);
    // Moves the content the least that shows all of `child` (one of its descendants) in the view.
    void ScrollIntoView(const RectTransform& child);
    glm::vec2 NormalizedPosition() const { return {0.0f, VerticalNormalizedPosition()}; }
    float Velocity() const { return velocity_; }  // canvas units per second, content moving up
    void StopMovement() { velocity_ = 0.0f; }
    // Puts the content at anchored y `y` as if it had been there all along: a drag in progress goes on
    // from there under the finger, a glide keeps its speed, and no value change is reported for it.
    // For lists that grow at an end and shift the content to keep the same items in view.
    void ShiftContentTo(float y);
    bool IsDragging() const { return dragging_; }

    // Runs with the normalised position whenever the content moved during a frame.
    UiEvent<glm::vec2>& OnValueChanged() { return onValueChanged_; }

    bool WantsDrag() const override { return true; }
    void OnInitializeDrag(const PointerEventData& e) override;
    void OnBeginDrag(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;
    void OnEndDrag(const PointerEventData& e) override;
    void OnScroll(const PointerEventData& e) override;

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    struct Bounds {
        float min = 0.0f;
        float max = 0.0f;
    };
    bool Ready() const;
    Bounds ViewBounds() const;
    Bounds ContentBounds(float contentY) const;  // at that anchored y, adjusted to at least the view's height
    float OffsetAt(float contentY) const;        // how far the content must move to be back in bounds
    void SetContentY(float y);
    float ContentY() const;

    Ref<RectTransform> content_;
    Ref<RectTransform> viewport_;
    MovementType movementType_ = MovementType::Elastic;
    float elasticity_ = 0.1f;
    bool inertia_ = true;
    float decelerationRate_ = 0.135f;
    float scrollSensitivity_ = 60.0f;

    bool dragging_ = false;
    float velocity_ = 0.0f;
    float pointerStartY_ = 0.0f;
    float contentStartY_ = 0.0f;
    float previousY_ = 0.0f;
    bool hasPrevious_ = false;
    UiEvent<glm::vec2> onValueChanged_;
};

}  // namespace engine
