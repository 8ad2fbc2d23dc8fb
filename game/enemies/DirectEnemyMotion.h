#pragma once
// Enemy turns and steps without tweens: each motion's end placement is applied at the moment the tween
// of the presentation would end (a turn after 0.3 of the step's time, the step after the rest). Stands
// in for the presentation's tweened motion until that lands; the rules see the same timings either way.

#include <functional>
#include <unordered_map>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/enemies/IEnemyMotion.h"

namespace game {

class DirectEnemyMotion : public engine::Component, public IEnemyMotion {
public:
    // The world position of a cell's floor (the presentation's PositionToXYZ).
    using CellToWorld = std::function<glm::vec3(GridPosition)>;

    explicit DirectEnemyMotion(CellToWorld cellToWorld) : cellToWorld_(std::move(cellToWorld)) {}

    void RotateAndMoveEnemy(engine::SceneObject& enemy, GridPosition endPos, Direction startDir, Direction endDir,
                            float time) override;
    void RotateEnemy(engine::SceneObject& enemy, Direction startDir, Direction endDir, float time) override;
    void CompleteEnemyMotion(engine::SceneObject& enemy) override;

private:
    struct Pending {
        engine::Ref<engine::SceneObject> enemy;
        bool turns = false;
        glm::quat localRotation{1.0f, 0.0f, 0.0f, 0.0f};  // after the turn
        bool steps = false;
        glm::vec3 position{0.0f};                         // world, after the step
        engine::RoutineHandle routine = 0;
    };

    engine::Routine Play(const engine::SceneObject* key, float turnTime, float stepTime);
    void Begin(engine::SceneObject& enemy, Pending pending, float turnTime, float stepTime);
    static glm::quat Turned(const engine::SceneObject& enemy, Direction startDir, Direction endDir);

    CellToWorld cellToWorld_;
    std::unordered_map<const engine::SceneObject*, Pending> pending_;
};

}  // namespace game
