#include <algorithm>
#include <functional>

#include <gtest/gtest.h>

#include "engine/platform/HeadlessPlatform.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Meshes.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "game/presentation/GlyphLabel.h"
#include "game/presentation/MeshKit.h"
#include "render/ExampleScene.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// A grid of blocks in two looks and goblin-like figures of five parts, all in view.
class InstancingTest : public testsupport::EngineFixture {
protected:
    InstancingTest() : render(platform, RenderMode::Null) {
        engine.AddSystem(render);
        SceneObject* cam = scene().CreateObject("Camera");
        cam->GetTransform().SetPosition({0, 0, -400});
        cam->AddComponent<Camera>()->farClip = 2000.0f;
    }

    void AddBlocks(int count) {
        for (int i = 0; i < count; ++i) {
            SceneObject* block = scene().CreateObject("Block");
            block->GetTransform().SetPosition({static_cast<float>(i % 50) - 25.0f, static_cast<float>(i / 50) - 25.0f, 0});
            block->AddComponent<MeshRenderer>(Meshes::BevelledCube(), i % 3 == 0 ? wall : floor);
        }
    }
    void AddFigures(int count) {
        for (int i = 0; i < count; ++i) {
            SceneObject* figure = FigureBuilder::Build(scene(), "Goblin",
                                                       {{"Body", Meshes::Capsule(), cloth},
                                                        {"Head", Meshes::Sphere(), skin, {0, 1, 0}},
                                                        {"EarLeft", Meshes::Cone(), skin},
                                                        {"EarRight", Meshes::Cone(), skin},
                                                        {"Club", Meshes::Cylinder(), cloth}});
            figure->GetTransform().SetPosition({static_cast<float>(i % 30) - 15.0f, static_cast<float>(i / 30) - 10.0f, -5});
        }
    }
    int DrawCalls() {
        Frames(1);
        return render.GetRenderer().Stats().drawCalls;
    }

    HeadlessPlatform platform;
    RenderSystem render;
    std::shared_ptr<Material> floor = Material::Create("Floor");
    std::shared_ptr<Material> wall = Material::Create("Wall");
    std::shared_ptr<Material> skin = Material::Create("Skin");
    std::shared_ptr<Material> cloth = Material::Create("Cloth");
};

TEST_F(InstancingTest, DrawCallsStayFlatAsBlocksAndFiguresMultiply) {
    AddBlocks(25);
    AddFigures(10);
    const int small = DrawCalls();
    EXPECT_EQ(small, 1 + 4);  // the blocks (two materials, one shape); body, head, both ears, club
    AddBlocks(2475);
    AddFigures(690);
    EXPECT_EQ(DrawCalls(), small);
    EXPECT_EQ(render.GetRenderer().Stats().instances, 2500 + 700 * 5);
}

// Materials of one shape that differ only in colour or glow share a call; each copy carries its own
// material's colours as they are this frame, so a recoloured or glowing material shows at once.
TEST_F(InstancingTest, MaterialsThatDifferOnlyInColourShareACallAndEachCopyCarriesItsOwn) {
    AddBlocks(10);  // blocks 0, 3, 6, 9 are walls
    EXPECT_EQ(DrawCalls(), 1);
    MeshRenderer* first = scene().FindObjectOfType<MeshRenderer>();
    first->MaterialInstance().SetColor(Material::kEmissionColor, glm::vec4(1.0f, 0.0f, 0.0f, 0.5f));
    floor->SetColor(glm::vec4(0.2f, 0.3f, 0.4f, 1.0f));
    first->SetTint(glm::vec4(0.5f));
    EXPECT_EQ(DrawCalls(), 1);
    EXPECT_EQ(floor->GetColor(Material::kEmissionColor), glm::vec4(0, 0, 0, 1)) << "the instance leaked into the shared material";

    int floors = 0, glowing = 0;
    for (const MeshBatch* batch : render.GetRenderer().LastDrawList().opaque) {
        for (const MeshInstance& copy : batch->instances) {
            if (copy.tint == glm::vec4(0.2f, 0.3f, 0.4f, 1.0f)) ++floors;
            if (copy.emission == glm::vec4(0.5f, 0.0f, 0.0f, 0.0f)) {  // strength 0.5 applied
                ++glowing;
                EXPECT_EQ(copy.tint, glm::vec4(0.5f)) << "the wall's white times its renderer's tint";
            }
        }
    }
    EXPECT_EQ(floors, 6);
    EXPECT_EQ(glowing, 1);
}

