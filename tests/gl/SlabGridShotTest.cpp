// A slab grid must look like the boxes it stands in for: the same small floor is drawn once as box
// meshes and once as a grid, on the real GL backend, from an oblique camera that sees down the gaps
// to the slabs' sides, with a torch close by, a wall in one cell and a hole in another.

#include <cstdlib>
#include <string>

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/SdlPlatform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Meshes.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SlabGrid.h"
#include "support/GlWindowFixture.h"

using namespace engine;

namespace {

// The cells are one unit apart and a slab is 2 * 0.45 = 0.9 wide, so a gap of 0.1 stays open
// between neighbours. With the top at z = 0.01 and a depth of 0.4, each slab reaches from 0.01 to
// 0.41, and its top faces the camera on the negative z side.
constexpr int kColumns = 7;
constexpr int kRows = 5;
constexpr float kHalf = 0.45f;
constexpr float kTop = 0.01f;
constexpr float kDepth = 0.4f;
// Both cells are {column, row} and must lie inside the 7 by 5 floor, in different places, or one
// of the two special cases goes untested.
const glm::ivec2 kWall{3, 2};
const glm::ivec2 kHole{5, 3};

// Rows run down the screen, hence the minus: cell (3, 2) sits at (3, -2, 0), which is also where
// the camera looks.
glm::vec3 CellCentre(int column, int row) { return {static_cast<float>(column), -static_cast<float>(row), 0.0f}; }

// The index column * kRows + row is unique to a cell, so no two slabs share a colour and a grid
// that swapped cells would show up in the comparison. Cell (2, 1) has t = 11 / 35 = 0.31, which
// gives about (0.49, 0.52, 0.5).
glm::vec4 CellColour(int column, int row) {
    const float t = static_cast<float>(column * kRows + row) / static_cast<float>(kColumns * kRows);
    return {0.3f + 0.6f * t, 0.25f + 0.4f * (1.0f - t), 0.2f + 0.3f * static_cast<float>(row % 2), 1.0f};
}

// Pixel counts over the whole view: differing is a part of compared, while drawnByBoxes looks at
// the box picture alone.
struct Views {
    int compared = 0;
    int differing = 0;
    int drawnByBoxes = 0;
};

}  // namespace

