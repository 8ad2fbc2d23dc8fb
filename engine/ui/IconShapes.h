#pragma once
// The kit icons are drawn with: signed-distance shapes in icon units (the icon spans 0..1, y up) and a
// painter that layers them into one cell, so every picture is code, needs no files and stays smooth.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <vector>

#include <glm/glm.hpp>

#include "engine/ui/UiTypes.h"

namespace engine::iconkit {

using Sdf = std::function<float(glm::vec2)>;  // distance in icon units (the icon spans 0..1), negative inside

inline constexpr float kPi = 3.14159265358979f;

inline float Circle(glm::vec2 p, glm::vec2 c, float r) { return glm::length(p - c) - r; }

inline float Box(glm::vec2 p, glm::vec2 c, glm::vec2 half, float radius) {
    const glm::vec2 q = glm::abs(p - c) - half + glm::vec2(radius);
    return glm::length(glm::max(q, glm::vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

inline float Capsule(glm::vec2 p, glm::vec2 a, glm::vec2 b, float r) {
    const glm::vec2 pa = p - a, ba = b - a;
    const float h = std::clamp(glm::dot(pa, ba) / glm::dot(ba, ba), 0.0f, 1.0f);
    return glm::length(pa - ba * h) - r;
}

inline float Polygon(glm::vec2 p, std::initializer_list<glm::vec2> points) {
    const glm::vec2* v = points.begin();
    const size_t n = points.size();
    float d = glm::dot(p - v[0], p - v[0]);
    float s = 1.0f;
    for (size_t i = 0, j = n - 1; i < n; j = i, ++i) {
        const glm::vec2 e = v[j] - v[i];
        const glm::vec2 w = p - v[i];
        const glm::vec2 b = w - e * std::clamp(glm::dot(w, e) / glm::dot(e, e), 0.0f, 1.0f);
        d = std::min(d, glm::dot(b, b));
        const bool c1 = p.y >= v[i].y, c2 = p.y<v[j].y, c3 = e.x * w.y> e.y * w.x;
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
    }
    return s * std::sqrt(d);
}

inline float Star(glm::vec2 p, glm::vec2 c, float r, float inner, float rounding) {
    std::array<glm::vec2, 10> pts{};
    for (int i = 0; i < 10; ++i) {
        const float a = kPi * 0.5f + static_cast<float>(i) * kPi / 5.0f;
        const float rr = ((i % 2) ? r * inner : r) - rounding;
        pts[static_cast<size_t>(i)] = c + glm::vec2(std::cos(a), std::sin(a)) * rr;
    }
    return Polygon(p, {pts[0], pts[1], pts[2], pts[3], pts[4], pts[5], pts[6], pts[7], pts[8], pts[9]}) - rounding;
}

// A band of a circle between two angles (degrees, counter-clockwise from +x).
inline float Arc(glm::vec2 p, glm::vec2 c, float r, float thickness, float fromDeg, float toDeg) {
    const glm::vec2 d = p - c;
    float a = std::atan2(d.y, d.x) * 180.0f / kPi;
    const float mid = (fromDeg + toDeg) * 0.5f;
    const float half = (toDeg - fromDeg) * 0.5f;
    float delta = std::fmod(a - mid + 540.0f, 360.0f) - 180.0f;
    if (std::abs(delta) <= half) return std::abs(glm::length(d) - r) - thickness;
    // Past the ends: round caps.
    const float end = (delta > 0.0f ? mid + half : mid - half) * kPi / 180.0f;
    const glm::vec2 tip = c + glm::vec2(std::cos(end), std::sin(end)) * r;
    return glm::length(p - tip) - thickness;
}

inline float Union(float a, float b) { return std::min(a, b); }
inline float Subtract(float a, float b) { return std::max(a, -b); }

class IconPainter {
public:
    explicit IconPainter(int size) : size_(size), rgba_(static_cast<size_t>(size * size) * 4, 0.0f) {}

    // Paints `color` where the shape is, over what is there.
    void Layer(const Sdf& shape, const Color& color) {
        for (int y = 0; y < size_; ++y) {
            for (int x = 0; x < size_; ++x) {
                const glm::vec2 p((static_cast<float>(x) + 0.5f) / static_cast<float>(size_),
                             1.0f - (static_cast<float>(y) + 0.5f) / static_cast<float>(size_));
                const float coverage = std::clamp(0.5f - shape(p) * static_cast<float>(size_), 0.0f, 1.0f);
                if (coverage <= 0.0f) continue;
                const float a = color.a * coverage;
                float* px = &rgba_[static_cast<size_t>(y * size_ + x) * 4];
                px[0] = color.r * a + px[0] * (1.0f - a);
                px[1] = color.g * a + px[1] * (1.0f - a);
                px[2] = color.b * a + px[2] * (1.0f - a);
                px[3] = a + px[3] * (1.0f - a);
            }
        }
    }
    // A darker copy of the shape grown by `width` under it, then the shape: a drawn outline.
    void Outlined(const Sdf& shape, const Color& fill, const Color& edge, float width) {
        Layer([&](glm::vec2 p) { return shape(p) - width; }, edge);
        Layer(shape, fill);
    }

    void CopyTo(std::vector<uint8_t>& atlas, int atlasWidth, int cellX, int cellY) const {
        for (int y = 0; y < size_; ++y) {
            for (int x = 0; x < size_; ++x) {
                const float* px = &rgba_[static_cast<size_t>(y * size_ + x) * 4];
                uint8_t* out =
                    &atlas[(static_cast<size_t>(cellY + y) * static_cast<size_t>(atlasWidth) + static_cast<size_t>(cellX + x)) *
                           4];
                for (int c = 0; c < 4; ++c) out[c] = static_cast<uint8_t>(std::lround(std::clamp(px[c], 0.0f, 1.0f) * 255.0f));
            }
        }
    }

private:
    int size_;
    std::vector<float> rgba_;
};

inline const Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

// A painter drawing into a part of the cell: shapes in 0..1 land scaled by `scale` at `offset`.
template <class P>
class Placed {
public:
    Placed(P& into, glm::vec2 offset, float scale) : into_(into), offset_(offset), scale_(scale) {}
    void Layer(const Sdf& shape, const Color& color) {
        into_.Layer([&](glm::vec2 q) { return shape((q - offset_) / scale_) * scale_; }, color);
    }
    void Outlined(const Sdf& shape, const Color& fill, const Color& edge, float width) {
        Layer([&](glm::vec2 p) { return shape(p) - width; }, edge);
        Layer(shape, fill);
    }

private:
    P& into_;
    glm::vec2 offset_;
    float scale_;
};

}  // namespace engine::iconkit
