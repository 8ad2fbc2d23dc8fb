/*
 * Cuts the view volume out of a view-projection matrix as six inward-facing planes, then tests
 * points and boxes against them.
 */
#include "engine/render/Frustum.h"

namespace engine {

Frustum Frustum::FromViewProjection(const glm::mat4& m) {
    // Rows of the matrix (glm is column-major: m[column][row]).
    auto row = [&](int r) { return glm::vec4(m[0][r], m[1][r], m[2][r], m[3][r]); };
    const glm::vec4 r0 = row(0), r1 = row(1), r2 = row(2), r3 = row(3);
    // A visible point has -w <= x <= w in clip space, and likewise for y and z; each sum or
    // difference of rows is one such limit.
    const std::array<glm::vec4, 6> raw = {r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2};
    Frustum f;
    for (size_t i = 0; i < 6; ++i) {
        const glm::vec3 n(raw[i]);
        const float length = glm::length(n);
        // Dividing by the normal's length makes distances world units, so kTolerance means the
        // same for each plane.
        f.planes[i] = {n / length, raw[i].w / length};
    }
    return f;
}

bool Frustum::ContainsPoint(const glm::vec3& p) const {
    for (const Plane& plane : planes) {
        if (plane.SignedDistance(p) < -kTolerance) return false;
    }
    return true;
}

bool Frustum::ContainsBox(const Bounds& box) const {
    for (const glm::vec3& corner : box.Corners()) {
        if (!ContainsPoint(corner)) return false;
    }
    return true;
}

}  // namespace engine
