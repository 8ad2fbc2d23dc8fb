#pragma once
// What the enemy health warning says at its levels: tier 1 introduces the shield goblin, tier 2 the
// royal, tier 3 the brute (EnemyHPWarningLevels in EnemyRoster.h).

#include "game/enemies/EnemyIntroduction.h"

namespace game::content {

EnemyHPWarningTier ShieldGoblinWarning();
EnemyHPWarningTier RoyalGoblinWarning();
EnemyHPWarningTier BruteGoblinWarning();

}  // namespace game::content
