#include "game/content/LevelTemplates.h"

#include <cmath>
#include <memory>

#include "engine/core/SceneObject.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Meshes.h"
#include "engine/render/ParticleSystem.h"
#include "game/presentation/MeshKit.h"
#include "game/presentation/PaintableLevelBlock.h"
#include "game/presentation/TorchFlicker.h"

namespace game::content {

namespace {

using engine::Meshes;

constexpr float kFloorDepth = 0.4f;  // slabs reach this far behind the floor plane (+z)
constexpr float kWallHeight = 0.9f;  // walls rise this far towards the camera (-z)
constexpr float kGap = 0.05f;        // grout between stones

PlacedShape Slab(float x, float y, float w, float h, float sink = 0.0f) {
    return {Meshes::BevelledCube(), {x, y, kFloorDepth * 0.5f + sink}, {w, h, kFloorDepth}};
}

// The stones of a tile, each its own slab up close; from afar, where a stone is a few pixels, one slab
// stands in for them all, a little smaller, so the gaps between tiles still draw the grid. Its sides
// stay: lit by the torches, they give the far floor its warmth and rows.
std::vector<PlacedShape> Stones(std::vector<PlacedShape> stones) {
    for (PlacedShape& stone : stones) stone.coarsestLevel = 1;
    PlacedShape whole = Slab(0.0f, 0.0f, 1.0f - 2.0f * kGap, 1.0f - 2.0f * kGap, 0.01f);
    whole.finestLevel = 2;
    stones.push_back(whole);
    return stones;
}

const std::vector<std::shared_ptr<const engine::Mesh>>& FloorMeshes() {
    static const std::vector<std::shared_ptr<const engine::Mesh>> meshes = [] {
        const float full = 1.0f - kGap;
        const float half = 0.5f - kGap;
        std::vector<std::shared_ptr<const engine::Mesh>> m;
        m.push_back(MeshKit::Combine("Floor Slab", Stones({Slab(0.0f, 0.0f, full, full)})));
        m.push_back(MeshKit::Combine("Floor Flagstones",
                                     Stones({Slab(-0.25f, 0.25f, half, half), Slab(0.25f, 0.25f, half, half, 0.02f),
                                             Slab(-0.25f, -0.25f, half, half, 0.015f), Slab(0.25f, -0.25f, half, half)})));
        m.push_back(
            MeshKit::Combine("Floor Bricks", Stones({Slab(0.0f, 0.25f, full, half, 0.01f), Slab(-0.3f, -0.25f, 0.4f - kGap, half),
                                                     Slab(0.2f, -0.25f, 0.6f - kGap, half, 0.02f)})));
        return m;
    }();
    return meshes;
}

const std::shared_ptr<const engine::Mesh>& WallMesh() {
    static const auto mesh = [] {
        // A block with a raised, bevelled cap: the cap takes the light from the upper left and the
        // lower step its shadow, so walls read as walls even in a flat colour.
        // Below the floor a block shows only the outer face of the frame's bottom row, seen steeply,
        // so it reaches a little less deep than the slabs: its bounding sphere then stays under the
        // size at which a crowded level's blocks, a cell of ten pixels, draw at their coarsest.
        constexpr float kFooting = 0.3f;
        const float total = kWallHeight + kFooting;
        return MeshKit::Combine("Wall Block",
                                {
                                    {Meshes::BevelledCube(), {0.0f, 0.0f, kFooting - total * 0.5f}, {1.0f, 1.0f, total}, {}, 1},
                                    {Meshes::BevelledCube()->Lod(1), {0.0f, 0.0f, kFooting - total * 0.5f}, {1.0f, 1.0f, total}, {}, 2, 2},
                                    {Meshes::BevelledCube(), {0.0f, 0.0f, -kWallHeight - 0.02f}, {0.82f, 0.82f, 0.16f}},
                                });
    }();
    return mesh;
}

// Patterned paint: three dark stripes along the tile's diagonal, just in front of its top face. A
// pattern reads without colour, and dark on light paint keeps the brightness difference too.
const std::shared_ptr<const engine::Mesh>& PaintMarkMesh() {
    static const auto mesh = [] {
        constexpr float kHalfDiagonal = 0.40f * 1.41421356f;  // inside the tile's bevel
        constexpr float kSpacing = 0.27f;
        std::vector<PlacedShape> stripes;
        for (const float offset : {-kSpacing, 0.0f, kSpacing}) {
            const float length = 2.0f * (kHalfDiagonal - std::abs(offset)) - 0.06f;
            // Perpendicular to the stripes' direction (1, 1) / sqrt 2.
            const glm::vec2 at = glm::vec2(-0.70710678f, 0.70710678f) * offset;
            stripes.push_back({Meshes::BevelledCube(), {at.x, at.y, -0.012f}, {length, 0.11f, 0.03f}, {0.0f, 0.0f, 45.0f}});
        }
        return MeshKit::Combine("Paint Mark", stripes);
    }();
    return mesh;
}

const std::shared_ptr<engine::Material>& PaintMarkMaterial() {
    static const auto material = engine::Material::Create("Paint Mark", {0.10f, 0.07f, 0.05f, 1.0f});
    return material;
}

}  // namespace

std::vector<engine::Template> FloorTiles() {
    std::vector<engine::Template> tiles;
    for (const auto& mesh : FloorMeshes()) {
        tiles.push_back([mesh](engine::Scene& scene) {
            engine::SceneObject* tile = scene.CreateObject("Floor");
            auto* renderer = tile->AddComponent<engine::MeshRenderer>(mesh, nullptr);
            auto* paintable = tile->AddComponent<PaintableLevelBlock>();
            paintable->_cubeRenderer = renderer;
            paintable->PaintMarkMesh = PaintMarkMesh();
            paintable->PaintMarkMaterial = PaintMarkMaterial();
            return tile;
        });
    }
    return tiles;
}

engine::Template WallBlock() {
    return [](engine::Scene& scene) {
        engine::SceneObject* wall = scene.CreateObject("Wall");
        wall->SetTag("LevelBlock");
        wall->AddComponent<engine::MeshRenderer>(WallMesh(), nullptr);
        return wall;
    };
}

engine::Template WallTorch() {
    // Iron bracket and wooden stick are one mesh of two colours, so one call.
    static const auto handleLook = engine::Material::Create("Torch Handle");
    constexpr glm::vec3 iron{0.16f, 0.15f, 0.15f};
    constexpr glm::vec3 wood{0.42f, 0.26f, 0.14f};
    static const auto flame = [] {
        auto m = engine::Material::Create("Torch Flame", {1.0f, 0.62f, 0.22f, 1.0f});
        m->SetUnlit(true);
        return m;
    }();
    static const auto handle = MeshKit::Combine(
        "Torch Handle",
        {
            {Meshes::BevelledCube(), {-0.47f, 0.0f, -0.55f}, {0.08f, 0.22f, 0.3f}, {}, 2, 0, iron},  // bracket
            {Meshes::BevelledCube(), {-0.38f, 0.0f, -0.55f}, {0.18f, 0.07f, 0.07f}, {}, 2, 0, iron},
            {Meshes::Cylinder(), {-0.28f, 0.0f, -0.6f}, {0.09f, 0.34f, 0.09f}, {0.0f, 0.0f, -60.0f}, 2, 0, wood},  // stick
        });
    static const auto fire =
        MeshKit::Combine("Torch Fire", {
                                           {Meshes::Cone(), {-0.15f, 0.06f, -0.62f}, {0.16f, 0.26f, 0.16f}, {0.0f, 0.0f, -40.0f}},
                                       });
    return [](engine::Scene& scene) {
        engine::SceneObject* torch = scene.CreateObject("Torch");
        torch->SetTag("LevelBlock");
        auto part = [&](const char* name, const std::shared_ptr<const engine::Mesh>& mesh,
                        const std::shared_ptr<engine::Material>& material) {
            engine::SceneObject* object = scene.CreateObject(name, &torch->GetTransform());
            object->AddComponent<engine::MeshRenderer>(mesh, material);
            return object;
        };
        part("Handle", handle, handleLook);
        part("Fire", fire, flame);

        engine::SceneObject* light = scene.CreateObject("Torchlight", &torch->GetTransform());
        light->GetTransform().SetLocalPosition({-0.1f, 0.1f, -1.1f});
        auto* glow = light->AddComponent<engine::Light>(engine::LightType::Point, glm::vec3(1.0f, 0.6f, 0.28f), 2.6f, 5.0f);

        engine::ParticleSettings flames;
        flames.looping = true;
        flames.rateOverTime = 22.0f;
        flames.startLifetime = {0.25f, 0.45f};
        flames.startSpeed = {0.6f, 1.1f};
        flames.startSize = {0.12f, 0.2f};
        flames.startColor = {1.0f, 0.55f, 0.18f, 0.9f};
        flames.endColorFactor = {1.0f, 0.35f, 0.15f, 0.0f};
        flames.endSizeFactor = 0.3f;
        flames.shapeRotation = {0.0f, 0.0f, 0.0f};
        flames.coneAngle = 18.0f;
        flames.radius = 0.05f;
        flames.additive = true;
        flames.maxParticles = 24;
        engine::SceneObject* sparks = scene.CreateObject("Flames", &torch->GetTransform());
        sparks->GetTransform().SetLocalPosition({-0.12f, 0.1f, -0.7f});
        // Emission leaves along +z; turned half round it rises towards the camera, out of the wall.
        sparks->GetTransform().SetLocalEulerAngles({180.0f, 0.0f, 0.0f});
        sparks->AddComponent<engine::ParticleSystem>(flames);

        auto* flicker = torch->AddComponent<TorchFlicker>();
        flicker->_torchlight = glow;
        return torch;
    };
}

}  // namespace game::content
