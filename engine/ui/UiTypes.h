#pragma once
// Small value types shared by the interface toolkit. Canvas space is measured in reference units
// (1080x1920 portrait, scaled to the window), x to the right and y up, origin at the bottom left.

#include <algorithm>
#include <optional>
#include <string_view>

#include <glm/glm.hpp>

namespace engine {

using Color = glm::vec4;  // red, green, blue, alpha in [0, 1], not premultiplied

// An axis-aligned rectangle: min corner and size.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    glm::vec2 Min() const { return {x, y}; }
    glm::vec2 Max() const { return {x + width, y + height}; }
    glm::vec2 Size() const { return {width, height}; }
    glm::vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    bool Contains(const glm::vec2& p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
    static Rect FromMinMax(const glm::vec2& lo, const glm::vec2& hi) { return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y}; }
    Rect Intersect(const Rect& o) const {
        const glm::vec2 lo = glm::max(Min(), o.Min());
        const glm::vec2 hi = glm::max(lo, glm::min(Max(), o.Max()));
        return FromMinMax(lo, hi);
    }
    friend bool operator==(const Rect&, const Rect&) = default;
};

// "#RRGGBB", "#RRGGBBAA", "#RGB" or a colour name ("red", "white", "orange", ...); nullopt otherwise.
std::optional<Color> ParseColor(std::string_view text);

// 0xRRGGBB as an opaque colour: Rgb(0xFFC83D).
constexpr Color Rgb(unsigned hex, float alpha = 1.0f) {
    return {static_cast<float>((hex >> 16) & 0xFF) / 255.0f, static_cast<float>((hex >> 8) & 0xFF) / 255.0f,
            static_cast<float>(hex & 0xFF) / 255.0f, alpha};
}

// Where a text or a layout puts its content inside its rectangle.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};
inline int AnchorColumn(TextAnchor a) { return static_cast<int>(a) % 3; }  // 0 left, 1 centre, 2 right
inline int AnchorRow(TextAnchor a) { return static_cast<int>(a) / 3; }     // 0 top, 1 middle, 2 bottom

}  // namespace engine
