#pragma once
// The particle bursts of the level: each template plays once and removes itself.

#include "engine/core/Scene.h"
#include "engine/render/ParticleSystem.h"

namespace game::content {

engine::Template RockCrashBurst();   // dust ring where the rock lands
engine::Template SmallSplatBurst();  // a hit goblin's spatter
engine::Template SplatBurst();       // a flattened goblin's spatter
engine::Template ExplodeBurst();     // the puff of a killed enemy or an emptied coin bag
engine::Template CoinBurst();        // the sparkle where a dropped coin vanishes
// The rock's trail: off until a roll switches it on.
engine::ParticleSettings RockTrail();

}  // namespace game::content
