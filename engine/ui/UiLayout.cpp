/*
 * Turns the enabled root canvases into one flat node list, rebuilt from nothing on each Update.
 * Update sorts the canvases, sets each one's scale and size, and hands its root object to Visit,
 * which recurses depth first. Inherited state travels down by copy, so what one element changes
 * reaches its descendants but not its siblings. Rectangles and matrices are written into the
 * RectTransforms themselves, which the nodes point to.
 */
#include "engine/ui/UiLayout.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Local rotation about z and local scale, as a 2D matrix.
glm::mat3 RotateScale(const Transform& t) {
    // glm matrices are column-major, so each column is an axis scaled by its own factor. A quarter
    // turn with scale (2, 1) gives columns (0, 2) and (-1, 0). The third column stays (0, 0, 1),
    // so no translation gets in.
    const glm::mat3 r = glm::mat3_cast(t.LocalRotation());
    const glm::vec3& s = t.LocalScale();
    glm::mat3 m(1.0f);
    m[0] = glm::vec3(r[0].x * s.x, r[0].y * s.x, 0.0f);
    m[1] = glm::vec3(r[1].x * s.y, r[1].y * s.y, 0.0f);
    return m;
}

bool IsRootCanvas(const Canvas& canvas) {
    // The search starts at the parent so that the canvas cannot find itself. A nested canvas is
    // not laid out separately: Visit reaches it as a child, at the outer canvas's scale.
    const Transform* parent = canvas.GetTransform().Parent();
    return !parent || !parent->GetSceneObject().GetComponentInParent<Canvas>();
}

}  // namespace

void UiLayout::Update(const glm::vec2& screenSize) {
    nodes_.clear();
    order_.clear();
    for (Canvas* c : Canvas::EnabledCanvases()) {
        if (c->IsActiveAndEnabled() && IsRootCanvas(*c)) order_.push_back(c);
    }
    // A stable insertion sort: a handful of canvases, and no scratch memory each frame.
    for (size_t i = 1; i < order_.size(); ++i) {
        // The strict comparison keeps canvases with equal sort orders in the order they were
        // collected.
        for (size_t j = i; j > 0 && order_[j]->SortOrder() < order_[j - 1]->SortOrder(); --j) std::swap(order_[j], order_[j - 1]);
    }

    for (Canvas* canvas : order_) {
        const CanvasScaler* scaler = canvas->GetComponent<CanvasScaler>();
        const float scale = scaler ? scaler->ScaleFactorFor(screenSize) : 1.0f;
        canvas->scaleFactor_ = scale;
        // Canvas units, not pixels: a 1920x1080 screen at scale 1.5 gives a 1280x720 canvas.
        canvas->size_ = screenSize / scale;

        SceneObject& root = canvas->GetSceneObject();
        Inherited top;
        top.parentRect = Rect{0.0f, 0.0f, canvas->size_.x, canvas->size_.y};
        // The canvas rectangle itself is the screen, whatever its own settings say.
        if (RectTransform* rect = root.GetComponent<RectTransform>()) {
            // Visit skips placement for the root but hands these values on to its children, so
            // they must be set before the walk starts.
            rect->localRect_ = top.parentRect;
            rect->localToCanvas_ = glm::mat3(1.0f);
            rect->canvasScale_ = scale;
            rect->screenHeight_ = screenSize.y;
        }
        Visit(root, *canvas, top, scale, screenSize.y);
    }
}

void UiLayout::Visit(SceneObject& object, Canvas& canvas, const Inherited& from, float scale, float screenHeight) {
    // Returning here drops the whole subtree from the list; its rectangles keep the values of an
    // earlier layout.
    if (!object.ActiveInHierarchy() || object.IsDestroyPending()) return;
    Inherited here = from;
    if (const CanvasGroup* group = object.GetComponent<CanvasGroup>()) {
        // Nested groups multiply, so 0.5 inside 0.5 shows at 0.25. The flags can be switched off
        // on the way down but not back on.
        here.alpha *= group->Alpha();
        here.interactable = here.interactable && group->Interactable();
        here.blocksRaycasts = here.blocksRaycasts && group->BlocksRaycasts();
    }

    RectTransform* rect = object.GetComponent<RectTransform>();
    const GridLayoutGroup* grid = object.GetComponent<GridLayoutGroup>();
    // The size has to be fitted before PlaceIn below works out the rectangle from it.
    if (rect && grid && grid->IsActiveAndEnabled()) grid->FitOwnSize(*rect);

    const bool isRoot = &object == &canvas.GetSceneObject();
    if (rect && !isRoot) {
        rect->FollowShape(canvas.size_.x > canvas.size_.y);
        const RectTransform::Placement placed = rect->PlaceIn(from.parentRect);
        rect->localRect_ = placed.local;
        // Read from the right: turn and scale about the pivot, move the pivot to its place in the
        // parent, then apply the parent's own transform.
        rect->localToCanvas_ = from.toCanvas * Translate2D(placed.pivotInParent) * RotateScale(object.GetTransform());
        rect->canvasScale_ = scale;
        rect->screenHeight_ = screenHeight;
    }
    if (rect) {
        // An object without a RectTransform skips this block and gets no node. Its children are
        // then placed in the nearest ancestor rectangle, though its canvas group still counts for
        // them.
        here.toCanvas = rect->localToCanvas_;
        here.parentRect = rect->localRect_;
        // Children are arranged before the loop below visits them, so they are placed in this same
        // pass.
        if (grid && grid->IsActiveAndEnabled()) grid->ArrangeChildren(*rect);
        if (object.GetComponent<RectMask>()) {
            // Scissor boxes are axis-aligned: the mask's screen bounds in GL coordinates.
            const Rect screen = rect->ScreenRect();
            here.clip = here.clipped ? here.clip.Intersect(screen) : screen;
            here.clipped = true;
        }
        UiNode node;
        node.object = &object;
        node.rect = rect;
        node.graphic = object.GetComponent<Graphic>();
        node.canvas = &canvas;
        node.alpha = here.alpha;
        node.interactable = here.interactable;
        node.blocksRaycasts = here.blocksRaycasts;
        // A mask clips its children, and itself only by the masks above it.
        node.clipped = from.clipped;
        node.clip = from.clip;
        nodes_.push_back(node);
    }
    for (Transform* child : object.GetTransform().Children()) {
        Visit(child->GetSceneObject(), canvas, here, scale, screenHeight);
    }
}

}  // namespace engine
