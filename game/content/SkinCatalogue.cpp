#include "game/content/SkinCatalogue.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Meshes.h"
#include "engine/render/ParticleSystem.h"
#include "game/content/Effects.h"

namespace game::content {

namespace {

constexpr float kRockSize = 0.78f;

struct RockLook {
    glm::vec4 color;
    glm::vec3 glow;   // magma and crystal shine on their own
    uint32_t seed;    // each skin has its own lumps
};

// The rock of one skin: the trail on the root, the lumpy body that rolls on a child.
engine::Template Rock(std::string name, RockLook look) {
    auto material = engine::Material::Create(name, look.color);
    material->SetColor(engine::Material::kEmissionColor, glm::vec4(look.glow, 1.0f));
    auto mesh = engine::Meshes::BuildIcosphere(2, 0.16f, look.seed);
    return [name, material, mesh](engine::Scene& scene) {
        engine::SceneObject* root = scene.CreateObject(name);
        root->SetTag("Player");
        auto* trail = root->AddComponent<engine::ParticleSystem>(RockTrail());
        trail->SetEmissionEnabled(false);
        engine::SceneObject* body = scene.CreateObject("RockBody", &root->GetTransform());
        body->GetTransform().SetLocalScale(glm::vec3(kRockSize));
        body->AddComponent<engine::MeshRenderer>(mesh, material);
        body->AddComponent<engine::RigidBody>();
        return root;
    };
}

}  // namespace

// Prices follow the damage class the shop sells by (1: 100, 2: 500, 3: 1000 coins); skin 0 is owned
// from the start and never sold. Unlock levels are player levels:
// - two cheap damage-1 skins early (levels 2 and 4) give the first coins something to buy;
// - damage 2 unlocks at player level 6, reached around the fifteenth level played, when 500 coins
//   are in reach too; the shield goblins (two hits for a damage-1 rock) arrive at level 8, so the
//   player meets them with the weak rock for a while first;
// - damage 3 unlocks at player level 12 (around level 49), well after royals (two hits for
//   damage 2) have become common, which keeps a goal in view through the middle of the game;
// - one more skin of each strong class later keeps a goal in view.
std::vector<PlayerSkin> SkinCatalogue() {
    return {
        PlayerSkin(Rock("PebbleRock", {{0.60f, 0.58f, 0.55f, 1.0f}, {0.0f, 0.0f, 0.0f}, 11u}), 1, 0, 1, "skin_pebble"),
        PlayerSkin(Rock("SandstoneRock", {{0.80f, 0.66f, 0.45f, 1.0f}, {0.0f, 0.0f, 0.0f}, 23u}), 1, 100, 2, "skin_sandstone"),
        PlayerSkin(Rock("MossRock", {{0.45f, 0.58f, 0.36f, 1.0f}, {0.0f, 0.02f, 0.0f}, 37u}), 1, 100, 4, "skin_moss"),
        PlayerSkin(Rock("IronRock", {{0.40f, 0.40f, 0.44f, 1.0f}, {0.02f, 0.02f, 0.03f}, 41u}), 2, 500, 6, "skin_iron"),
        PlayerSkin(Rock("CobaltRock", {{0.25f, 0.40f, 0.78f, 1.0f}, {0.0f, 0.02f, 0.08f}, 53u}), 2, 500, 9, "skin_cobalt"),
        PlayerSkin(Rock("MagmaRock", {{0.35f, 0.12f, 0.08f, 1.0f}, {0.45f, 0.12f, 0.02f}, 67u}), 3, 1000, 12, "skin_magma"),
        PlayerSkin(Rock("CrystalRock", {{0.72f, 0.68f, 0.95f, 1.0f}, {0.10f, 0.08f, 0.22f}, 71u}), 3, 1000, 16, "skin_crystal"),
    };
}

}  // namespace game::content
