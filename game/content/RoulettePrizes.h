#pragma once
// The daily roulette's prizes in slice order, with their colours and chances, and the price of a
// further spin: both in step with what a level pays at the player's level.

#include <vector>

#include "game/progression/RouletteReward.h"

namespace game::content {

// About what one level pays a player of this level (its goblins, sacks and star bonus), rounded to 5.
int LevelCoinsAt(int playerLevel);
// The wheel as it stands for a player of this level.
std::vector<RouletteReward> RoulettePrizes(int playerLevel);
// What a spin after the day's free one costs a player of this level.
int BoughtSpinPrice(int playerLevel);

}  // namespace game::content
