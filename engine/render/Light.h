#pragma once
// A light. Directional lights shine along their object's forward (+z) axis; the first enabled one
// is the key light (without one the renderer uses a default key light from the upper left). Point
// lights (torches) fade to nothing at `range`; the renderer uses up to eight, nearest the camera first.

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/render/ComponentRegistry.h"

namespace engine {

enum class LightType { Directional, Point };

class Light : public Component {
public:
    LightType type = LightType::Point;
    glm::vec3 color{1.0f};
    float intensity = 1.0f;
    float range = 10.0f;  // point lights only, world units

    Light() = default;
    Light(LightType lightType, const glm::vec3& lightColor, float lightIntensity, float lightRange = 10.0f)
        : type(lightType), color(lightColor), intensity(lightIntensity), range(lightRange) {}
    ~Light() override;

    static const std::vector<Light*>& All() { return registry_.Items(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ComponentRegistry<Light>;
    static inline ComponentRegistry<Light> registry_;
    size_t registrySlot_ = ComponentRegistry<Light>::kNone;
};

}  // namespace engine
