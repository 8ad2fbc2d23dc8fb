/*
 * Tests the camera's visibility checks and its conversions between world and screen on a view
 * whose edges are easy to compute by hand. The fixture supplies one camera in a scene, and some
 * tests move or turn it through its transform before asking. Boxes are placed around the planes of
 * the view volume, and points are converted in both directions.
 */
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// A camera at the origin looking along +z with a 90-degree vertical view on a square 1000x1000 screen:
// at distance d the view reaches d units up, down, left and right.
class CameraTest : public testsupport::EngineFixture {
protected:
    CameraTest() {
        camera = scene().CreateObject("Camera")->AddComponent<Camera>();
        camera->fieldOfView = 90.0f;
        camera->nearClip = 1.0f;
        camera->farClip = 100.0f;
        // A square size gives an aspect ratio of 1, so the sideways view equals the vertical one;
        // the expected x values depend on it.
        camera->SetPixelSize({1000, 1000});
    }
    Camera* camera = nullptr;
};

struct BoxCase {
    const char* name;
    glm::vec3 center;
    glm::vec3 size;
    bool fullyVisible;
};

TEST_F(CameraTest, BoxIsFullyVisibleOnlyWhenAllCornersAreInsideTheViewVolume) {
    // The nearer face decides at the sides, since the view is narrower there. At z 10 with size 1
    // it lies at 9.5: a box at x 8.9 ends at 9.4 and fits, one at 9.8 ends at 10.3 and does not.
    // In the last case the nearest left edge has x -10 at z 10, exactly on the plane, and counts
    // as inside.
    const BoxCase cases[] = {
        {"small box ahead", {0, 0, 10}, {1, 1, 1}, true},
        {"box just inside the right plane", {8.9f, 0, 10}, {1, 1, 1}, true},
        {"box crossing the right plane", {9.8f, 0, 10}, {1, 1, 1}, false},
        {"box crossing the top plane", {0, 9.8f, 10}, {1, 1, 1}, false},
        {"box behind the camera", {0, 0, -10}, {1, 1, 1}, false},
        {"box crossing the near plane", {0, 0, 1.2f}, {1, 1, 1}, false},
        {"box beyond the far plane", {0, 0, 101}, {1, 1, 1}, false},
        {"box touching the left plane exactly", {-9.5f, 0, 10.5f}, {1, 1, 1}, true},
    };
    for (const BoxCase& c : cases) {
        EXPECT_EQ(camera->IsBoxFullyVisible(Bounds::FromCenterSize(c.center, c.size)), c.fullyVisible) << c.name;
    }
}

TEST_F(CameraTest, PartlyVisibleBoxIsVisibleButNotFully) {
    // Its left edge at 9.3 is still within the 9.5 of its near face, while the box at x 30 starts
    // at 29.5, far beyond the view.
    const Bounds crossing = Bounds::FromCenterSize({9.8f, 0, 10}, {1, 1, 1});
    EXPECT_TRUE(camera->IsBoxVisible(crossing));
    EXPECT_FALSE(camera->IsBoxVisible(Bounds::FromCenterSize({30, 0, 10}, {1, 1, 1})));
}

TEST_F(CameraTest, WorldPointsProjectToPixelsFromTheBottomLeft) {
    struct PointCase {
        glm::vec3 world;
        glm::vec3 screen;
    };
    // A pixel is 500 + 500 * offset / distance, so (2, 0, 4) gives x 750. The third value is the
    // distance along the view axis in world units, not a depth from 0 to 1.
    const PointCase cases[] = {
        {{0, 0, 10}, {500, 500, 10}},   {{10, 0, 10}, {1000, 500, 10}},  // right edge: x right
        {{0, 10, 10}, {500, 1000, 10}},                                  // top edge: y up
        {{-5, -5, 10}, {250, 250, 10}}, {{2, 0, 4}, {750, 500, 4}},
    };
    for (const PointCase& c : cases) {
        const glm::vec3 s = camera->WorldToScreenPoint(c.world);
        EXPECT_NEAR(s.x, c.screen.x, 1e-2f);
        EXPECT_NEAR(s.y, c.screen.y, 1e-2f);
        EXPECT_NEAR(s.z, c.screen.z, 1e-3f);
    }
}

TEST_F(CameraTest, ScreenPointsTurnBackIntoTheSameWorldPointsAndRays) {
    camera->GetTransform().SetPosition({3, 8, -20});
    camera->GetTransform().SetEulerAngles({30, 15, 0});
    const glm::vec3 world(1.5f, -2.0f, 4.0f);
    // The z value has to be kept for the way back, as a pixel alone fixes a ray and not a point.
    const glm::vec3 screen = camera->WorldToScreenPoint(world);
    const glm::vec3 back = camera->ScreenToWorldPoint(screen);
    EXPECT_NEAR(glm::distance(back, world), 0.0f, 1e-3f);
    const Ray ray = camera->ScreenPointToRay(glm::vec2(screen));
    // The ray starts at the camera itself, not on the near plane one unit ahead.
    EXPECT_NEAR(glm::distance(ray.origin, glm::vec3(3, 8, -20)), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::dot(ray.direction, glm::normalize(world - ray.origin)), 1.0f, 1e-5f);
}

TEST_F(CameraTest, TurnedCameraSeesWhatIsInFrontOfItsOwnForwardAxis) {
    camera->GetTransform().SetEulerAngles({0, 90, 0});  // now looking along world +x
    EXPECT_TRUE(camera->IsBoxFullyVisible(Bounds::FromCenterSize({10, 0, 0}, {1, 1, 1})));
    EXPECT_FALSE(camera->IsBoxVisible(Bounds::FromCenterSize({0, 0, 10}, {1, 1, 1})));
}

TEST_F(CameraTest, MainCameraIsTheEnabledOneWithTheLowestDepth) {
    EXPECT_EQ(Camera::Main(), camera);
    Camera* overlay = scene().CreateObject("Overlay")->AddComponent<Camera>();
    overlay->depth = -1;
    EXPECT_EQ(Camera::Main(), overlay);
    // The overlay still has the lowest depth, but once inactive it no longer counts.
    overlay->GetSceneObject().SetActive(false);
    EXPECT_EQ(Camera::Main(), camera);
}

}  // namespace
