#pragma once
// The level's enemy pools and the roster object built from them.

#include <array>

#include "engine/core/Scene.h"
#include "game/enemies/EnemyManager.h"

namespace game::content {

// Level numbers at which the tougher goblins first appear.
constexpr int ShieldGoblinLevel = 8;
constexpr int RoyalGoblinLevel = 15;
constexpr int VeteranPoolLevel = 30;
constexpr int BruteGoblinLevel = 120;
constexpr int WarbandPoolLevel = 250;

// The levels that open the enemy health warning, one per tier: tier 1 introduces the shield goblin,
// tier 2 the royal, tier 3 the brute, each on the level where it first turns up.
constexpr std::array<int, 3> EnemyHPWarningLevels{ShieldGoblinLevel, RoyalGoblinLevel, BruteGoblinLevel};

// The scene's parts a roster works with; each may be left out (the balance tool has none of them).
struct EnemyRosterWiring {
    IEnemyGrid* grid = nullptr;        // none: no wandering
    IEnemyMotion* motion = nullptr;    // none: no tweens
    Wallet* wallet = nullptr;          // none: nothing paid
    engine::Optional<SkinManager> skins;       // none: the default rock's damage
    engine::Optional<GameAudioManager> audio;  // none: silence
};

// An "EnemyManager" object with one child per pool, an "EnemyHolder" for the spawned enemies and the
// damage text template, wired to the parts of the scene that owns them.
EnemyManager* BuildEnemyRoster(engine::Scene& scene, const EnemyRosterWiring& wiring = {});

}  // namespace game::content
