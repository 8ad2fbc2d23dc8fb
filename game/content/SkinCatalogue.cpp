#include "game/content/SkinCatalogue.h"

#include <string>

#include "engine/core/SceneObject.h"

namespace game::content {

namespace {

// The rock's figure is a "Figure" placeholder until the presentation gives each skin its mesh.
engine::Template Rock(std::string name) {
    return [name](engine::Scene& scene) {
        engine::SceneObject* root = scene.CreateObject(name);
        root->SetTag("Player");
        scene.CreateObject("Figure", &root->GetTransform());
        return root;
    };
}

}  // namespace

// Prices follow the damage class the shop sells by (1: 100, 2: 500, 3: 1000 coins); skin 0 is owned
// from the start and never sold. Unlock levels are player levels:
// - two cheap damage-1 skins early (levels 2 and 4) give the first coins something to buy;
// - damage 2 unlocks at level 6, around the tenth level played, shortly after the shield goblins
//   (two hits for a damage-1 rock) arrive, but 500 coins take until about the twelfth, so the player
//   meets them with the weak rock for a while first;
// - damage 3 unlocks at 12, about when royals (two hits for damage 2) have become common;
// - one more skin of each strong class later keeps a goal in view.
std::vector<PlayerSkin> SkinCatalogue() {
    return {
        PlayerSkin(Rock("PebbleRock"), 1, 0, 1, "skin_pebble"),
        PlayerSkin(Rock("SandstoneRock"), 1, 100, 2, "skin_sandstone"),
        PlayerSkin(Rock("MossRock"), 1, 100, 4, "skin_moss"),
        PlayerSkin(Rock("IronRock"), 2, 500, 6, "skin_iron"),
        PlayerSkin(Rock("CobaltRock"), 2, 500, 9, "skin_cobalt"),
        PlayerSkin(Rock("MagmaRock"), 3, 1000, 12, "skin_magma"),
        PlayerSkin(Rock("CrystalRock"), 3, 1000, 16, "skin_crystal"),
    };
}

}  // namespace game::content
