#pragma once
// The game's own ads, which the stand-in ad networks show: its rocks and its levels.

#include <string>
#include <vector>

namespace game {

std::vector<std::string> HouseAdLines();

}  // namespace game
