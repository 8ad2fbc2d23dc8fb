#pragma once
// What the enemy health warning says at its two levels: tier 1 introduces the shield goblin, tier 2
// the royal (EnemyHPWarningLevels in EnemyRoster.h).

#include "game/enemies/EnemyIntroduction.h"

namespace game::content {

EnemyHPWarningTier ShieldGoblinWarning();
EnemyHPWarningTier RoyalGoblinWarning();

}  // namespace game::content
