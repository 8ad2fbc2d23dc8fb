#pragma once
// The engine's own pictures: the ones its widgets, windows and settings use.

#include <vector>

#include "engine/ui/IconRegistry.h"

namespace engine {

// Indexed by Icon, None to FirstAppIcon (exclusive).
std::vector<IconEntry> StandardIcons();

}  // namespace engine
