#pragma once
// The six planes of a view volume, normals pointing inwards, in the order left, right, bottom, top,
// near, far. A point on a plane counts as inside.

#include <array>

#include <glm/glm.hpp>

#include "engine/render/Bounds.h"

namespace engine {

struct Plane {
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    float distance = 0.0f;  // dot(normal, p) + distance >= 0 inside
    float SignedDistance(const glm::vec3& p) const { return glm::dot(normal, p) + distance; }
};

struct Frustum {
    std::array<Plane, 6> planes;

    // From a GL-style view-projection matrix (clip z in [-w, w]).
    static Frustum FromViewProjection(const glm::mat4& viewProjection);
    bool ContainsPoint(const glm::vec3& p) const;
    // All eight corners inside.
    bool ContainsBox(const Bounds& box) const;
    // Any part possibly inside (conservative: may say yes for a box just outside a corner).
    bool IntersectsBox(const Bounds& box) const;
};

struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};  // unit length
    glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
