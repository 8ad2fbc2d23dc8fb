#pragma once
// Enemy turns and wander steps as tweens on the enemy's transform: a turn about its own z axis (0.3 of
// the step's time) when the facing changes, then the step to the next cell (0.7), in one sequence so
// that finishing the enemy's tweens settles both.

#include <functional>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "game/enemies/IEnemyMotion.h"

namespace game {

class EnemyTweenMotion : public engine::Component, public IEnemyMotion {
public:
    // The world position of a cell's floor (the presentation's PositionToXYZ).
    using CellToWorld = std::function<glm::vec3(GridPosition)>;

    explicit EnemyTweenMotion(CellToWorld cellToWorld) : _cellToWorld(std::move(cellToWorld)) {}

    void RotateAndMoveEnemy(engine::SceneObject& enemy, GridPosition endPos, Direction startDir, Direction endDir,
                            float time) override;
    void RotateEnemy(engine::SceneObject& enemy, Direction startDir, Direction endDir, float time) override;
    void CompleteEnemyMotion(engine::SceneObject& enemy) override;

    // The same motions for callers that already know the world target.
    static void TurnAndStep(engine::SceneObject& enemy, const glm::vec3& target, Direction startDir, Direction endDir,
                            float time);
    static void Turn(engine::SceneObject& enemy, Direction startDir, Direction endDir, float time);

private:
    CellToWorld _cellToWorld;
};

}  // namespace game
