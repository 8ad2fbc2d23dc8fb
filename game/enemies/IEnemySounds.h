#pragma once
// The sound cues an enemy's damage and death play. By default they go to the scene's GameAudioManager
// (silent when there is none); tests can listen in with their own.

#include <glm/vec3.hpp>

#include "game/core/Constants.h"

namespace game {

// `at` is where it happens in the level, so the sound comes from that side of the screen.
class IEnemySounds {
public:
    virtual ~IEnemySounds() = default;
    virtual void PlayEnemySplat(const glm::vec3& at) = 0;
    virtual void PlayCoinBagSpill(const glm::vec3& at) = 0;
    // `variant` 0 lets the audio side pick one of its kill sounds at random; `kind` picks the voice.
    virtual void PlayEnemyKill(int variant, EnemyType kind, const glm::vec3& at) = 0;
    virtual void PlayCoinSound() = 0;
};

}  // namespace game
