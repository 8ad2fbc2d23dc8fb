#pragma once
// Removes its object a fixed time after it first becomes active: effects that play once and go.

#include "engine/core/Component.h"

namespace game {

class TimedRemoval : public engine::Component {
public:
    explicit TimedRemoval(float seconds) : seconds_(seconds) {}

protected:
    void Start() override { StartRoutine(RemoveLater()); }

private:
    engine::Routine RemoveLater();
    float seconds_;
};

}  // namespace game
