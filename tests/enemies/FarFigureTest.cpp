// On a crowded level the figures are a dozen pixels tall and drawn at their coarsest level, whose
// shapes are stand-ins of their own. A stand-in must sit where the finer shapes are and be about as
// large (or a far goblin's head floats off its body), and the far figure must stay cheap: the frame of
// a crowded level costs about as much as the triangles it draws.

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/MeshRenderer.h"
#include "game/content/EnemyFigures.h"
#include "support/EngineFixture.h"

namespace {

using game::EnemyType;

class FarFigure : public testsupport::EngineFixture {
protected:
    struct Drawn {
        std::string name;
        std::shared_ptr<const engine::Mesh> mesh;
    };
    // What the figure shows standing (its flattened remains are hidden until the rock passes).
    std::vector<Drawn> Shown(engine::SceneObject& root) {
        std::vector<Drawn> shown;
        for (engine::MeshRenderer* renderer : root.GetComponentsInChildren<engine::MeshRenderer>())
            shown.push_back({renderer->GetSceneObject().Name(), renderer->GetMesh()});
        return shown;
    }
};

TEST_F(FarFigure, StandInsCoverTheFineShapesAndStayCheap) {
    struct Case {
        const char* name;
        EnemyType type;
        const char* headpiece;
        size_t farTriangles;  // the whole far figure's budget
    };
    const Case cases[] = {
        {"soldier", EnemyType::Soldier, nullptr, 40},
        {"helmeted soldier", EnemyType::Soldier, "Helmet", 70},
        {"royal", EnemyType::Royal, nullptr, 100},
        {"shield bearer", EnemyType::Shield, nullptr, 100},
        {"coin sack", EnemyType::CoinBag, nullptr, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::SceneObject* root = scene().CreateObject(c.name);
        if (c.type == EnemyType::CoinBag) {
            game::content::BuildCoinBag(scene(), *root, nullptr);
        } else {
            game::content::BuildGoblin(scene(), *root, c.type, c.headpiece, c.type == EnemyType::Shield);
        }
        size_t far = 0, fine = 0;
        for (const Drawn& part : Shown(*root)) {
            SCOPED_TRACE(part.name);
            const engine::Mesh& finest = *part.mesh;
            const engine::Mesh& farthest = *part.mesh->Lod(2);
            far += farthest.TriangleCount();
            fine += finest.TriangleCount();
            const glm::vec3 size = finest.LocalBounds().Size();
            const glm::vec3 farSize = farthest.LocalBounds().Size();
            const glm::vec3 offset = farthest.LocalBounds().Center() - finest.LocalBounds().Center();
            for (int axis = 0; axis < 3; ++axis) {
                // A flat card facing the camera stands in for depth it need not have (the eyes).
                if (size[axis] < 0.05f || farSize[axis] < 0.01f) continue;
                // Parts inside the outline from afar (arms, hands) leave, so it may narrow a little.
                EXPECT_GT(farSize[axis], 0.6f * size[axis]) << "axis " << axis;
                EXPECT_LT(farSize[axis], 1.4f * size[axis]) << "axis " << axis;
                EXPECT_LT(std::abs(offset[axis]), 0.15f * size[axis]) << "axis " << axis;
            }
        }
        EXPECT_LE(far, c.farTriangles);
        EXPECT_LT(far * 10, fine) << "the far figure is a small fraction of the near one";
    }
}

}  // namespace
