#pragma once
// The daily roulette's prizes in slice order, with their colours and chances.

#include <vector>

#include "game/progression/RouletteReward.h"

namespace game::content {

std::vector<RouletteReward> RoulettePrizes();

}  // namespace game::content