// What a shader does differently never shares a call: blending, lighting and the transparent order.
TEST_F(InstancingTest, MaterialsThatShadeDifferentlyDrawApart) {
    struct Case {
        const char* name;
        void (*change)(Material&);
    };
    const Case cases[] = {
        {"transparent", [](Material& m) { m.SetTransparent(true); }},
        {"unlit", [](Material& m) { m.SetUnlit(true); }},
        {"later in the transparent order", [](Material& m) {
             m.SetTransparent(true);
             m.SetRenderOrder(1);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::shared_ptr<Material> other = Material::Create("Other");
        c.change(*other);
        SceneObject* a = scene().CreateObject("A");
        a->AddComponent<MeshRenderer>(Meshes::BevelledCube(), floor);
        SceneObject* b = scene().CreateObject("B");
        b->AddComponent<MeshRenderer>(Meshes::BevelledCube(), other);
        EXPECT_EQ(DrawCalls(), 2);
        other->SetTransparent(false);
        other->SetUnlit(false);
        other->SetRenderOrder(0);
        EXPECT_EQ(DrawCalls(), 1) << "back to the same shading, back in one call";
        scene().DestroyImmediate(a);
        scene().DestroyImmediate(b);
    }
}

TEST_F(InstancingTest, RenderersOutsideTheViewAndHiddenObjectsAreNotDrawn) {
    AddBlocks(4);
    SceneObject* behind = scene().CreateObject("Behind");
    behind->GetTransform().SetPosition({0, 0, -500});
    behind->AddComponent<MeshRenderer>(Meshes::BevelledCube(), floor);
    SceneObject* hidden = scene().CreateObject("Hidden");
    hidden->AddComponent<MeshRenderer>(Meshes::BevelledCube(), floor);
    hidden->SetActive(false);
    DrawCalls();
    EXPECT_EQ(render.GetRenderer().Stats().instances, 4);
    EXPECT_EQ(render.GetRenderer().Stats().culled, 1);
}

TEST_F(InstancingTest, TintedCopiesShareTheirLooksCallAndCarryTheirOwnColour) {
    AddBlocks(9);  // blocks 0, 3, 6 are walls
    const int calls = DrawCalls();
    std::vector<MeshRenderer*> renderers = scene().FindObjectsOfType<MeshRenderer>();
    for (size_t i = 0; i < renderers.size(); ++i) renderers[i]->SetTint({1.0f, 1.0f, 1.0f, 0.1f * static_cast<float>(i)});
    EXPECT_EQ(DrawCalls(), calls);
    std::vector<float> alphas;
    for (const MeshBatch* batch : render.GetRenderer().LastDrawList().opaque) {
        for (const MeshInstance& instance : batch->instances) alphas.push_back(instance.tint.a);
    }
    std::sort(alphas.begin(), alphas.end());
    ASSERT_EQ(alphas.size(), 9u);
    for (size_t i = 0; i < alphas.size(); ++i) EXPECT_NEAR(alphas[i], 0.1f * static_cast<float>(i), 1e-6f);
}

// The draw list keeps what it worked out for a renderer while neither it nor the view changed, so
// every kind of change between frames must still reach the next frame's list.
TEST_F(InstancingTest, TheDrawListFollowsEveryChangeOfARendererItsObjectAndTheView) {
    SceneObject* holder = scene().CreateObject("Holder");
    SceneObject* block = scene().CreateObject("Block", &holder->GetTransform());
    MeshRenderer* renderer = block->AddComponent<MeshRenderer>(Meshes::BevelledCube(), floor);
    Transform& camera = Camera::Main()->GetTransform();
    struct Step {
        const char* name;
        std::function<void()> change;
        int drawn;                  // copies in the list
        int culled;                 // renderers left out for lying outside the view
        glm::vec3 position{0.0f};   // the drawn copy's place
        float scale = 1.0f;         // and its size along x
    };
    const std::vector<Step> steps = {
        {"first frame", [] {}, 1, 0},
        {"nothing changed", [] {}, 1, 0},
        {"moved behind the camera", [&] { block->GetTransform().SetPosition({0, 0, -500}); }, 0, 1},
        {"moved back into view", [&] { block->GetTransform().SetPosition({3, 0, 0}); }, 1, 0, {3, 0, 0}},
        {"parent moved", [&] { holder->GetTransform().SetPosition({0, 2, 0}); }, 1, 0, {3, 2, 0}},
        {"parent moved out of view", [&] { holder->GetTransform().SetPosition({0, 0, -900}); }, 0, 1},
        {"reparented to the root, local place kept", [&] { block->GetTransform().SetParent(nullptr, false); }, 1, 0, {3, 0, 0}},
        {"rescaled", [&] { block->GetTransform().SetLocalScale(glm::vec3(2.0f)); }, 1, 0, {3, 0, 0}, 2.0f},
        {"camera turned away", [&] { camera.SetEulerAngles({0, 180, 0}); }, 0, 1},
        {"camera turned back", [&] { camera.SetEulerAngles({0, 0, 0}); }, 1, 0, {3, 0, 0}, 2.0f},
        {"disabled", [&] { renderer->SetEnabled(false); }, 0, 0},
        {"enabled again", [&] { renderer->SetEnabled(true); }, 1, 0, {3, 0, 0}, 2.0f},
        {"object hidden", [&] { block->SetActive(false); }, 0, 0},
        {"object shown", [&] { block->SetActive(true); }, 1, 0, {3, 0, 0}, 2.0f},
        {"moved just behind the camera", [&] { block->GetTransform().SetPosition({0, 0, -402}); }, 0, 1},
        {"mesh swapped for one that reaches into view", [&] {
             const std::vector<game::content::PlacedShape> shapes = {{Meshes::BevelledCube(), {0, 0, 5}}};
             renderer->SetMesh(game::content::MeshKit::Combine("Pushed Forward", shapes));
         }, 1, 0, {0, 0, -402}, 2.0f},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.change();
        Frames(1);
        const DrawList& list = render.GetRenderer().LastDrawList();
        std::vector<const MeshInstance*> drawn;
        for (const MeshBatch* batch : list.opaque) {
            for (const MeshInstance& instance : batch->instances) drawn.push_back(&instance);
        }
        ASSERT_EQ(static_cast<int>(drawn.size()), step.drawn);
        EXPECT_EQ(render.GetRenderer().Stats().culled, step.culled);
        if (step.drawn == 0) continue;
        EXPECT_NEAR(glm::distance(glm::vec3(drawn[0]->model[3]), step.position), 0.0f, 1e-3f);
        EXPECT_NEAR(glm::length(glm::vec3(drawn[0]->model[0])), step.scale, 1e-4f);
    }
}

// Only one renderer of an object is told by the transform that it moved; the others read the
// transform, and the one told hands that role back when it goes.
TEST_F(InstancingTest, EveryRendererOfAnObjectFollowsItWhicheverOfThemIsToldOfMoves) {
    SceneObject* object = scene().CreateObject("Twin");
    MeshRenderer* first = object->AddComponent<MeshRenderer>(Meshes::BevelledCube(), floor);
    object->AddComponent<MeshRenderer>(Meshes::BevelledCube(), wall);
    auto drawnAt = [&] {
        Frames(1);
        std::vector<float> xs;
        for (const MeshBatch* batch : render.GetRenderer().LastDrawList().opaque) {
            for (const MeshInstance& instance : batch->instances) xs.push_back(instance.model[3].x);
        }
        return xs;
    };
    EXPECT_EQ(drawnAt(), (std::vector<float>{0.0f, 0.0f}));
    object->GetTransform().SetPosition({2, 0, 0});
    EXPECT_EQ(drawnAt(), (std::vector<float>{2.0f, 2.0f}));
    scene().DestroyImmediate(first);
    object->GetTransform().SetPosition({4, 0, 0});
    EXPECT_EQ(drawnAt(), (std::vector<float>{4.0f}));
    object->AddComponent<MeshRenderer>(Meshes::BevelledCube(), floor);
    EXPECT_EQ(drawnAt(), (std::vector<float>{4.0f, 4.0f}));
    object->GetTransform().SetPosition({6, 0, 0});
    EXPECT_EQ(drawnAt(), (std::vector<float>{6.0f, 6.0f}));
}

// A figure that stands still is drawn finer as the camera comes near, and coarser as it goes.
TEST_F(InstancingTest, AStandingLookChangesLevelAsTheCameraMoves) {
    const std::shared_ptr<const Mesh>& sphere = Meshes::Sphere();
    scene().CreateObject("Ball")->AddComponent<MeshRenderer>(sphere, skin);
    Transform& camera = Camera::Main()->GetTransform();
    struct Case {
        const char* name;
        float distance;
        int level;
    };
    for (const Case& c : {Case{"far", 300.0f, 2}, Case{"near", 5.0f, 0}, Case{"middle", 60.0f, 1}, Case{"far again", 300.0f, 2}}) {
        SCOPED_TRACE(c.name);
        camera.SetPosition({0.0f, 0.0f, -c.distance});
        Frames(1);
        const std::shared_ptr<const Mesh>& expected = c.level == 0 ? sphere : sphere->Lod(c.level);
        ASSERT_EQ(render.GetRenderer().LastDrawList().opaque.size(), 1u);
        EXPECT_EQ(render.GetRenderer().LastDrawList().opaque[0]->mesh, expected);
    }
}

// A look seen small is drawn with a coarser level of its mesh, one level for all of its copies: the
// largest copy on screen decides, so a near copy keeps the whole look fine and in one call.
TEST_F(InstancingTest, LooksSmallOnScreenDrawCoarserButNeverSplit) {
    struct Case {
        const char* name;
        std::vector<float> distances;  // from the camera, one copy each
        int level;                     // the level every copy should be drawn at
    };
    const std::vector<Case> cases = {
        {"near", {5.0f}, 0},
        {"middle", {60.0f}, 1},  // a sphere of diameter 1 on a 1920-pixel-high view: about 28 pixels
        {"far", {300.0f}, 2},
        {"far with one near copy", {300.0f, 300.0f, 5.0f}, 0},
    };
    const std::shared_ptr<const Mesh>& sphere = Meshes::Sphere();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<SceneObject*> made;
        for (float distance : c.distances) {
            SceneObject* ball = scene().CreateObject("Ball");
            ball->GetTransform().SetPosition({0.0f, 0.0f, -400.0f + distance});
            ball->AddComponent<MeshRenderer>(sphere, skin);
            made.push_back(ball);
        }
        EXPECT_EQ(DrawCalls(), 1);
        const std::shared_ptr<const Mesh>& expected = c.level == 0 ? sphere : sphere->Lod(c.level);
        ASSERT_TRUE(expected);
        ASSERT_EQ(render.GetRenderer().LastDrawList().opaque.size(), 1u);
        EXPECT_EQ(render.GetRenderer().Stats().triangles, static_cast<long>(expected->TriangleCount() * c.distances.size()));
        for (SceneObject* object : made) scene().DestroyImmediate(object);
    }
    EXPECT_LT(sphere->Lod(2)->TriangleCount(), sphere->Lod(1)->TriangleCount());
    EXPECT_LT(sphere->Lod(1)->TriangleCount(), sphere->TriangleCount());
}

// Both blend modes go in one call: a blended particle keeps its alpha (it covers what lies behind by
// that much), an additive one has none (it only adds), colours premultiplied; blended ones first.
TEST_F(InstancingTest, AllParticleSystemsShareOneDrawCall) {
    for (int i = 0; i < 20; ++i) {
        ParticleSettings settings;
        settings.bursts = {{0.0f, 30}};
        settings.additive = i % 2 == 0;
        settings.startColor = glm::vec4(0.8f, 0.4f, 0.2f, 0.5f);
        settings.endColorFactor = glm::vec4(1.0f);
        scene().CreateObject("Burst")->AddComponent<ParticleSystem>(settings);
    }
    EXPECT_EQ(DrawCalls(), 1);
    EXPECT_EQ(render.GetRenderer().Stats().particles, 600);
    const std::vector<ParticleInstance>& particles = render.GetRenderer().LastDrawList().particles;
    ASSERT_EQ(particles.size(), 600u);
    for (size_t i = 0; i < particles.size(); ++i) {
        const bool additive = i >= 300;
        EXPECT_NEAR(particles[i].color.r, 0.4f, 1e-5f);
        EXPECT_NEAR(particles[i].color.a, additive ? 0.0f : 0.5f, 1e-5f) << i;
    }
}

// Damage numbers repeat a few texts: each text is one mesh, so a crowd of labels costs a call per
// distinct text, not one per character ("-1" and "-2" used to be three: '-', '1' and '2').
TEST_F(InstancingTest, DamageNumbersDrawInOneCallPerDistinctText) {
    const char* texts[] = {"-1", "-1", "-2", "-1", "-2", "-1", "-12"};
    for (size_t i = 0; i < std::size(texts); ++i) {
        SceneObject* label = scene().CreateObject("Damage");
        label->GetTransform().SetPosition({static_cast<float>(i) * 2.0f - 6.0f, 0.0f, 0.0f});
        label->AddComponent<game::GlyphLabel>(glm::vec4(1.0f, 0.2f, 0.2f, 1.0f))->SetText(texts[i]);
    }
    EXPECT_EQ(DrawCalls(), 3);

    // In a line every rim comes before every glyph, so no rim is drawn over a neighbouring glyph.
    const auto line = game::content::MeshKit::GlyphLine("-12");
    const std::vector<Vertex>& vertices = line->Vertices();
    const auto firstFill = std::find_if(vertices.begin(), vertices.end(),
                                        [](const Vertex& v) { return v.color != game::content::MeshKit::kGlyphRim; });
    ASSERT_NE(firstFill, vertices.begin());
    ASSERT_NE(firstFill, vertices.end());
    EXPECT_TRUE(std::none_of(firstFill, vertices.end(),
                             [](const Vertex& v) { return v.color == game::content::MeshKit::kGlyphRim; }));
    // The line is centred (up to the glyphs' own widths: '-' is narrower than a digit) and three wide.
    const Bounds bounds = line->LocalBounds();
    EXPECT_NEAR(bounds.Center().x, 0.0f, 0.15f);
    EXPECT_GT(bounds.Size().x, 2.0f * game::content::MeshKit::kGlyphAdvance);
}

TEST_F(InstancingTest, ExampleSceneDrawsInAHandfulOfCalls) {
    testsupport::BuildExampleScene(scene());
    const int calls = DrawCalls();
    EXPECT_GT(calls, 5);
    EXPECT_LT(calls, 16);
}

}  // namespace
