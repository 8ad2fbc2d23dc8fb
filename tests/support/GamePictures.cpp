// Every test binary paints its atlases with the game's pictures, as the game does from its start.

#include "game/ui/GameIcons.h"

namespace {

const bool registered = (game::RegisterGameIcons(), true);

}  // namespace
