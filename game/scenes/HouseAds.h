#pragma once
// The game's own ads, which the stand-in ad networks show: its rocks and its levels.

#include <string>
#include <vector>

namespace game {

// Lines for a player at `playerLevel`: the rocks still ahead of them (the nearest first), never one
// they have already reached, and the game's standing invitations.
std::vector<std::string> HouseAdLines(int playerLevel);

}  // namespace game
