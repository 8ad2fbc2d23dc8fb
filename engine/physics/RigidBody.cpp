/*
 * Ties a scene object to a Bullet box that exists from OnEnable to OnDisable, provided a physics
 * world was running. The kinematic flag decides which side leads: a kinematic body copies its
 * transform before each step, a dynamic one writes its pose back afterwards. The flag can change
 * without a Bullet body and is applied when Create runs; forces and velocities set in that state
 * are dropped.
 */
#include "engine/physics/RigidBody.h"

#include <btBulletDynamicsCommon.h>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

namespace {
btVector3 ToBt(const glm::vec3& v) { return {v.x, v.y, v.z}; }
glm::vec3 ToGlm(const btVector3& v) { return {static_cast<float>(v.x()), static_cast<float>(v.y()), static_cast<float>(v.z())}; }
// glm's constructor takes w first and Bullet's takes it last: no rotation is (1, 0, 0, 0) in glm
// and (0, 0, 0, 1) here.
btTransform ToBt(const glm::vec3& position, const glm::quat& rotation) {
    return btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w), ToBt(position));
}
bool warnedNoWorld = false;
}  // namespace

RigidBody::RigidBody() = default;

RigidBody::~RigidBody() { DestroyBody(); }

void RigidBody::OnEnable() {
    PhysicsWorld* world = PhysicsWorld::Current();
    if (!world) {
        if (!warnedNoWorld) Log::Warningf("{}: no physics world is running; rigid bodies stay still", GetSceneObject().Name());
        warnedNoWorld = true;
        return;
    }
    Create(*world);
}

void RigidBody::OnDisable() { DestroyBody(); }

void RigidBody::Create(PhysicsWorld& world) {
    const Transform& t = GetTransform();
    glm::vec3 full = size;
    // One component at or below zero discards the whole size. Mesh bounds of (2, 1, 0) under scale
    // (-3, 1, 1) then give (6, 1, 0.01): abs undoes mirroring, and the floor keeps flat meshes
    // from making a box without thickness.
    if (full.x <= 0.0f || full.y <= 0.0f || full.z <= 0.0f) {
        const MeshRenderer* renderer = GetComponent<MeshRenderer>();
        const glm::vec3 local = renderer && renderer->GetMesh() ? renderer->GetMesh()->LocalBounds().Size() : glm::vec3(1.0f);
        full = glm::max(local * glm::abs(t.LossyScale()), glm::vec3(0.01f));
    }
    // Bullet boxes are given by half extents, measured from the centre.
    shape_ = std::make_unique<btBoxShape>(ToBt(full * 0.5f));
    motionState_ = std::make_unique<btDefaultMotionState>(ToBt(t.Position(), t.Rotation()));
    btRigidBody::btRigidBodyConstructionInfo info(0, motionState_.get(), shape_.get());
    body_ = std::make_unique<btRigidBody>(info);
    world_ = &world;
    // Must come before addRigidBody, which sorts the body by the mass and flags it has at that
    // moment.
    ApplyMassProperties();
    world.World().addRigidBody(body_.get());
    world.Register(*this);
}

// Does nothing without a body, so disabling, the destructor and the world's destructor may each
// call it. The body leaves the world before it is freed, and goes before the motion state and
// shape it points to.
void RigidBody::DestroyBody() {
    if (!body_) return;
    if (world_) {
        world_->World().removeRigidBody(body_.get());
        world_->Unregister(*this);
    }
    body_.reset();
    motionState_.reset();
    shape_.reset();
    world_ = nullptr;
}

void RigidBody::ApplyMassProperties() {
    if (kinematic_) {
        body_->setMassProps(0, btVector3(0, 0, 0));
        body_->setCollisionFlags(body_->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        // A kinematic body must not fall asleep, or it would stop following its transform's motion
        // properly.
        body_->setActivationState(DISABLE_DEACTIVATION);
        body_->setLinearVelocity(btVector3(0, 0, 0));
        body_->setAngularVelocity(btVector3(0, 0, 0));
    } else {
        // Bullet reads mass 0 as immovable, so a mass of zero or less becomes 1. The field is read
        // only here: assigning it on a live dynamic body changes nothing until this runs again.
        const btScalar m = mass > 0.0f ? mass : 1.0f;
        btVector3 inertia(0, 0, 0);
        shape_->calculateLocalInertia(m, inertia);
        body_->setCollisionFlags(body_->getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
        body_->setMassProps(m, inertia);
        body_->updateInertiaTensor();
        // Forced because plain setActivationState does not replace DISABLE_DEACTIVATION, which the
        // kinematic branch sets.
        body_->forceActivationState(ACTIVE_TAG);
        body_->activate(true);
    }
}

void RigidBody::SetKinematic(bool kinematic) {
    if (kinematic == kinematic_) return;
    kinematic_ = kinematic;
    if (!body_ || !world_) return;
    // Bullet files a body as static or dynamic when it is added: re-add it with its new mass.
    world_->World().removeRigidBody(body_.get());
    // The transform may have moved since the last step, so a released body starts from where the
    // object is now.
    if (!kinematic_) body_->setWorldTransform(ToBt(GetTransform().Position(), GetTransform().Rotation()));
    ApplyMassProperties();
    world_->World().addRigidBody(body_.get());
}

// Wakes the body first, since a sleeping one would not respond. With mass 2 and a 0.02 s step, 50
// as a Force adds 0.5 to the velocity; as an Impulse it adds 25.
void RigidBody::AddForce(const glm::vec3& force, ForceMode mode) {
    if (!body_ || kinematic_) return;
    body_->activate(true);
    if (mode == ForceMode::Force) {
        body_->applyCentralForce(ToBt(force));  // cleared by Bullet after the next step
    } else {
        body_->applyCentralImpulse(ToBt(force));
    }
}

void RigidBody::AddTorque(const glm::vec3& torque, ForceMode mode) {
    if (!body_ || kinematic_) return;
    body_->activate(true);
    if (mode == ForceMode::Force) {
        body_->applyTorque(ToBt(torque));
    } else {
        body_->applyTorqueImpulse(ToBt(torque));
    }
}

glm::vec3 RigidBody::Velocity() const { return body_ ? ToGlm(body_->getLinearVelocity()) : glm::vec3(0.0f); }

void RigidBody::SetVelocity(const glm::vec3& velocity) {
    if (!body_ || kinematic_) return;
    body_->activate(true);
    body_->setLinearVelocity(ToBt(velocity));
}

glm::vec3 RigidBody::AngularVelocity() const { return body_ ? ToGlm(body_->getAngularVelocity()) : glm::vec3(0.0f); }

// Bullet reads a kinematic body's pose from its motion state during the step, so setting the body
// alone would be undone by the old pose.
void RigidBody::PullFromTransform() {
    const btTransform pose = ToBt(GetTransform().Position(), GetTransform().Rotation());
    body_->setWorldTransform(pose);
    motionState_->setWorldTransform(pose);
}

// Writes world values, so the object may sit under a moved or turned parent; scale is left alone.
void RigidBody::PushToTransform() {
    const btTransform& pose = body_->getWorldTransform();
    const btQuaternion q = pose.getRotation();
    Transform& t = GetTransform();
    t.SetPosition(ToGlm(pose.getOrigin()));
    t.SetRotation(
        glm::quat(static_cast<float>(q.w()), static_cast<float>(q.x()), static_cast<float>(q.y()), static_cast<float>(q.z())));
}

}  // namespace engine
