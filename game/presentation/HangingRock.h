#pragma once
// A hanging rock that, once, a while after it appears, swings across to moveForce.x (an absolute x
// position) in a tenth of a second.

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace game {

class HangingRock : public engine::Component {
public:
    glm::vec2 moveForce{175.0f, 0.0f};
    float DelayBetweenMoves = 5.0f;
    bool Stop = false;
    bool Pause = false;

    engine::Routine Move();

protected:
    void Start() override { StartRoutine(Move()); }
};

}  // namespace game
