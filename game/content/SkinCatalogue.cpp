#include "game/content/SkinCatalogue.h"

#include "game/content/RockFigures.h"

namespace game::content {
namespace {

PlayerSkin Skin(const RockLook& look, int damage, int price, int unlockLevel, const char* sprite) {
    return PlayerSkin(RockFigure(look), damage, price, unlockLevel, sprite);
}

const glm::vec3 kNoGlow{0.0f};

}  // namespace

// Prices follow the damage class the shop sells by (1: 100, 2: 500, 3: 1000 coins); skin 0 is owned
// from the start and never sold. Unlock levels are player levels, at most four apart up to level 40
// (around the 300th level played), so there is always a next rock in sight:
// - cheap damage-1 rocks at player levels 2 to 4 (levels 3 to 8 played) give the first coins a use;
// - the first damage-2 rock at player level 6, reached around the sixteenth level, when 500 coins are
//   in reach too; the shield goblins (two hits for a damage-1 rock) arrive at level 8, so the player
//   meets them with the weak rock for a while first;
// - the first damage-3 rock at player level 12 (around level 49), after royals (two hits for damage 2)
//   have become common;
// - later rocks are mostly of the top class: by then coins pile up, and a new look is what is left to
//   play for.
// Every rock differs in colour and in surface, so each is told apart at a glance, in play and in the
// shop; the strong ones leave sparks instead of dust.
std::vector<PlayerSkin> SkinCatalogue() {
    return {
        Skin({"PebbleRock", {0.60f, 0.58f, 0.55f, 1.0f}, kNoGlow, RockSurface::Lumps, {}, {}, 11u,
              {{0.60f, 0.55f, 0.48f, 0.6f}, false}},
             1, 0, 1, "skin_pebble"),
        Skin({"SandstoneRock", {0.86f, 0.68f, 0.44f, 1.0f}, kNoGlow, RockSurface::Strata, {0.62f, 0.38f, 0.2f, 1.0f}, {}, 23u,
              {{0.85f, 0.70f, 0.45f, 0.6f}, false}},
             1, 100, 2, "skin_sandstone"),
        Skin({"MossRock", {0.48f, 0.47f, 0.44f, 1.0f}, kNoGlow, RockSurface::Moss, {0.36f, 0.62f, 0.22f, 1.0f}, {0.0f, 0.03f, 0.0f}, 37u,
              {{0.45f, 0.70f, 0.30f, 0.6f}, false}},
             1, 100, 3, "skin_moss"),
        Skin({"FrostRock", {0.70f, 0.86f, 0.98f, 1.0f}, {0.05f, 0.09f, 0.14f}, RockSurface::Facets, {}, {}, 43u,
              {{0.80f, 0.92f, 1.0f, 0.8f}, true}},
             1, 100, 4, "skin_frost"),
        Skin({"IronRock", {0.34f, 0.35f, 0.40f, 1.0f}, kNoGlow, RockSurface::Studs, {0.80f, 0.74f, 0.62f, 1.0f}, {0.04f, 0.03f, 0.0f}, 41u,
              {{1.0f, 0.62f, 0.22f, 0.9f}, true}},
             2, 500, 6, "skin_iron"),
        Skin({"JadeRock", {0.10f, 0.36f, 0.24f, 1.0f}, kNoGlow, RockSurface::Veins, {0.55f, 0.95f, 0.70f, 1.0f}, {0.10f, 0.30f, 0.16f}, 59u,
              {{0.50f, 1.0f, 0.65f, 0.8f}, true}},
             2, 500, 8, "skin_jade"),
        Skin({"CobaltRock", {0.22f, 0.30f, 0.62f, 1.0f}, kNoGlow, RockSurface::Crystals, {0.35f, 0.62f, 1.0f, 1.0f}, {0.05f, 0.14f, 0.4f}, 53u,
              {{0.40f, 0.65f, 1.0f, 0.9f}, true}},
             2, 500, 10, "skin_cobalt"),
        Skin({"MagmaRock", {0.16f, 0.10f, 0.09f, 1.0f}, kNoGlow, RockSurface::Veins, {1.0f, 0.45f, 0.10f, 1.0f}, {0.9f, 0.32f, 0.04f}, 67u,
              {{1.0f, 0.45f, 0.10f, 1.0f}, true}},
             3, 1000, 12, "skin_magma"),
        Skin({"AmberRock", {0.95f, 0.58f, 0.12f, 1.0f}, {0.35f, 0.16f, 0.0f}, RockSurface::Glow, {0.35f, 0.18f, 0.05f, 1.0f}, {}, 73u,
              {{1.0f, 0.75f, 0.30f, 0.8f}, true}},
             2, 500, 14, "skin_amber"),
        Skin({"AmethystRock", {0.40f, 0.30f, 0.46f, 1.0f}, kNoGlow, RockSurface::Crystals, {0.72f, 0.42f, 0.98f, 1.0f}, {0.22f, 0.08f, 0.36f}, 71u,
              {{0.80f, 0.50f, 1.0f, 0.9f}, true}},
             3, 1000, 16, "skin_amethyst"),
        Skin({"DragonRock", {0.18f, 0.40f, 0.20f, 1.0f}, kNoGlow, RockSurface::Scales, {0.62f, 0.78f, 0.22f, 1.0f}, {0.04f, 0.08f, 0.0f}, 79u,
              {{1.0f, 0.55f, 0.15f, 1.0f}, true}},
             3, 1000, 19, "skin_dragon"),
        Skin({"ObsidianRock", {0.07f, 0.06f, 0.10f, 1.0f}, {0.05f, 0.0f, 0.10f}, RockSurface::Facets, {}, {}, 83u,
              {{0.55f, 0.30f, 0.85f, 0.9f}, true}},
             3, 1000, 22, "skin_obsidian"),
        Skin({"GoldRock", {0.95f, 0.74f, 0.22f, 1.0f}, {0.12f, 0.08f, 0.0f}, RockSurface::Studs, {0.85f, 0.10f, 0.18f, 1.0f}, {0.3f, 0.0f, 0.04f}, 89u,
              {{1.0f, 0.85f, 0.30f, 1.0f}, true}},
             3, 1000, 26, "skin_gold"),
        Skin({"StarRock", {0.08f, 0.10f, 0.26f, 1.0f}, {0.02f, 0.02f, 0.08f}, RockSurface::Stars, {1.0f, 0.95f, 0.75f, 1.0f}, {0.9f, 0.85f, 0.6f}, 97u,
              {{0.95f, 0.92f, 0.70f, 1.0f}, true}},
             3, 1000, 30, "skin_star"),
        Skin({"SunRock", {1.0f, 0.86f, 0.36f, 1.0f}, {0.7f, 0.42f, 0.05f}, RockSurface::Glow, {1.0f, 0.55f, 0.1f, 1.0f}, {0.6f, 0.25f, 0.0f}, 101u,
              {{1.0f, 0.80f, 0.25f, 1.0f}, true}},
             3, 1000, 35, "skin_sun"),
        Skin({"PrismRock", {0.86f, 0.92f, 0.96f, 1.0f}, {0.1f, 0.12f, 0.14f}, RockSurface::Crystals, {0.98f, 0.55f, 0.85f, 1.0f}, {0.35f, 0.2f, 0.35f}, 107u,
              {{0.95f, 0.70f, 1.0f, 1.0f}, true}},
             3, 1000, 40, "skin_prism"),
    };
}

}  // namespace game::content
