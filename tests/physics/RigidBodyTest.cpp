/*
 * Checks how bodies in the physics world move or stay put, by running simulated time and reading
 * pose and velocity back. Blocks start out kinematic, so a test calls Release on those that should
 * move, applies forces, then advances frames through the fixture. The world is registered as an
 * engine system, which ties its stepping to those frames.
 */
#include <gtest/gtest.h>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Meshes.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class RigidBodyTest : public testsupport::EngineFixture {
protected:
    RigidBodyTest() { engine.AddSystem(world); }
    RigidBody* Block(glm::vec3 position) {
        SceneObject* object = scene().CreateObject("Block");
        object->GetTransform().SetPosition(position);
        object->AddComponent<MeshRenderer>(Meshes::BevelledCube(), Material::Create("Block"));
        return object->AddComponent<RigidBody>();
    }
    PhysicsWorld world;
};

TEST_F(RigidBodyTest, KinematicBodyStaysWhereItIsAndFollowsItsTransform) {
    RigidBody* body = Block({0, 10, 0});
    // With gravity left on, a released block would drop about 4.9 units in this second, so exact
    // equality shows the body was held.
    Seconds(1.0f);
    EXPECT_EQ(body->GetTransform().Position(), glm::vec3(0, 10, 0));
    body->GetTransform().SetPosition({2, 10, 0});
    Seconds(0.5f);
    EXPECT_EQ(body->GetTransform().Position(), glm::vec3(2, 10, 0));
}

TEST_F(RigidBodyTest, ReleasedBodyFallsUnderGravity) {
    RigidBody* body = Block({0, 10, 0});
    // The body is still kinematic in these two frames, so they add nothing to the fall measured
    // below.
    Frames(2);
    body->Release();
    Seconds(1.0f);
    // Free fall: about g t^2 / 2 = 4.9 units in one second.
    EXPECT_NEAR(body->GetTransform().Position().y, 10.0f - 4.9f, 0.3f);
    EXPECT_LT(body->Velocity().y, -9.0f);
}

TEST_F(RigidBodyTest, ForceActsForOneStepAndImpulseAtOnce) {
    world.SetGravity(glm::vec3(0.0f));
    RigidBody* pushed = Block({0, 0, 0});
    RigidBody* kicked = Block({10, 0, 0});
    pushed->Release();
    kicked->Release();
    pushed->AddForce({100, 0, 0});
    kicked->AddForce({0, 0, 3}, ForceMode::Impulse);
    EXPECT_NEAR(kicked->Velocity().z, 3.0f, 1e-4f);
    Seconds(0.5f);
    // 100 * 0.02 / 1 gives 2 units per second. A force that lasted the whole half second would
    // give about 50.
    EXPECT_NEAR(pushed->Velocity().x, 100.0f * 0.02f, 1e-3f) << "one step of 0.02 s at mass 1";
    EXPECT_NEAR(kicked->Velocity().z, 3.0f, 1e-3f);
}

TEST_F(RigidBodyTest, TorqueSpinsAReleasedBodyButNotAKinematicOne) {
    world.SetGravity(glm::vec3(0.0f));
    RigidBody* spinning = Block({0, 0, 0});
    RigidBody* held = Block({5, 0, 0});
    spinning->Release();
    spinning->AddTorque({0, 50, 0}, ForceMode::Impulse);
    held->AddTorque({0, 50, 0}, ForceMode::Impulse);
    Seconds(0.2f);
    EXPECT_GT(spinning->AngularVelocity().y, 1.0f);
    EXPECT_NE(spinning->GetTransform().Rotation(), glm::quat(1, 0, 0, 0));
    EXPECT_EQ(held->GetTransform().Rotation(), glm::quat(1, 0, 0, 0));
}

}  // namespace
