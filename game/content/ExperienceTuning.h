#pragma once
// The experience a finished level grants.

#include "game/progression/ExperienceValues.h"

namespace game::content {

// A tile is worth 1, so a level's XP is mostly its size: a 30-cell level lifts a new player from level 1
// to 2 at once (30 needed), and later levels (thresholds 120 at 5, 300 at 10) take two to five levels
// each. Enemies add a little by toughness, a coin bag a little more than a soldier, and every nugget
// adds a tenth, so three stars are worth 30 % more.
constexpr ExperienceValues PlayerExperienceValues{
    .coinBagXP = 3,
    .soldierXP = 2,
    .shieldXP = 4,
    .royalXP = 6,
    .bruteXP = 10,
    .tileXP = 1.0f,
    .extraXPFactorPerNugget = 0.1f,
};

}  // namespace game::content
