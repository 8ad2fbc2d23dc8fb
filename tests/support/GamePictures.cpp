// Every test binary draws in the game's look, with its pictures, as the game does from its start.

#include "game/ui/GameIcons.h"
#include "game/ui/GameStyle.h"

namespace {

const bool installed = (game::RegisterGameIcons(), game::InstallGameStyle(), true);

}  // namespace