TEST(GlSlabGrid, LooksLikeTheBoxesItStandsInFor) {
    PlatformOptions options;
    options.title = "gl_tests";
    options.pauseOnFocusLoss = false;
    std::string error;
    std::unique_ptr<SdlPlatform> platform = SdlPlatform::Open(options, error);
    GL_CASE_REQUIRES(platform, "no display: " << error);

    Engine engine;
    engine.Scenes().Register("Slabs", [](Scene&) {});
    engine.Scenes().LoadSceneNow("Slabs");
    RenderSystem render(*platform, RenderMode::Gl);
    ASSERT_FALSE(render.IsNull());
    engine.AddSystem(render);

    Scene& scene = engine.Scenes().ActiveScene();
    // Kept outside the build block because the two pictures are made later by switching these
    // components on and off.
    std::vector<MeshRenderer*> boxes;
    SlabGrid* grid = nullptr;
    Camera* camera = nullptr;
    {
        Scene::BuildScope build(scene);
        SceneObject* cameraObject = scene.CreateObject("MainCamera");
        cameraObject->SetTag("MainCamera");
        // The eye is off the floor's middle along both x and y, so the gaps between columns and
        // those between rows both show slab sides.
        const glm::vec3 eye{5.5f, -7.5f, -7.0f};
        const glm::vec3 target{3.0f, -2.0f, 0.0f};
        cameraObject->GetTransform().SetPosition(eye);
        cameraObject->GetTransform().SetRotation(glm::quatLookAtLH(glm::normalize(target - eye), glm::vec3(0.0f, 1.0f, 0.0f)));
        camera = cameraObject->AddComponent<Camera>();
        camera->fieldOfView = 50.0f;
        camera->backgroundColor = {0.035f, 0.03f, 0.045f, 1.0f};

        SceneObject* torch = scene.CreateObject("Torchlight");
        torch->GetTransform().SetPosition({1.5f, -1.4f, -1.1f});
        torch->AddComponent<Light>(LightType::Point, glm::vec3(1.0f, 0.6f, 0.28f), 2.6f, 5.0f);

        const std::shared_ptr<const Mesh> box = Meshes::BuildChamferedCube(0.0f);
        SceneObject* wall = scene.CreateObject("Wall");
        // The centre lands at z = 0.01 + 0.4 - 0.65 = -0.24, and with a height of 1.3 the wall
        // spans -0.89 to 0.41: its back is level with the slabs' backs and it stands 0.9 above
        // their tops. It is never added to the boxes list, so it appears in both pictures.
        wall->GetTransform().SetPosition(CellCentre(kWall.x, kWall.y) + glm::vec3(0.0f, 0.0f, kTop + kDepth - 0.65f));
        wall->GetTransform().SetLocalScale({1.0f, 1.0f, 1.3f});
        wall->AddComponent<MeshRenderer>(box, Material::Create("Wall", {0.45f, 0.42f, 0.40f, 1.0f}));

        SceneObject* floor = scene.CreateObject("Floor");
        grid = floor->AddComponent<SlabGrid>();
        // The shape must describe the same slabs as the tiles built below; a change to one without
        // the other makes the pictures differ.
        SlabGridShape shape;
        shape.columns = kColumns;
        shape.rows = kRows;
        shape.firstTop = {0.0f, 0.0f, kTop};
        shape.halfSize = glm::vec2(kHalf);
        shape.depth = kDepth;
        grid->SetShape(shape);
        for (int row = 0; row < kRows; ++row) {
            for (int column = 0; column < kColumns; ++column) {
                const glm::ivec2 cell{column, row};
                // The hole gets neither a slab nor a tile, so both pictures must show the
                // background through it.
                if (cell == kHole) continue;
                if (cell == kWall) {
                    grid->SetSolid(column, row);
                    continue;
                }
                // Only the first column glows, which puts emission under comparison next to slabs
                // lit by the torch alone.
                const glm::vec3 glow = column == 0 ? glm::vec3(0.2f, 0.1f, 0.0f) : glm::vec3(0.0f);
                grid->SetSlab(column, row, CellColour(column, row), glow);
                SceneObject* tile = scene.CreateObject("Tile");
                // The box is placed by its centre, half a depth behind the top: z = 0.01 + 0.2 =
                // 0.21, scaled to 0.9 by 0.9 by 0.4, the slab's exact extent.
                tile->GetTransform().SetPosition(CellCentre(column, row) + glm::vec3(0.0f, 0.0f, kTop + kDepth * 0.5f));
                tile->GetTransform().SetLocalScale({2.0f * kHalf, 2.0f * kHalf, kDepth});
                auto look = Material::Create("Tile", CellColour(column, row));
                look->SetColor(Material::kEmissionColor, glm::vec4(glow, 1.0f));
                boxes.push_back(tile->AddComponent<MeshRenderer>(box, look));
            }
        }
    }

    // Exactly one of the two floors is enabled at a time, and frames are stepped before the read
    // so that the pixels show the new choice. The check inside is an EXPECT because a fatal ASSERT
    // cannot be used in a function that returns a value.
    auto picture = [&](bool useGrid) {
        grid->SetEnabled(useGrid);
        for (MeshRenderer* b : boxes) b->SetEnabled(!useGrid);
        engine.StepFrames(2);
        glshots::Picture p;
        EXPECT_TRUE(render.GetRenderer().Backend().ReadPixels(p.size, p.rgba));
        return p;
    };
    const glshots::Picture meshes = picture(false);
    ASSERT_TRUE(render.CaptureNow(glshots::OutputDir() / "slab_grid_boxes.png", error)) << error;
    // Taken before the grid is switched on, since the statistics then describe the other picture.
    // The wall counts in both, so the comparison below turns on the floor.
    const long boxTriangles = render.GetRenderer().Stats().triangles;
    const glshots::Picture slabs = picture(true);
    EXPECT_LT(render.GetRenderer().Stats().triangles, boxTriangles);
    ASSERT_TRUE(render.CaptureNow(glshots::OutputDir() / "slab_grid.png", error)) << error;
    // The loop reads both pictures at the same coordinates, so unequal sizes have to stop the test
    // here.
    ASSERT_EQ(meshes.size, slabs.size);

    // Pixels apart by more than rounding, where either picture shows the floor: only the odd pixel
    // along an edge, where the two ways of drawing sample a slab's border a hair apart, may differ.
    const glm::ivec3 background = glm::ivec3(glm::vec3(camera->backgroundColor) * 255.0f + 0.5f);
    Views views;
    for (int y = 0; y < meshes.size.y; ++y) {
        for (int x = 0; x < meshes.size.x; ++x) {
            const glm::ivec3 a = meshes.Rgb({x, y});
            const glm::ivec3 b = slabs.Rgb({x, y});
            // The background comes to (9, 8, 11) in bytes, and one channel more than 2 away from
            // it is enough to count a pixel as drawn, the wall's included.
            const bool floorA = glm::any(glm::greaterThan(glm::abs(a - background), glm::ivec3(2)));
            if (floorA) ++views.drawnByBoxes;
            // A pixel is skipped only when both pictures show background, so a slab drawn by the
            // grid where the boxes leave a gap is still compared.
            if (!floorA && !glm::any(glm::greaterThan(glm::abs(b - background), glm::ivec3(2)))) continue;
            ++views.compared;
            const glm::ivec3 d = glm::abs(a - b);
            if (std::max(d.x, std::max(d.y, d.z)) > 3) ++views.differing;
        }
    }
    // Without this floor on coverage, the one per cent limit below could be met by a view that
    // hardly shows any slabs.
    ASSERT_GT(views.drawnByBoxes, meshes.size.x * meshes.size.y / 10) << "the floor fills too little of the view";
    // The limit is a whole-number division and strict: with 50000 pixels compared, 499 may differ
    // and 500 fail.
    EXPECT_LT(views.differing, views.compared / 100) << views.differing << " of " << views.compared << " pixels differ";
}
