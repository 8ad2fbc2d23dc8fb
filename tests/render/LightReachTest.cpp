// A floor drawn in squares takes only the lights that reach each square; a light left out where it
// still adds a little shows as a seam along the square's edge, so the test is the light's range
// against the nearest point of the square, wherever the light itself stands.

#include <gtest/gtest.h>

#include "engine/render/DrawList.h"

using namespace engine;

TEST(LightReach, ALightReachesABoxWhenItsRangeTouchesItsNearestPoint) {
    const Bounds square{{0.0f, -8.0f, 0.0f}, {8.0f, 0.0f, 0.4f}};
    struct Case {
        const char* name;
        glm::vec3 position;
        float range;
        bool reaches;
    };
    const Case cases[] = {
        {"above the middle", {4.0f, -4.0f, -1.0f}, 2.0f, true},
        {"high above, short range", {4.0f, -4.0f, -3.0f}, 2.0f, false},
        {"beside the edge, over it by its range", {9.5f, -4.0f, -0.5f}, 2.0f, true},
        {"beside the edge, short of it", {10.5f, -4.0f, -0.5f}, 2.0f, false},
        {"off a corner, diagonally in reach", {9.0f, 1.0f, 0.0f}, 1.5f, true},
        {"off a corner, diagonally out of reach", {9.2f, 1.2f, 0.0f}, 1.5f, false},
        {"below the feet", {4.0f, -4.0f, 1.0f}, 0.8f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Reaches(PointLightData{c.position, c.range, glm::vec3(1.0f)}, square), c.reaches);
    }
}
