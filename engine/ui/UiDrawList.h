#pragma once
// The frame's interface geometry: vertices in screen pixels (GL window coordinates, y up) with the
// shape each fragment belongs to, and batches split only where the clip box changes. Built the same
// way with or without a GPU, so headless runs and tests can read what would be drawn.

#include <cstdint>
#include <span>
#include <vector>

#include <glm/glm.hpp>

#include "engine/ui/UiTypes.h"

namespace engine {

// How the fragment shader colours a vertex's triangle.
enum class ShapeKind : int {
    RoundedRect = 0,  // shape = (half width, half height, corner radius, -)
    Ellipse = 1,      // shape = (half width, half height, -, -)
    Ring = 2,         // shape = (half width, half height, -, thickness)
    Star = 3,         // shape = (half width, half height, rounding, inner radius ratio)
    Glyph = 4,        // glyph atlas distance field; shape.x = grow (outline) in field pixels
    Sprite = 5,       // icon atlas colours
    Picture = 6,      // PictureStore colours
};

struct UiVertex {
    glm::vec2 position;  // screen pixels
    glm::vec2 uv;
    glm::vec4 color;  // straight alpha
    glm::vec2 local;  // position relative to the shape's centre, in the shape's own units
    glm::vec4 shape;
    glm::vec2 kind;  // (ShapeKind, edge softness in shape units; 0 for a crisp one-pixel edge)
};

struct UiBatch {
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
    bool clipped = false;
    Rect clip{};  // screen pixels, GL window coordinates
};

struct UiShape {
    ShapeKind kind = ShapeKind::RoundedRect;
    Rect rect;            // the shape's full rectangle in the element's local space
    Rect uv{0, 0, 1, 1};  // texture area over `rect`
    Color color{1.0f};
    glm::vec4 shape{0.0f};
    float softness = 0.0f;
};

class UiDrawList {
public:
    void Clear();
    // Later geometry is clipped to `clip` (screen pixels, GL coordinates) or not at all.
    void SetClip(bool clipped, const Rect& clip = {});

    // The shape over its whole rectangle.
    void AddShape(const glm::mat3& localToScreen, const UiShape& shape);
    // The shape over a fan (local space) inside its rectangle, from FillPolygon.
    void AddShapeFan(const glm::mat3& localToScreen, const UiShape& shape, std::span<const glm::vec2> fan);

    const std::vector<UiVertex>& Vertices() const { return vertices_; }
    const std::vector<uint32_t>& Indices() const { return indices_; }
    const std::vector<UiBatch>& Batches() const { return batches_; }
    size_t ShapeCount() const { return shapeCount_; }

private:
    std::vector<UiVertex> vertices_;
    std::vector<uint32_t> indices_;
    std::vector<UiBatch> batches_;
    size_t shapeCount_ = 0;
    bool clipped_ = false;
    Rect clip_{};
};

}  // namespace engine
