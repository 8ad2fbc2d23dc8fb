#pragma once
// Turns a rotation by an amount of euler degrees, about the world axes or the object's own axes.
// Amounts beyond a half turn are kept (a 540 degree spin makes one and a half turns).

#include <utility>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Transform.h"
#include "engine/tween/TweenDriver.h"

namespace engine {

template <class Getter, class Setter>
class RotateByDriver final : public TweenDriver {
public:
    RotateByDriver(Getter getter, Setter setter, const glm::vec3& degrees, Space space)
        : getter_(std::move(getter)), setter_(std::move(setter)), degrees_(degrees), space_(space) {}

    void Start(bool) override { start_ = getter_(); }
    void Apply(float t, Ease ease) override {
        const glm::quat turn = Transform::EulerToQuat(degrees_ * Evaluate(ease, t));
        setter_(space_ == Space::World ? turn * start_ : start_ * turn);
    }

private:
    Getter getter_;
    Setter setter_;
    glm::vec3 degrees_;
    Space space_;
    glm::quat start_{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace engine
