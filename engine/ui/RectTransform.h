#pragma once
// The rectangle of an interface element, placed inside its parent's rectangle.
// Anchors (fractions of the parent rectangle) give the reference corners, sizeDelta adds to the
// anchored span, and the pivot is the point of the element that sits at the anchored position.
// The anchored position is the object's local Transform position (x, y), so tweens and code that move
// the transform move the element; local scale and the rotation about z come from the Transform too.
// Computed rectangles are refreshed by the UI layout pass (UiSystem / UiRenderer) once per frame.

#include <optional>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/ui/UiTypes.h"

namespace engine {

class RectTransform : public Component {
public:
    const glm::vec2& AnchorMin() const { return anchorMin_; }
    const glm::vec2& AnchorMax() const { return anchorMax_; }
    const glm::vec2& Pivot() const { return pivot_; }
    const glm::vec2& SizeDelta() const { return sizeDelta_; }
    void SetAnchorMin(const glm::vec2& a) { anchorMin_ = a; }
    void SetAnchorMax(const glm::vec2& a) { anchorMax_ = a; }
    void SetAnchors(const glm::vec2& min, const glm::vec2& max) {
        anchorMin_ = min;
        anchorMax_ = max;
    }
    void SetPivot(const glm::vec2& p) { pivot_ = p; }
    void SetSizeDelta(const glm::vec2& s) { sizeDelta_ = s; }

    glm::vec2 AnchoredPosition() const;
    void SetAnchoredPosition(const glm::vec2& p);

    // Stretches over the parent with the given insets (left, bottom) and (right, top), in canvas units.
    void SetStretch(const glm::vec2& insetMin = glm::vec2(0.0f), const glm::vec2& insetMax = glm::vec2(0.0f));
    // Anchors and pivot at the same point of the parent, a fixed size, at `position` from that point.
    void SetFixed(const glm::vec2& anchorAndPivot, const glm::vec2& size, const glm::vec2& position = glm::vec2(0.0f));

    // Everything that places an element in its parent: anchors, pivot, size, anchored position and
    // the scale (the Transform's local x and y scale).
    struct Layout {
        glm::vec2 anchorMin{0.5f};
        glm::vec2 anchorMax{0.5f};
        glm::vec2 pivot{0.5f};
        glm::vec2 sizeDelta{100.0f};
        glm::vec2 position{0.0f};
        glm::vec2 scale{1.0f};
        // When above 0, an anchor at the parent's side keeps within this many units of its centre
        // across: a column of a very wide window stays beside what the middle shows.
        float nearCentre = 0.0f;
    };
    // A second placement, in force while the canvas is wider than tall; the one set by the other
    // setters holds in a canvas taller than wide (or square). Each shape keeps its own values: what
    // code or tweens change while one holds is there again when the window comes back to that shape.
    void SetWideLayout(const Layout& wide);
    bool HasWideLayout() const { return other_.has_value(); }
    // Puts the placement of this canvas shape in force; the layout pass calls it for every element.
    void FollowShape(bool wide) {
        if (other_ && wide != wide_) SwapLayouts();
    }

    // This element's rectangle inside a parent rectangle (both in the parent's local space).
    // Returns the rectangle in local space (origin at the pivot) and the pivot's place in the parent.
    struct Placement {
        Rect local;
        glm::vec2 pivotInParent;
    };
    Placement PlaceIn(const Rect& parentRect) const;

    // --- Results of the last layout pass ---
    // Own rectangle in local space: the pivot is at (0, 0).
    const Rect& LocalRect() const { return localRect_; }
    // Local space to canvas units, and to screen pixels (origin bottom left, y up, as touches).
    const glm::mat3& LocalToCanvas() const { return localToCanvas_; }
    glm::mat3 LocalToScreen() const;
    float CanvasScale() const { return canvasScale_; }
    // Bounding box in screen pixels.
    Rect ScreenRect() const;
    // A pointer position (screen pixels) in local space.
    glm::vec2 ScreenToLocal(const glm::vec2& screenPoint) const;
    bool ContainsScreenPoint(const glm::vec2& screenPoint) const;
    bool HasLayout() const { return screenHeight_ > 0.0f; }

private:
    friend class UiLayout;
    Layout Current() const;
    void Apply(const Layout& layout);
    void SwapLayouts();

    std::optional<Layout> other_;  // the placement of the shape not in force
    bool wide_ = false;            // the wide placement is in force

    glm::vec2 anchorMin_{0.5f};
    glm::vec2 anchorMax_{0.5f};
    glm::vec2 pivot_{0.5f};
    glm::vec2 sizeDelta_{100.0f};
    float nearCentre_ = 0.0f;

    Rect localRect_{};
    glm::mat3 localToCanvas_{1.0f};
    float canvasScale_ = 1.0f;
    float screenHeight_ = 0.0f;
};

// 2D affine helpers on column-major glm::mat3.
glm::vec2 TransformPoint2D(const glm::mat3& m, const glm::vec2& p);
glm::mat3 Translate2D(const glm::vec2& t);
glm::mat3 Scale2D(const glm::vec2& s);

}  // namespace engine
