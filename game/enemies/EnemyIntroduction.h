#pragma once
// How the enemy health warning introduces one tougher enemy: its picture and name and what the two
// speakers say about it. Scene data of the warning's tiers.

#include <string>

#include "engine/ui/Icon.h"
#include "game/core/GameIcon.h"

namespace game {

struct EnemyHPWarningTier {
    engine::Icon enemy = game::GameIcon::Goblin;  // the picture shown in the window's photo slot
    std::string enemyName;                      // the caption under the picture
    std::string goblinText;                     // rich text, typed letter by letter
    std::string golemText;
    int hits = 2;  // hits a plain rock needs, shown as marks in the goblin's row
};

}  // namespace game
