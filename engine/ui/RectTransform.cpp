/*
 * Turns anchors, pivot, size and the Transform's position into a rectangle inside a parent, and
 * maps between that local space and screen pixels. PlaceIn only computes from the current
 * settings; the screen queries read localRect_, localToCanvas_ and canvasScale_, so a setter's
 * effect shows there only after the next layout pass. When a wide layout is set, the placement in
 * force lives in the ordinary fields and the Transform while the other waits in other_, and
 * SwapLayouts exchanges them.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/core/Transform.h"

namespace engine {

glm::vec2 TransformPoint2D(const glm::mat3& m, const glm::vec2& p) {
    const glm::vec3 r = m * glm::vec3(p, 1.0f);
    return {r.x, r.y};
}

glm::mat3 Translate2D(const glm::vec2& t) {
    glm::mat3 m(1.0f);
    // Column 2 is the translation; it acts because TransformPoint2D extends points with a third
    // component of 1.
    m[2] = glm::vec3(t, 1.0f);
    return m;
}

glm::mat3 Scale2D(const glm::vec2& s) {
    glm::mat3 m(1.0f);
    m[0][0] = s.x;
    m[1][1] = s.y;
    return m;
}

glm::vec2 RectTransform::AnchoredPosition() const {
    const glm::vec3& p = GetTransform().LocalPosition();
    return {p.x, p.y};
}

void RectTransform::SetAnchoredPosition(const glm::vec2& p) {
    const float z = GetTransform().LocalPosition().z;
    GetTransform().SetLocalPosition({p.x, p.y, z});
}

void RectTransform::SetStretch(const glm::vec2& insetMin, const glm::vec2& insetMax) {
    anchorMin_ = glm::vec2(0.0f);
    anchorMax_ = glm::vec2(1.0f);
    // With stretched anchors the pivot's offset and the size give the insets.
    sizeDelta_ = -(insetMin + insetMax);
    // Uses the pivot as it is now, so set the pivot first. With pivot 0.5, insets 10 left and 30
    // right, sizeDelta is -40 and the position -10: in a 200 wide parent the pivot lands at 90,
    // the width is 160, and the edges are at 10 and 170.
    SetAnchoredPosition(insetMin * (glm::vec2(1.0f) - pivot_) - insetMax * pivot_);
}

void RectTransform::SetFixed(const glm::vec2& anchorAndPivot, const glm::vec2& size, const glm::vec2& position) {
    anchorMin_ = anchorMax_ = pivot_ = anchorAndPivot;
    sizeDelta_ = size;
    SetAnchoredPosition(position);
}

// Position and scale are read back from the Transform, which is how changes made by tweens survive
// a swap.
RectTransform::Layout RectTransform::Current() const {
    const glm::vec3& scale = GetTransform().LocalScale();
    return {anchorMin_, anchorMax_, pivot_, sizeDelta_, AnchoredPosition(), {scale.x, scale.y}, nearCentre_};
}

void RectTransform::Apply(const Layout& layout) {
    anchorMin_ = layout.anchorMin;
    anchorMax_ = layout.anchorMax;
    pivot_ = layout.pivot;
    sizeDelta_ = layout.sizeDelta;
    nearCentre_ = layout.nearCentre;
    SetAnchoredPosition(layout.position);
    const float z = GetTransform().LocalScale().z;
    GetTransform().SetLocalScale({layout.scale.x, layout.scale.y, z});
}

void RectTransform::SetWideLayout(const Layout& wide) {
    if (!wide_) {
        other_ = wide;
        return;
    }
    // The wide placement is in force: it takes the new values at once.
    Apply(wide);
}

// Needs other_ to hold a value, which FollowShape checks. The current state must be copied before
// Apply overwrites it.
void RectTransform::SwapLayouts() {
    const Layout held = Current();
    Apply(*other_);
    other_ = held;
    wide_ = !wide_;
}

RectTransform::Placement RectTransform::PlaceIn(const Rect& parentRect) const {
    const glm::vec2 lo = parentRect.Min() + anchorMin_ * parentRect.Size();
    const glm::vec2 hi = parentRect.Min() + anchorMax_ * parentRect.Size();
    const glm::vec2 size = (hi - lo) + sizeDelta_;
    glm::vec2 anchor = lo + (hi - lo) * pivot_;
    // Only elements whose x anchors coincide are pulled in; horizontally stretched ones keep their
    // span. With a parent from 0 to 2000 and nearCentre_ 600, an anchor at 0 moves to 400 and one
    // at 2000 to 1600.
    if (nearCentre_ > 0.0f && anchorMin_.x == anchorMax_.x) {
        const float centre = parentRect.x + parentRect.width * 0.5f;
        anchor.x = std::clamp(anchor.x, centre - nearCentre_, centre + nearCentre_);
    }
    Placement out;
    out.pivotInParent = anchor + AnchoredPosition();
    out.local = Rect{-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
    return out;
}

glm::mat3 RectTransform::LocalToScreen() const { return Scale2D(glm::vec2(canvasScale_)) * localToCanvas_; }

Rect RectTransform::ScreenRect() const {
    const glm::mat3 m = LocalToScreen();
    const Rect& r = localRect_;
    glm::vec2 lo(1e30f), hi(-1e30f);
    // All four corners are needed: under rotation the extremes can come from any of them, not just
    // Min and Max.
    for (const glm::vec2 c : {r.Min(), r.Max(), glm::vec2(r.x, r.y + r.height), glm::vec2(r.x + r.width, r.y)}) {
        const glm::vec2 p = TransformPoint2D(m, c);
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return Rect{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

glm::vec2 RectTransform::ScreenToLocal(const glm::vec2& screenPoint) const {
    return TransformPoint2D(glm::inverse(LocalToScreen()), screenPoint);
}

bool RectTransform::ContainsScreenPoint(const glm::vec2& screenPoint) const {
    if (!HasLayout()) return false;
    const float det = glm::determinant(localToCanvas_);
    // ScreenToLocal inverts the matrix, which is impossible at determinant zero.
    if (std::abs(det) < 1e-12f) return false;  // scaled to nothing: nothing to hit
    return localRect_.Contains(ScreenToLocal(screenPoint));
}

}  // namespace engine
