#pragma once
// How enemy turns and wander steps are shown; the level presentation answers it with tweens
// (EnemyTweenMotion).

#include "engine/core/SceneObject.h"
#include "game/core/Constants.h"
#include "game/core/GridPosition.h"

namespace game {

class IEnemyMotion {
public:
    virtual ~IEnemyMotion() = default;
    // A wander step of `time` seconds: a turn (0.3 of it) when the facing changes, then the step (0.7).
    virtual void RotateAndMoveEnemy(engine::SceneObject& enemy, GridPosition endPos, Direction startDir, Direction endDir,
                                    float time) = 0;
    // A turn on the spot about the enemy's own z axis over `time` seconds.
    virtual void RotateEnemy(engine::SceneObject& enemy, Direction startDir, Direction endDir, float time) = 0;
    // Jumps every running turn or step of the enemy to its end.
    virtual void CompleteEnemyMotion(engine::SceneObject& enemy) = 0;
};

// Degrees about z from one facing to another (Up 0, Left +90, Down 180, Right 270 continue the spawn's
// convention); 0 for NULL_.
int GetRotationFromDirections(Direction startDir, Direction endDir);

}  // namespace game
