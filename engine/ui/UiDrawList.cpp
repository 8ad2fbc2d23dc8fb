/*
 * Turns shapes into indexed triangles whose vertices carry the shape's own parameters for the
 * fragment shader. SetClip changes the state that later shapes are compared against, so it must
 * come before the shapes it should clip.
 */
#include "engine/ui/UiDrawList.h"

#include "engine/ui/RectTransform.h"

namespace engine {

void UiDrawList::Clear() {
    vertices_.clear();
    indices_.clear();
    batches_.clear();
    shapeCount_ = 0;
    clipped_ = false;
    clip_ = {};
}

void UiDrawList::SetClip(bool clipped, const Rect& clip) {
    clipped_ = clipped;
    clip_ = clip;
}

void UiDrawList::AddShape(const glm::mat3& localToScreen, const UiShape& shape) {
    const Rect& r = shape.rect;
    const glm::vec2 fan[4] = {r.Min(), {r.x + r.width, r.y}, r.Max(), {r.x, r.y + r.height}};
    AddShapeFan(localToScreen, shape, fan);
}

void UiDrawList::AddShapeFan(const glm::mat3& localToScreen, const UiShape& shape, std::span<const glm::vec2> fan) {
    if (fan.size() < 3) return;
    // Clip boxes are compared only while clipping is on; unclipped shapes share a batch whatever
    // box is stored.
    if (batches_.empty() || batches_.back().clipped != clipped_ || (clipped_ && !(batches_.back().clip == clip_))) {
        batches_.push_back({static_cast<uint32_t>(indices_.size()), 0, clipped_, clip_});
    }
    const Rect& r = shape.rect;
    const glm::vec2 center = r.Center();
    const auto base = static_cast<uint32_t>(vertices_.size());
    for (const glm::vec2& p : fan) {
        const glm::vec2 t = r.width != 0.0f && r.height != 0.0f ? (p - r.Min()) / r.Size() : glm::vec2(0.0f);
        UiVertex v;
        v.position = TransformPoint2D(localToScreen, p);
        // Textures are stored top row first while local y points up.
        v.uv = {shape.uv.x + t.x * shape.uv.width, shape.uv.y + (1.0f - t.y) * shape.uv.height};
        v.color = shape.color;
        // Measured from the full rectangle's centre, not the fan's, so a partly filled shape keeps
        // its true outline.
        v.local = p - center;
        v.shape = shape.shape;
        v.kind = {static_cast<float>(shape.kind), shape.softness};
        vertices_.push_back(v);
    }
    // A four-point fan gives (0,1,2) and (0,2,3), six indices; this is right for convex fans in
    // order.
    for (uint32_t i = 1; i + 1 < fan.size(); ++i) {
        indices_.push_back(base);
        indices_.push_back(base + i);
        indices_.push_back(base + i + 1);
    }
    batches_.back().indexCount = static_cast<uint32_t>(indices_.size()) - batches_.back().firstIndex;
    ++shapeCount_;
}

}  // namespace engine
