/*
 * Stores a box as two opposite corners and derives its centre, size and extents from them on
 * demand. Contains and the sizes rely on min staying at or below max on each axis, which is not
 * checked.
 */
#pragma once
// An axis-aligned box in world (or mesh) space.

#include <array>

#include <glm/glm.hpp>

namespace engine {

struct Bounds {
    glm::vec3 min{0.0f};
    glm::vec3 max{0.0f};

    static Bounds FromCenterSize(const glm::vec3& center, const glm::vec3& size) {
        return {center - size * 0.5f, center + size * 0.5f};
    }
    glm::vec3 Center() const { return (min + max) * 0.5f; }
    glm::vec3 Size() const { return max - min; }
    glm::vec3 Extents() const { return (max - min) * 0.5f; }
    float LongestSide() const {
        const glm::vec3 size = Size();
        return glm::max(size.x, glm::max(size.y, size.z));
    }
    bool Contains(const glm::vec3& p) const {
        return glm::all(glm::lessThanEqual(min, p)) && glm::all(glm::lessThanEqual(p, max));
    }
    // A default box is the single point at the origin, so growing one from there also takes in the
    // origin; start from the first point instead.
    void Encapsulate(const glm::vec3& p) {
        min = glm::min(min, p);
        max = glm::max(max, p);
    }
    std::array<glm::vec3, 8> Corners() const {
        return {{{min.x, min.y, min.z},
                 {max.x, min.y, min.z},
                 {min.x, max.y, min.z},
                 {max.x, max.y, min.z},
                 {min.x, min.y, max.z},
                 {max.x, min.y, max.z},
                 {min.x, max.y, max.z},
                 {max.x, max.y, max.z}}};
    }
    // The box around this box after `m` (rotation widens it, as renderer bounds do).
    Bounds Transformed(const glm::mat4& m) const {
        const glm::vec3 c = glm::vec3(m * glm::vec4(Center(), 1.0f));
        const glm::mat3 a = glm::mat3(m);
        const glm::vec3 e = Extents();
        // Sums how far each transformed half-edge reaches along each axis. Extents (1, 1, 1)
        // turned 45 degrees about z reach 0.707 + 0.707 = 1.414 in x and y, and 1 in z.
        const glm::vec3 r = glm::abs(a[0]) * e.x + glm::abs(a[1]) * e.y + glm::abs(a[2]) * e.z;
        return {c - r, c + r};
    }
};

}  // namespace engine
