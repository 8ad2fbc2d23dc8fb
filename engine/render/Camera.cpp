/*
 * Picks the main camera from the enabled ones and converts between world points and screen pixels.
 * The matrices are rebuilt from the transform and fields at each call, so changes count at once.
 * WorldToScreenPoint goes forward through them, ScreenPointToRay back through their inverse, and
 * ScreenToWorldPoint walks along that ray.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/SceneObject.h"
#include "engine/platform/Screen.h"

namespace engine {

namespace {
uint64_t nextEnableOrder = 1;
}

Camera::~Camera() { registry_.Remove(registrySlot_); }

void Camera::OnEnable() {
    enableOrder_ = nextEnableOrder++;
    registry_.Add(this, registrySlot_);
}
void Camera::OnDisable() { registry_.Remove(registrySlot_); }

Camera* Camera::Main() {
    Camera* best = nullptr;
    for (Camera* c : registry_.Items()) {
        // Removal reorders the registry, so ties go by enableOrder_ instead. Enabling a camera
        // again gives it a new number, behind its equals.
        if (!best || c->depth < best->depth || (c->depth == best->depth && c->enableOrder_ < best->enableOrder_)) best = c;
    }
    return best;
}

glm::ivec2 Camera::PixelSize() const { return (pixelSize_.x > 0 && pixelSize_.y > 0) ? pixelSize_ : Screen::Size(); }

float Camera::PixelsAcross(const glm::vec3& point, float length) const {
    const Transform& t = GetTransform();
    // Held to nearClip so a point beside or behind the camera gives no zero or negative divisor.
    // At 60 degrees and 1920 rows, one unit at distance 10 spans about 166 pixels.
    const float depth = std::max(glm::dot(point - t.Position(), t.Forward()), nearClip);
    const float pixelsPerUnit = static_cast<float>(PixelSize().y) / (2.0f * std::tan(glm::radians(fieldOfView) * 0.5f));
    return length / depth * pixelsPerUnit;
}

float Camera::Aspect() const {
    const glm::ivec2 size = PixelSize();
    return static_cast<float>(size.x) / static_cast<float>(size.y);
}

glm::mat4 Camera::ViewMatrix() const {
    const Transform& t = GetTransform();
    // Scale on a camera's object does not change what it sees.
    const glm::mat4 rotation = glm::mat4_cast(glm::conjugate(t.Rotation()));
    // The translation reaches a point first, then the inverse rotation.
    return glm::translate(rotation, -t.Position());
}

glm::mat4 Camera::ProjectionMatrix() const {
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), Aspect(), nearClip, farClip);
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    const glm::vec4 view = ViewMatrix() * glm::vec4(world, 1.0f);
    const glm::vec4 clip = ProjectionMatrix() * view;
    const glm::vec2 size = PixelSize();
    // clip.w equals view.z here, so x and y mean something only when the returned z is positive.
    const glm::vec2 ndc = glm::vec2(clip) / clip.w;
    return {(ndc.x * 0.5f + 0.5f) * size.x, (ndc.y * 0.5f + 0.5f) * size.y, view.z};
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
    const Ray ray = ScreenPointToRay(glm::vec2(screen));
    // The ray is unit length in world space; z is measured along the view axis, not the ray.
    const glm::vec3 forward = GetTransform().Forward();
    // For a ray 60 degrees off the axis this is 0.5, so z = 10 lies 20 units along it.
    const float along = glm::dot(ray.direction, forward);
    return ray.GetPoint(along > 1e-6f ? screen.z / along : screen.z);
}

Ray Camera::ScreenPointToRay(const glm::vec2& screen) const {
    const glm::vec2 size = PixelSize();
    const glm::vec2 ndc = screen / size * 2.0f - 1.0f;
    const glm::mat4 inverse = glm::inverse(ViewProjection());
    glm::vec4 nearPoint = inverse * glm::vec4(ndc, -1.0f, 1.0f);
    glm::vec4 farPoint = inverse * glm::vec4(ndc, 1.0f, 1.0f);
    nearPoint /= nearPoint.w;
    farPoint /= farPoint.w;
    const glm::vec3 origin = GetTransform().Position();
    return {origin, glm::normalize(glm::vec3(farPoint) - glm::vec3(nearPoint))};
}

}  // namespace engine
