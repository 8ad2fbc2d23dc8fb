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
    // Points a hair outside a plane (rounding of the matrix product) still count as on it.
    static constexpr float kTolerance = 1e-4f;

    std::array<Plane, 6> planes;

    // From a GL-style view-projection matrix (clip z in [-w, w]).
    static Frustum FromViewProjection(const glm::mat4& viewProjection);
    bool ContainsPoint(const glm::vec3& p) const;
    // All eight corners inside.
    bool ContainsBox(const Bounds& box) const;
    // Any part possibly inside (conservative: may say yes for a box just outside a corner).
    // Inline: the draw list asks it of every renderer whenever the camera moves.
    bool IntersectsBox(const Bounds& box) const {
        const glm::vec3 c = box.Center();
        const glm::vec3 e = box.Extents();
        for (const Plane& plane : planes) {
            const float reach = glm::dot(glm::abs(plane.normal), e);
            if (plane.SignedDistance(c) < -reach - kTolerance) return false;
        }
        return true;
    }
};

struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};  // unit length
    glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
