#pragma once
// Plays the burst on its own object again and again while shown: the current level's sparkle.

#include "engine/core/Component.h"

namespace game {

class BurstLoop : public engine::Component {
public:
    explicit BurstLoop(float interval = 0.9f) : _interval(interval) {}

protected:
    void OnEnable() override;

private:
    engine::Routine Loop();
    float _interval;
};

}  // namespace game
