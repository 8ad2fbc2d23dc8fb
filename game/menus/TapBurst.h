#pragma once
// The small gold burst copied under a finger where a screen answers taps with sparks.

#include "engine/core/Scene.h"

namespace game {

engine::Template TapBurstTemplate();

}  // namespace game
