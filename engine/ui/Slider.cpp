/*
 * Keeps a value between min_ and max_ and shows it by rewriting the horizontal anchors of the fill
 * and handle. Pointer positions become a fraction in SetFromPointer and end in SetValue, which
 * notifies only on a change; range changes redraw silently. A press clears slidThisPress_ and a
 * drag sets it, so the click that follows can tell a tap from a slide.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"

namespace engine {

void Slider::SetRange(float min, float max) {
    min_ = min;
    // Keeps min_ <= max_, as std::clamp requires: SetRange(5, 2) gives the range 5 to 5.
    max_ = std::max(min, max);
    SetValueWithoutNotify(value_);
}

float Slider::Clamp(float value) const {
    float v = std::clamp(value, min_, max_);
    if (wholeNumbers_) v = std::round(v);
    return v;
}

void Slider::SetValue(float value) {
    const float v = Clamp(value);
    // Compared after clamping, so asking for 12 on a 0 to 10 bar already at 10 raises no event.
    if (v == value_) return;
    SetValueWithoutNotify(v);
    onValueChanged_.Invoke(GetSceneObject().Name(), value_);
}

void Slider::SetValueWithoutNotify(float value) {
    value_ = Clamp(value);
    UpdateVisuals();
}

float Slider::NormalizedValue() const { return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0.0f; }

void Slider::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    const float t = NormalizedValue();
    if (RectTransform* fill = fill_.Get()) {
        fill->SetAnchorMin({0.0f, fill->AnchorMin().y});
        fill->SetAnchorMax({t, fill->AnchorMax().y});
        // An empty bar shows no fill at all, not a sliver.
        if (fill->GetSceneObject().ActiveSelf() != (t > 0.0f)) fill->GetSceneObject().SetActive(t > 0.0f);
    }
    if (RectTransform* handle = handle_.Get()) {
        // Both x anchors coincide, so the handle keeps its own width, while the fill spans from 0
        // to t.
        handle->SetAnchorMin({t, handle->AnchorMin().y});
        handle->SetAnchorMax({t, handle->AnchorMax().y});
    }
}

void Slider::SetFromPointer(const glm::vec2& screenPoint) {
    // The area the fill and handle move in: their parent, else the bar itself.
    const RectTransform* area = GetComponent<RectTransform>();
    // The handle's parent takes precedence; the fill's is used only if the handle gives no area.
    for (RectTransform* part : {handle_.Get(), fill_.Get()}) {
        if (!part) continue;
        if (Transform* parent = part->GetTransform().Parent()) {
            if (auto* r = parent->GetSceneObject().GetComponent<RectTransform>()) {
                area = r;
                break;
            }
        }
    }
    if (!area || !area->HasLayout() || area->LocalRect().width <= 0.0f) return;
    const glm::vec2 local = area->ScreenToLocal(screenPoint);
    const Rect& r = area->LocalRect();
    // The local origin is the pivot, so the left edge is subtracted first: with r.x -100, width
    // 200 and local.x 50, the fraction is 150 / 200 = 0.75.
    SetNormalizedValue(std::clamp((local.x - r.x) / r.width, 0.0f, 1.0f));
}

void Slider::OnPointerDown(const PointerEventData& e) {
    Selectable::OnPointerDown(e);
    slidThisPress_ = false;
    // A press on a switch's own side would set the value it already has; its click flips it instead.
    if (IsInteractable() && !IsSwitch()) SetFromPointer(e.position);
}

void Slider::OnDrag(const PointerEventData& e) {
    if (!IsInteractable()) return;
    slidThisPress_ = true;
    SetFromPointer(e.position);
}

void Slider::OnPointerClick(const PointerEventData&) {
    if (IsSwitch() && !slidThisPress_ && IsInteractable()) Flip();
}

}  // namespace engine
