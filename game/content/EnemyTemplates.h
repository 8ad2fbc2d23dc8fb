#pragma once
// The enemy templates: four goblins and the coin bag, each an object tree with its Enemy configured.
// Their figures are "Figure" placeholders until the presentation gives them meshes and clips.

#include <string>

#include "engine/core/Scene.h"
#include "game/enemies/EnemyPool.h"

namespace game::content {

// An enemy of any values with the standard figure; `damageHide`, when named, is a part of the figure
// that the first hit knocks off.
EnemyTemplate EnemyFigure(std::string name, const EnemyValues& values, const char* damageHide);

EnemyTemplate SoldierGoblin();
EnemyTemplate ShieldGoblin();
EnemyTemplate RoyalGoblin();
EnemyTemplate CoinBag();
EnemyTemplate BruteGoblin();

// The health of each kind of goblin (what a rock's damage must reach to flatten it in one roll).
int GoblinHealth(EnemyType type);

// The floating damage number the roster shows over a hit enemy.
engine::Template DamageText();

}  // namespace game::content
