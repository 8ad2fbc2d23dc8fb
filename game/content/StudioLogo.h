#pragma once
// Our studio's logo, Pebble Forge, as six pictures drawn from interface shapes: a river pebble that
// cracks open hop by hop, its cracks glowing with forge heat, until its halves part around a golden
// star and the studio's name. Picture 0 is the whole pebble; 5 is the finished logo.

#include <vector>

#include "game/ui/Widget.h"

namespace game::content {

inline constexpr int StudioLogoPictures = 6;

// The pictures as hidden widgets named "LogoPicture<i>", each 900 x 900, in order.
std::vector<ui::Widget> StudioLogo();

}  // namespace game::content
