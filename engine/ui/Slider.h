#pragma once
// A bar with a value from min to max: the fill rectangle stretches to the value and the handle sits
// at it. Pressing or dragging along the bar sets the value while interactable; bars the game only
// shows (timers, experience) are made not interactable. A bar of two whole positions is a switch: a
// tap anywhere on it, knob included, flips it, and dragging the knob still moves it.

#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Slider : public Selectable {
public:
    float MinValue() const { return min_; }
    float MaxValue() const { return max_; }
    void SetRange(float min, float max);
    bool WholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool whole) {
        wholeNumbers_ = whole;
        SetValueWithoutNotify(value_);
    }

    float Value() const { return value_; }
    void SetValue(float value);  // clamped (and rounded for whole numbers); notifies on change
    void SetValueWithoutNotify(float value);
    float NormalizedValue() const;
    bool IsSwitch() const { return wholeNumbers_ && max_ - min_ <= 1.0f; }
    void Flip() { SetValue(value_ >= max_ ? min_ : max_); }
    void SetNormalizedValue(float t) { SetValue(min_ + (max_ - min_) * t); }

    // Children of the bar: the fill stretches from the left to the value, the handle is centred on it.
    void SetFillRect(RectTransform* fill) {
        fill_ = fill;
        UpdateVisuals();
    }
    void SetHandleRect(RectTransform* handle) {
        handle_ = handle;
        UpdateVisuals();
    }
    RectTransform* FillRect() const { return fill_.Get(); }
    RectTransform* HandleRect() const { return handle_.Get(); }

    UiEvent<float>& OnValueChanged() { return onValueChanged_; }

    bool WantsDrag() const override { return true; }
    void OnPointerDown(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;
    void OnPointerClick(const PointerEventData& e) override;

protected:
    void OnEnable() override;

private:
    float Clamp(float value) const;
    void SetFromPointer(const glm::vec2& screenPoint);
    void UpdateVisuals();

    float min_ = 0.0f;
    float max_ = 1.0f;
    bool wholeNumbers_ = false;
    float value_ = 0.0f;
    bool slidThisPress_ = false;  // a switch dragged during the press is not flipped by its release
    Ref<RectTransform> fill_;
    Ref<RectTransform> handle_;
    UiEvent<float> onValueChanged_;
};

}  // namespace engine
