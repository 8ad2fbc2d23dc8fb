#pragma once
// An endless back-and-forth colour pulse of the picture on its object (here the object's mesh, through
// its own material copy so other nuggets keep their colour).

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace game {

class GoldNugget : public engine::Component {
public:
    glm::vec4 ToColor{1.0f, 0.95f, 0.6f, 1.0f};
    float Delay = 0.5f;
    float Time = 3.0f;

protected:
    void Start() override;
};

}  // namespace game
