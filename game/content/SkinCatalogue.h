#pragma once
// The rock skins on sale, in order of rising unlock level; skin 0 is the rock every player starts with.

#include <vector>

#include "game/progression/PlayerSkin.h"

namespace game::content {

std::vector<PlayerSkin> SkinCatalogue();

}  // namespace game::content
