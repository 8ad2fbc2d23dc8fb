#pragma once
// A perspective camera. The scene is left-handed: x right, y up, and the camera looks along its own
// +z (with no rotation, along world +z). Screen points are pixels with the origin at the bottom left
// of the screen (x right, y up), the same frame as touches; a screen point's z is the distance in
// front of the camera along its view axis. The projection maps view +z into GL's clip space, so GL
// never sees the flip.

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/render/ComponentRegistry.h"
#include "engine/render/Frustum.h"

namespace engine {

class Camera : public Component {
public:
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClip = 0.3f;
    float farClip = 1000.0f;
    glm::vec4 backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
    int depth = 0;  // the lowest depth among enabled cameras is the main one

    ~Camera() override;

    // The camera the renderer draws with: the enabled one with the lowest depth (first added wins ties).
    static Camera* Main();

    // Pixel size of the view; the screen size unless set.
    glm::ivec2 PixelSize() const;
    void SetPixelSize(glm::ivec2 size) { pixelSize_ = size; }
    float Aspect() const;

    glm::mat4 ViewMatrix() const;
    glm::mat4 ProjectionMatrix() const;
    glm::mat4 ViewProjection() const { return ProjectionMatrix() * ViewMatrix(); }
    Frustum ViewFrustum() const { return Frustum::FromViewProjection(ViewProjection()); }

    // All eight corners of the box inside the view volume.
    bool IsBoxFullyVisible(const Bounds& box) const { return ViewFrustum().ContainsBox(box); }
    bool IsBoxVisible(const Bounds& box) const { return ViewFrustum().IntersectsBox(box); }

    // Pixels `length` world units span across the view at `point` (at its distance along the view
    // axis): how large a small thing there looks, or how far a small motion there would show.
    float PixelsAcross(const glm::vec3& point, float length) const;

    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    // The world point at screen (x, y) and distance z in front of the camera.
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
    // From the camera through a screen point.
    Ray ScreenPointToRay(const glm::vec2& screen) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ComponentRegistry<Camera>;
    static inline ComponentRegistry<Camera> registry_;
    size_t registrySlot_ = ComponentRegistry<Camera>::kNone;
    uint64_t enableOrder_ = 0;
    glm::ivec2 pixelSize_{0};
};

}  // namespace engine
