#pragma once
// The game's look: warm cream cards, chunky lipped buttons, bold outlined labels. Installed as the
// engine's default style at start, so every builder and the engine's own windows draw in it.

#include "engine/ui/UiFactory.h"

namespace game {

const engine::UiStyle& GameUiStyle();
// Call once at start, before any scene is built.
void InstallGameStyle();

}  // namespace game
