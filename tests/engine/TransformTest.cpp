/*
 * Builds small families of objects in the fixture's scene and checks where they end up in the
 * world. An object's world placement comes from its local values carried through its ancestors, so
 * the tests set local values, move, turn or exchange a parent, and read the child again. The
 * expected numbers are worked out by hand, with angles in degrees, and compared with a small
 * tolerance because rotations leave rounding errors.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "engine/core/Scene.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// Each component may differ by up to eps on its own; eps is an absolute distance, not a share of
// the value.
void ExpectNear(const glm::vec3& a, const glm::vec3& b, float eps = 1e-4f) {
    EXPECT_TRUE(glm::all(glm::epsilonEqual(a, b, eps)))
        << a.x << "," << a.y << "," << a.z << " vs " << b.x << "," << b.y << "," << b.z;
}

using Transforms = testsupport::EngineFixture;

}  // namespace

TEST_F(Transforms, ChildWorldPlacementFollowsParentPositionRotationAndScale) {
    Transform& parent = scene().CreateObject("P")->GetTransform();
    parent.SetPosition({10, 0, 0});
    parent.SetEulerAngles({0, 0, 90});
    parent.SetLocalScale(glm::vec3(2.0f));
    // The child's offset (1,0,0) is scaled to (2,0,0), turned by 90 degrees about z to (0,2,0),
    // then moved by the parent's (10,0,0), which gives (10,2,0).
    Transform& child = scene().CreateObject("C", &parent)->GetTransform();
    child.SetLocalPosition({1, 0, 0});
    ExpectNear(child.Position(), {10, 2, 0});
}

TEST_F(Transforms, ReparentingKeepsTheWorldPlacementOnlyWhenAsked) {
    Transform& parent = scene().CreateObject("P")->GetTransform();
    parent.SetPosition({5, 5, 0});
    Transform& kept = scene().CreateObject("Kept")->GetTransform();
    Transform& reset = scene().CreateObject("Reset")->GetTransform();
    kept.SetPosition({1, 1, 1});
    reset.SetPosition({1, 1, 1});
    // With true the local position is recomputed, here to (-4,-4,1), so the object stays put. With
    // false the local (1,1,1) is kept and now counts from the parent, giving (6,6,1).
    kept.SetParent(&parent, true);
    reset.SetParent(&parent, false);
    ExpectNear(kept.Position(), {1, 1, 1});
    ExpectNear(reset.Position(), {6, 6, 1});
}

TEST_F(Transforms, EulerAnglesRoundTripInTheGamesAxisOrder) {
    // Angles have to come back in the range from 0 to 360: 270 must not return as -90, nor 350 as
    // -10.
    const glm::vec3 cases[] = {{0, 0, 0}, {30, 0, 0}, {0, 45, 0}, {0, 0, 270}, {10, 20, 30}, {350, 100, 5}};
    for (const glm::vec3& euler : cases) {
        ExpectNear(Transform::QuatToEuler(Transform::EulerToQuat(euler)), euler, 1e-2f);
    }
}

TEST_F(Transforms, RotateAboutWorldAndOwnAxesDiffersForATiltedObject) {
    Transform& own = scene().CreateObject("Own")->GetTransform();
    Transform& world = scene().CreateObject("World")->GetTransform();
    own.SetEulerAngles({90, 0, 0});
    world.SetEulerAngles({90, 0, 0});
    // The tilt about x turns up from (0,1,0) to (0,0,1). A turn about the object's own z acts
    // before the tilt and takes up to (-1,0,0), which the tilt leaves alone. The world z is
    // already the direction of up, so the other object's up stays.
    own.Rotate(glm::vec3(0, 0, 1), 90.0f, Space::Self);
    world.Rotate(glm::vec3(0, 0, 1), 90.0f, Space::World);
    // Turning about its own z spins the object about where it now faces; about the world z it does not.
    ExpectNear(own.Up(), {-1, 0, 0});
    ExpectNear(world.Up(), {0, 0, 1});
}

TEST_F(Transforms, WorldPlacementFollowsEveryLaterChangeOfAnAncestor) {
    Transform& grand = scene().CreateObject("G")->GetTransform();
    Transform& parent = scene().CreateObject("P", &grand)->GetTransform();
    Transform& child = scene().CreateObject("C", &parent)->GetTransform();
    child.SetLocalPosition({1, 0, 0});
    ExpectNear(child.Position(), {1, 0, 0});  // read once, so the world placement is known
    grand.SetPosition({0, 5, 0});
    ExpectNear(child.Position(), {1, 5, 0});
    // The child's offset turns from (1,0,0) to (0,1,0), and the grandparent's 5 on y is added:
    // (0,6,0).
    parent.SetLocalEulerAngles({0, 0, 90});
    ExpectNear(child.Position(), {0, 6, 0});
    Transform& other = scene().CreateObject("O")->GetTransform();
    other.SetPosition({10, 0, 0});
    // The parent keeps its local quarter turn but loses the grandparent's shift, so the child
    // lands at (10,0,0) plus (0,1,0).
    parent.SetParent(&other, false);
    ExpectNear(child.Position(), {10, 1, 0});
}
