#pragma once
// The player's rocks: a lumpy body with a surface of its own (bands, moss, facets, studs, veins,
// crystals, glow, stars, scales, coral, spines, rings, runes, pearls, spots, meridians, horns, gems) that rolls on a child of the root, and a trail of dust or sparks on
// the root. Everything is baked from the engine's procedural shapes.

#include <cstdint>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/Scene.h"

namespace game::content {

enum class RockSurface {
    Lumps,
    Strata,
    Moss,
    Facets,
    Studs,
    Veins,
    Crystals,
    Glow,
    Stars,
    Scales,
    Branches,   // stubby coral twigs
    Spikes,     // many thin spines
    Ring,       // a tilted band of small blocks round the middle, like a little planet
    Runes,      // flat tablets in two rows round the rock
    Pearls,     // round beads half sunk into the stone
    Spots,      // a few large flat patches
    Meridians,  // bands from pole to pole
    Horns,      // two great curved horns
    Gems,       // cut stones set into the surface
};

struct RockTrailLook {
    glm::vec4 color{0.60f, 0.55f, 0.48f, 0.6f};
    bool sparks = false;  // small bright sparks that add light, instead of dust
};

struct RockLook {
    std::string name;          // the rock object's name
    glm::vec4 body;            // the body's colour
    glm::vec3 bodyGlow{0.0f};  // light of its own
    RockSurface surface = RockSurface::Lumps;
    glm::vec4 detail{1.0f};  // the surface pieces' colour
    glm::vec3 detailGlow{0.0f};
    uint32_t seed = 1;  // its own lumps and placement of the pieces
    RockTrailLook trail;
};

// The rock's template: root "<name>" tagged "Player" with the trail, child "RockBody" with the body
// and, under it, "RockSurface" with the surface pieces.
engine::Template RockFigure(const RockLook& look);

}  // namespace game::content
