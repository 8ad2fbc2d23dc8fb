#pragma once
// The sound cues an enemy's damage and death play. By default they go to the scene's GameAudioManager
// (silent when there is none); tests can listen in with their own.

namespace game {

class IEnemySounds {
public:
    virtual ~IEnemySounds() = default;
    virtual void PlayEnemySplat() = 0;
    virtual void PlayCoinBagSpill() = 0;
    // `variant` 0 lets the audio side pick one of its kill sounds at random.
    virtual void PlayEnemyKill(int variant) = 0;
    virtual void PlayCoinSound() = 0;
};

}  // namespace game
