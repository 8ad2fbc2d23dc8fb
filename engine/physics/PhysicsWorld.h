#pragma once
// The rigid-body world (Bullet). It steps once per engine physics step (0.02 s of scaled time, so
// nothing moves while the game is paused): kinematic bodies follow their transforms into the world,
// the world steps, and released bodies write their poses back to their transforms.

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/EngineSystem.h"

class btBroadphaseInterface;
class btCollisionConfiguration;
class btCollisionDispatcher;
class btConstraintSolver;
class btDiscreteDynamicsWorld;

namespace engine {

class RigidBody;

class PhysicsWorld : public EngineSystem {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The world new bodies join (the newest live one).
    static PhysicsWorld* Current() { return current_; }

    glm::vec3 Gravity() const;
    void SetGravity(const glm::vec3& gravity);  // default (0, -9.81, 0)
    size_t BodyCount() const { return bodies_.size(); }

    void FixedStep(float fixedDeltaTime) override;

    btDiscreteDynamicsWorld& World() { return *world_; }

private:
    friend class RigidBody;
    void Register(RigidBody& body);
    void Unregister(RigidBody& body);

    static inline PhysicsWorld* current_ = nullptr;
    PhysicsWorld* previous_ = nullptr;

    std::unique_ptr<btCollisionConfiguration> configuration_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btBroadphaseInterface> broadphase_;
    std::unique_ptr<btConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
    std::vector<RigidBody*> bodies_;
};

}  // namespace engine
