#pragma once
// A box-shaped rigid body on its object. It starts kinematic: it follows the transform (tweens and
// code move it) and nothing pushes it. Release() makes it dynamic: gravity, forces and collisions
// move it, and the physics world writes its pose back to the transform.
//
// Forces: ForceMode::Force acts for exactly one physics step (the velocity changes by F * dt / mass,
// dt = 0.02 s); ForceMode::Impulse changes the velocity at once by J / mass. Torques likewise.
// Forces on a kinematic body are ignored.

#include <memory>

#include <glm/glm.hpp>

#include "engine/core/Component.h"

class btRigidBody;
class btCollisionShape;
struct btDefaultMotionState;

namespace engine {

class PhysicsWorld;

enum class ForceMode { Force, Impulse };

class RigidBody : public Component {
public:
    float mass = 1.0f;
    // Full box size in world units; zero means the object's MeshRenderer bounds (or a unit box).
    glm::vec3 size{0.0f};

    RigidBody();
    ~RigidBody() override;

    bool IsKinematic() const { return kinematic_; }
    void SetKinematic(bool kinematic);
    void Release() { SetKinematic(false); }

    void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);
    glm::vec3 Velocity() const;
    void SetVelocity(const glm::vec3& velocity);
    glm::vec3 AngularVelocity() const;

    // False when no physics world was running when it was enabled.
    bool IsSimulated() const { return body_ != nullptr; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    void Create(PhysicsWorld& world);
    void DestroyBody();
    void ApplyMassProperties();
    void PullFromTransform();  // kinematic: transform -> body
    void PushToTransform();    // dynamic: body -> transform

    PhysicsWorld* world_ = nullptr;
    std::unique_ptr<btCollisionShape> shape_;
    std::unique_ptr<btDefaultMotionState> motionState_;
    std::unique_ptr<btRigidBody> body_;
    bool kinematic_ = true;
};

}  // namespace engine
