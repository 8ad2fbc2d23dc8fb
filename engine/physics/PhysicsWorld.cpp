/*
 * Owns the Bullet objects of one simulation and moves poses in and out around each step: transform
 * to body for kinematic bodies, body to transform for the rest. Bodies join and leave the list
 * themselves as they are created and destroyed; it holds plain pointers and owns none of them.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/RigidBody.h"

namespace engine {

// Each Bullet part exists before the one that takes its pointer, and the world, declared after
// them, is destroyed before them.
PhysicsWorld::PhysicsWorld()
    : previous_(current_), configuration_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<btCollisionDispatcher>(configuration_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()), solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world_(
          std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(), configuration_.get())) {
    world_->setGravity(btVector3(0, btScalar(-9.81), 0));
    current_ = this;
}

// Walks a copy because DestroyBody calls Unregister, which erases from bodies_.
PhysicsWorld::~PhysicsWorld() {
    // Bodies outliving the world go inert rather than touch a dead world.
    for (RigidBody* body : std::vector<RigidBody*>(bodies_)) body->DestroyBody();
    if (current_ == this) current_ = previous_;
}

glm::vec3 PhysicsWorld::Gravity() const {
    const btVector3 g = world_->getGravity();
    return {static_cast<float>(g.x()), static_cast<float>(g.y()), static_cast<float>(g.z())};
}

void PhysicsWorld::SetGravity(const glm::vec3& gravity) { world_->setGravity(btVector3(gravity.x, gravity.y, gravity.z)); }

void PhysicsWorld::Register(RigidBody& body) {
    if (std::find(bodies_.begin(), bodies_.end(), &body) == bodies_.end()) bodies_.push_back(&body);
}

void PhysicsWorld::Unregister(RigidBody& body) { std::erase(bodies_, &body); }

void PhysicsWorld::FixedStep(float fixedDeltaTime) {
    // Needs no null check: Create registers a body last, and DestroyBody unregisters it before
    // freeing it.
    for (RigidBody* body : bodies_) {
        if (body->IsKinematic()) body->PullFromTransform();
    }
    // One step of exactly the engine's fixed step: no interpolation, no substeps.
    world_->stepSimulation(fixedDeltaTime, 0, fixedDeltaTime);
    for (RigidBody* body : bodies_) {
        if (!body->IsKinematic()) body->PushToTransform();
    }
}

}  // namespace engine
