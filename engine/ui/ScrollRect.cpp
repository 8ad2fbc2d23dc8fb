/*
 * Scrolls content inside a viewport by writing the content's anchored y, with y growing upwards.
 * Drags, wheel steps and ScrollIntoView work out a wanted y, ask OffsetAt how far it lies out of
 * bounds, and write the result through SetContentY. LateUpdate then runs the glide and the elastic
 * return, samples the drag speed and reports movement against previousY_. The bounds helpers
 * dereference content and viewport, so their callers check Ready first.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

// A critically damped spring, so a released overscroll settles in `smoothTime` seconds.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    // Approximates exp(-x) and stays between 0 and 1 however long the frame is.
    const float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    float output = target + (change + temp) * e;
    // True when the step went past the target from either side; landing on it keeps the spring
    // from swinging through.
    if ((target - current > 0.0f) == (output > target)) {
        output = target;
        velocity = 0.0f;
    }
    return output;
}

// How far an overscroll of `overStretch` actually shows: ever harder to pull.
float RubberDelta(float overStretch, float viewSize) {
    if (viewSize <= 0.0f) return 0.0f;
    // Nears viewSize as the stretch grows and keeps its sign. With a view of 400, a stretch of 100
    // gives 1 - 1/1.1375, about 0.12, so roughly 48 units show.
    return (1.0f - 1.0f / (std::abs(overStretch) * 0.55f / viewSize + 1.0f)) * viewSize * (overStretch < 0 ? -1.0f : 1.0f);
}

}  // namespace

RectTransform* ScrollRect::Viewport() const {
    if (RectTransform* v = viewport_.Get()) return v;
    return GetComponent<RectTransform>();
}

bool ScrollRect::Ready() const {
    const RectTransform* view = Viewport();
    return content_ && view && view->HasLayout();
}

float ScrollRect::ContentY() const { return content_->AnchoredPosition().y; }

void ScrollRect::ScrollIntoView(const RectTransform& child) {
    if (!Ready()) return;
    RectTransform* view = Viewport();
    const Rect shown = child.ScreenRect();
    const float top = view->ScreenToLocal({shown.x, shown.y + shown.height}).y;
    const float bottom = view->ScreenToLocal({shown.x, shown.y}).y;
    const Rect local = view->LocalRect();
    float move = 0.0f;
    // The top is tested first, so a child sticking out at both ends lines up by its top. In a view
    // from 0 to 400, a child top at 460 gives a move of -60.
    if (top > local.y + local.height)
        move = local.y + local.height - top;
    else if (bottom < local.y)
        move = local.y - bottom;
    if (move == 0.0f) return;
    velocity_ = 0.0f;
    float y = ContentY() + move;
    y += OffsetAt(y);
    SetContentY(y);
}

void ScrollRect::SetContentY(float y) {
    const glm::vec2 p = content_->AnchoredPosition();
    if (p.y != y) content_->SetAnchoredPosition({p.x, y});
}

ScrollRect::Bounds ScrollRect::ViewBounds() const {
    const Rect& r = Viewport()->LocalRect();
    return {r.y, r.y + r.height};
}

ScrollRect::Bounds ScrollRect::ContentBounds(float contentY) const {
    const RectTransform::Placement placed = content_->PlaceIn(Viewport()->LocalRect());
    // The placement is the current one; adding the difference in y lets OffsetAt test a position
    // before it is written.
    const float shift = contentY - ContentY();
    const float scale = content_->GetTransform().LocalScale().y;
    float lo = placed.pivotInParent.y + shift + placed.local.y * scale;
    float size = placed.local.height * scale;
    const Bounds view = ViewBounds();
    const float excess = (view.max - view.min) - size;
    // Content of 100 in a view of 400 with pivot y 1 gets all 300 spare units below it and so
    // rests at the top; with pivot 0 it rests at the bottom.
    if (excess > 0.0f) {
        // Content shorter than the view counts as view-sized, kept where its pivot holds it.
        lo -= excess * content_->Pivot().y;
        size = view.max - view.min;
    }
    return {lo, lo + size};
}

float ScrollRect::OffsetAt(float contentY) const {
    const Bounds view = ViewBounds();
    const Bounds content = ContentBounds(contentY);
    // Content counts as at least view-sized, so only one of the two gaps can be open. The 0.001
    // slack keeps rounding from passing as overscroll.
    if (content.max < view.max - 0.001f) return view.max - content.max;
    if (content.min > view.min + 0.001f) return view.min - content.min;
    return 0.0f;
}

float ScrollRect::VerticalNormalizedPosition() const {
    if (!Ready()) return 0.0f;
    const Bounds view = ViewBounds();
    const Bounds content = ContentBounds(ContentY());
    const float range = (content.max - content.min) - (view.max - view.min);
    if (range <= 0.001f) return view.min > content.min ? 1.0f : 0.0f;
    return (view.min - content.min) / range;
}

void ScrollRect::SetVerticalNormalizedPosition(float value) {
    if (!Ready()) return;
    const Bounds view = ViewBounds();
    const Bounds content = ContentBounds(ContentY());
    const float range = (content.max - content.min) - (view.max - view.min);
    // For a view from 0 to 400 and content 1000 tall, range is 600: value 1 wants the content's
    // bottom at -600, which puts its top at 400.
    const float wantedMin = view.min - std::clamp(value, 0.0f, 1.0f) * std::max(range, 0.0f);
    SetContentY(ContentY() + (wantedMin - content.min));
    velocity_ = 0.0f;
}

void ScrollRect::ShiftContentTo(float y) {
    if (!content_) return;
    const float delta = y - ContentY();
    // The drag's start moves along, or the next OnDrag would jump back to the old place;
    // previousY_ moves along so LateUpdate sees neither speed nor a change.
    contentStartY_ += delta;
    previousY_ += delta;
    SetContentY(y);
}

void ScrollRect::OnInitializeDrag(const PointerEventData&) { velocity_ = 0.0f; }

void ScrollRect::OnBeginDrag(const PointerEventData& e) {
    if (!Ready() || !IsActiveAndEnabled()) return;
    dragging_ = true;
    // From where the finger went down, so the content stays under the finger once the drag starts.
    pointerStartY_ = Viewport()->ScreenToLocal(e.pressPosition).y;
    contentStartY_ = ContentY();
}

void ScrollRect::OnDrag(const PointerEventData& e) {
    if (!dragging_ || !Ready()) return;
    const float pointerY = Viewport()->ScreenToLocal(e.position).y;
    float y = contentStartY_ + (pointerY - pointerStartY_);
    const float offset = OffsetAt(y);
    y += offset;
    if (offset != 0.0f) {
        // y sits on the edge by now; taking back the damped stretch lets part of the overscroll
        // show.
        if (movementType_ == MovementType::Elastic) y -= RubberDelta(offset, ViewBounds().max - ViewBounds().min);
    }
    SetContentY(y);
}

void ScrollRect::OnEndDrag(const PointerEventData&) { dragging_ = false; }

void ScrollRect::OnScroll(const PointerEventData& e) {
    if (!Ready()) return;
    // A positive wheel step lowers the content. OffsetAt then cuts the move at the edge, so the
    // wheel does not overscroll even in elastic mode.
    float y = ContentY() - e.scrollDelta.y * scrollSensitivity_;
    y += OffsetAt(y);
    SetContentY(y);
}

void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity_ = 0.0f;
}

void ScrollRect::LateUpdate() {
    if (!Ready()) return;
    const float dt = Time::UnscaledDeltaTime();
    if (dt > 0.0f) {
        const float offset = OffsetAt(ContentY());
        if (!dragging_ && (offset != 0.0f || velocity_ != 0.0f)) {
            float y = ContentY();
            if (movementType_ == MovementType::Elastic && offset != 0.0f) {
                float speed = velocity_;
                y = SmoothDamp(y, y + offset, speed, elasticity_, dt);
                velocity_ = std::abs(speed) < 1.0f ? 0.0f : speed;
            } else if (inertia_) {
                // The power of dt makes the decay independent of frame rate: at 0.135, a speed of
                // 1000 is 135 after one second.
                velocity_ *= std::pow(decelerationRate_, dt);
                if (std::abs(velocity_) < 1.0f) velocity_ = 0.0f;
                y += velocity_ * dt;
            } else {
                velocity_ = 0.0f;
            }
            if (movementType_ == MovementType::Clamped) {
                if (const float over = OffsetAt(y); over != 0.0f) {
                    y += over;
                    velocity_ = 0.0f;
                }
            }
            SetContentY(y);
        }
        if (dragging_ && inertia_ && hasPrevious_) {
            const float newVelocity = (ContentY() - previousY_) / dt;
            // Blends towards the measured speed, by 16% in a 0.016 s frame and fully from 0.1 s
            // on, so one uneven frame does not decide the glide after release.
            velocity_ = velocity_ + (newVelocity - velocity_) * std::min(1.0f, dt * 10.0f);
        }
    }
    if (!hasPrevious_ || ContentY() != previousY_) {
        // The first frame only records a baseline. previousY_ is read after the listeners ran, so
        // a move they make is not reported in the next frame.
        if (hasPrevious_) onValueChanged_.Invoke(GetSceneObject().Name(), NormalizedPosition());
        previousY_ = ContentY();
        hasPrevious_ = true;
    }
}

}  // namespace engine
