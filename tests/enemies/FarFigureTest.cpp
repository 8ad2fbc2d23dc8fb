// On a crowded level the figures are a dozen pixels tall and drawn at their coarsest level, whose
// shapes are stand-ins of their own. A stand-in must cover, as the camera above sees it, about what
// the finer shapes cover (or a far goblin's head floats off its body, or half of it goes missing), and
// the far figure must stay cheap: the frame of a crowded level costs about as much as the triangles it
// draws. Stand-ins may leave out what the camera never sees (a far part's underside), so they are
// compared by what faces the camera, figure by figure as the level places it.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/MeshRenderer.h"
#include "game/content/EnemyFigures.h"
#include "game/core/Constants.h"
#include "support/EngineFixture.h"

namespace {

using game::EnemyType;

// The screen rectangle (world x, y: the camera looks straight down +z) of a mesh's faces that face
// the camera, placed by `world`. Front faces wind so that cross(b - a, c - a) points outwards.
struct Outline {
    glm::vec2 min{1e9f}, max{-1e9f};
    bool empty() const { return min.x > max.x; }
    glm::vec2 size() const { return max - min; }
    glm::vec2 centre() const { return (min + max) * 0.5f; }
};

Outline SeenFromAbove(const engine::Mesh& mesh, const glm::mat4& world) {
    Outline outline;
    const auto& v = mesh.Vertices();
    const auto& ix = mesh.Indices();
    for (size_t t = 0; t + 2 < ix.size(); t += 3) {
        glm::vec3 p[3];
        for (int k = 0; k < 3; ++k) p[k] = glm::vec3(world * glm::vec4(v[ix[t + static_cast<size_t>(k)]].position, 1.0f));
        if (glm::cross(p[1] - p[0], p[2] - p[0]).z >= 0.0f) continue;  // faces away, towards +z
        for (const glm::vec3& q : p) {
            outline.min = glm::min(outline.min, glm::vec2(q));
            outline.max = glm::max(outline.max, glm::vec2(q));
        }
    }
    return outline;
}

class FarFigure : public testsupport::EngineFixture {
protected:
    // Built and placed as the level spawns it: goblins turned to a facing, then leant towards the
    // camera; sacks stand as they are.
    engine::SceneObject& Spawn(EnemyType type, const char* headpiece, float turn) {
        engine::SceneObject* root = scene().CreateObject("Enemy");
        if (type == EnemyType::CoinBag) {
            game::content::BuildCoinBag(scene(), *root, nullptr);
        } else {
            game::content::BuildGoblin(scene(), *root, type, headpiece, type == EnemyType::Shield);
            root->GetTransform().Rotate(glm::vec3(0.0f, 0.0f, 1.0f), turn, engine::Space::Self);
            root->GetTransform().Rotate(glm::vec3(1.0f, 0.0f, 0.0f), game::Constants::EnemyFacingAngle, engine::Space::World);
        }
        return *root;
    }
};

TEST_F(FarFigure, StandInsCoverTheFineShapesAsTheCameraSeesThemAndStayCheap) {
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
        for (const float turn : {0.0f, 90.0f, 180.0f, 270.0f}) {
            SCOPED_TRACE(std::string(c.name) + " turned " + std::to_string(static_cast<int>(turn)));
            engine::SceneObject& root = Spawn(c.type, c.headpiece, turn);
            size_t far = 0, fine = 0;
            // What the figure shows standing (its flattened remains are hidden until the rock passes).
            for (engine::MeshRenderer* renderer : root.GetComponentsInChildren<engine::MeshRenderer>()) {
                SCOPED_TRACE(renderer->GetSceneObject().Name());
                const engine::Mesh& finest = *renderer->GetMesh();
                const engine::Mesh& farthest = *renderer->GetMesh()->Lod(2);
                far += farthest.TriangleCount();
                fine += finest.TriangleCount();
                const glm::mat4& world = renderer->GetSceneObject().GetTransform().WorldMatrix();
                const Outline near = SeenFromAbove(finest, world);
                const Outline afar = SeenFromAbove(farthest, world);
                ASSERT_FALSE(afar.empty()) << "the far part shows nothing to the camera";
                for (int axis = 0; axis < 2; ++axis) {
                    // Parts inside the outline from afar (arms, hands) leave, so it may narrow a little.
                    EXPECT_GT(afar.size()[axis], 0.6f * near.size()[axis]) << "axis " << axis;
                    EXPECT_LT(afar.size()[axis], 1.4f * near.size()[axis]) << "axis " << axis;
                    // A unit is about ten pixels there: a small part (an eye) may move by half of one.
                    const float shift = std::max(0.15f * near.size()[axis], 0.05f);
                    EXPECT_LT(std::abs(afar.centre()[axis] - near.centre()[axis]), shift) << "axis " << axis;
                }
            }
            EXPECT_LE(far, c.farTriangles);
            EXPECT_LT(far * 10, fine) << "the far figure is a small fraction of the near one";
            scene().DestroyImmediate(&root);
        }
    }
}

}  // namespace
