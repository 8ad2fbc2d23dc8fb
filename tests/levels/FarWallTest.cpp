// On a crowded level (50 columns across a 540-pixel-wide window, about ten pixels a cell) the wall
// blocks must be small enough on screen to draw at their coarsest level, or every wall of the level
// costs its finer mesh; and that level must still be the whole block, from the cap's top down to below
// the floor, where the grout between slabs lets the wall's face show.

#include <gtest/gtest.h>

#include "engine/render/MeshRenderer.h"
#include "game/content/LevelTemplates.h"
#include "support/EngineFixture.h"

namespace {

class FarWall : public testsupport::EngineFixture {};

TEST_F(FarWall, ACrowdedLevelsWallsDrawAtTheCoarsestLevelAsTheWholeBlock) {
    engine::SceneObject* wall = game::content::WallBlock()(scene());
    const auto* renderer = wall->GetComponent<engine::MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    const engine::Mesh& fine = *renderer->GetMesh();
    const engine::Bounds& bounds = fine.LocalBounds();

    // The frame's walls measured 10.06 pixels a unit there; a few per cent spare for rounding.
    constexpr float kPixelsPerUnit = 10.3f;
    const float pixels = bounds.LongestSide() * kPixelsPerUnit;
    EXPECT_EQ(engine::Mesh::LodForPixels(pixels), 2) << pixels << " pixels across";

    const engine::Bounds& far = fine.Lod(2)->LocalBounds();
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_NEAR(far.min[axis], bounds.min[axis], 1e-4f) << "axis " << axis;
        EXPECT_NEAR(far.max[axis], bounds.max[axis], 1e-4f) << "axis " << axis;
    }
    EXPECT_GT(far.max.z, 0.2f) << "the far block stops at the floor: the grout beside it shows the void";
}

}  // namespace
