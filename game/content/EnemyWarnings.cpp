#include "game/content/EnemyWarnings.h"

#include "engine/i18n/Translations.h"
#include "game/core/GameIcon.h"

namespace game::content {

// Short enough to read while it types (4 s and 2.5 s); the goblin boasts, the golem gives the tip.
// The hit counts are those of the plain rock (EnemyTemplates.cpp: health 2, 3 and 5, damage 1).
EnemyHPWarningTier ShieldGoblinWarning() {
    return {game::GameIcon::ShieldGoblin, engine::TrMark("Shield goblin"),
            engine::TrMark("Ha! My cousins found <b>shields</b>. One roll won't flatten them now!"),
            engine::TrMark("A <color=#2F7FC8><b>shield goblin</b></color> takes <b>two hits</b>. Bump it, then roll into it again!"), 2};
}

// Five hits from the plain rock (health 5); the golem says what counts by then, that even the
// strongest rock needs two.
EnemyHPWarningTier BruteGoblinWarning() {
    return {game::GameIcon::BruteGoblin, engine::TrMark("Brute"),
            engine::TrMark("Hrr! Meet the <b>brutes</b>. Iron plate, thick heads: your little rock just bounces!"),
            engine::TrMark("A <color=#4B5563><b>brute</b></color> takes <b>two hits</b> even from the strongest rock. Hit it, then hit it again!"), 5};
}

EnemyHPWarningTier RoyalGoblinWarning() {
    return {game::GameIcon::RoyalGoblin, engine::TrMark("Royal goblin"),
            engine::TrMark("Bow down, rock! The <b>royal goblins</b> have come, crowns and all!"),
            engine::TrMark("A <color=#C98A0B><b>royal</b></color> takes <b>three hits</b>. A stronger rock from the shop makes it quicker!"), 3};
}

}  // namespace game::content

