#include "game/content/EnemyWarnings.h"

namespace game::content {

// Short enough to read while it types (4 s and 2.5 s); the goblin boasts, the golem gives the tip.
// The hit counts are those of the plain rock (EnemyTemplates.cpp: health 2 and 3, damage 1).
EnemyHPWarningTier ShieldGoblinWarning() {
    return {engine::Icon::ShieldGoblin, "Shield goblin", "Ha! My cousins found <b>shields</b>. One roll won't flatten them now!",
            "A <color=#2F7FC8><b>shield goblin</b></color> takes <b>two hits</b>. Bump it, then roll into it again!", 2};
}

EnemyHPWarningTier RoyalGoblinWarning() {
    return {engine::Icon::RoyalGoblin, "Royal goblin", "Bow down, rock! The <b>royal goblins</b> have come, crowns and all!",
            "A <color=#C98A0B><b>royal</b></color> takes <b>three hits</b>. A stronger rock from the shop makes it quicker!", 3};
}

}  // namespace game::content
