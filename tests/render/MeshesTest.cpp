#include <gtest/gtest.h>

#include <string>

#include "engine/render/MeshCombine.h"
#include "engine/render/Meshes.h"

using namespace engine;

namespace {

// Every triangle of a closed convex shape must face away from its inside, or back-face culling eats it.
void ExpectClosedAndOutwardFacing(const Mesh& mesh, const glm::vec3& inside) {
    ASSERT_GT(mesh.TriangleCount(), 0u);
    const auto& v = mesh.Vertices();
    const auto& idx = mesh.Indices();
    for (size_t i = 0; i < idx.size(); i += 3) {
        const glm::vec3 a = v[idx[i]].position, b = v[idx[i + 1]].position, c = v[idx[i + 2]].position;
        const glm::vec3 n = glm::cross(b - a, c - a);
        ASSERT_GT(glm::dot(n, (a + b + c) / 3.0f - inside), 0.0f) << mesh.Name() << " triangle " << i / 3;
        ASSERT_GT(glm::dot(v[idx[i]].normal, n), 0.0f) << mesh.Name() << " normal against winding at " << i / 3;
    }
}

TEST(Meshes, EveryShapeFitsTheUnitBoxAndFacesOutwards) {
    const std::shared_ptr<const Mesh> shapes[] = {Meshes::BevelledCube(), Meshes::Sphere(), Meshes::Rock(), Meshes::Cylinder(),
                                                  Meshes::Capsule()};
    // The coarser levels stand in for the shape, so they must be as sound and about as large (a coarse
    // ball is pushed out a little so that its faces, not its corners, match the round one).
    for (const auto& shape : shapes) {
        for (int level = 0; level < 3; ++level) {
            const Mesh& mesh = level > 0 && shape->Lod(level) ? *shape->Lod(level) : *shape;
            SCOPED_TRACE(mesh.Name() + " level " + std::to_string(level));
            ExpectClosedAndOutwardFacing(mesh, glm::vec3(0.0f));
            const float limit = level == 0 ? 0.5f + 1e-5f : 0.56f;
            EXPECT_TRUE(glm::all(glm::lessThanEqual(mesh.LocalBounds().max, glm::vec3(limit))));
            EXPECT_TRUE(glm::all(glm::greaterThanEqual(mesh.LocalBounds().min, glm::vec3(-limit))));
            EXPECT_GT(glm::length(mesh.LocalBounds().Size()), 0.85f * glm::length(shape->LocalBounds().Size()));
        }
    }
    for (int level = 0; level < 3; ++level) {
        const Mesh& cone = level > 0 ? *Meshes::Cone()->Lod(level) : *Meshes::Cone();
        ExpectClosedAndOutwardFacing(cone, glm::vec3(0.0f, -0.25f, 0.0f));
    }
    EXPECT_NEAR(Meshes::BevelledCube()->LocalBounds().Size().x, 1.0f, 1e-5f);
}

// A prop of several colours is one mesh: each part keeps its colour at every level, in the order the
// parts were given (a blended glyph's rim must come before the glyph drawn over it).
TEST(Meshes, CombinedPartsKeepTheirColoursInOrderAtEveryLevel) {
    const glm::vec3 rim(0.1f, 0.2f, 0.3f);
    const auto combined = CombineMeshes("Two colours", {{Meshes::Sphere(), glm::mat4(1.0f), 2, 0, rim},
                                                        {Meshes::BevelledCube(), glm::mat4(1.0f)}});
    for (int level = 0; level < 3; ++level) {
        SCOPED_TRACE(level);
        const Mesh& mesh = level > 0 ? *combined->Lod(level) : *combined;
        const size_t first = (level > 0 ? *Meshes::Sphere()->Lod(level) : *Meshes::Sphere()).Vertices().size();
        ASSERT_GT(mesh.Vertices().size(), first);
        for (size_t i = 0; i < mesh.Vertices().size(); ++i) {
            ASSERT_EQ(mesh.Vertices()[i].color, i < first ? rim : glm::vec3(1.0f)) << "vertex " << i;
        }
    }
}

TEST(Meshes, QuadFacesTheDefaultCamera) {
    const Mesh& quad = *Meshes::Quad();
    const auto& v = quad.Vertices();
    const auto& idx = quad.Indices();
    const glm::vec3 n = glm::cross(v[idx[1]].position - v[idx[0]].position, v[idx[2]].position - v[idx[0]].position);
    EXPECT_LT(n.z, 0.0f);
}

TEST(Meshes, RockNoiseDependsOnTheSeedOnly) {
    const auto a = Meshes::BuildIcosphere(2, 0.12f, 7);
    const auto b = Meshes::BuildIcosphere(2, 0.12f, 7);
    const auto c = Meshes::BuildIcosphere(2, 0.12f, 8);
    ASSERT_EQ(a->Vertices().size(), b->Vertices().size());
    EXPECT_EQ(a->Vertices()[5].position, b->Vertices()[5].position);
    EXPECT_NE(a->Vertices()[5].position, c->Vertices()[5].position);
}

}  // namespace
