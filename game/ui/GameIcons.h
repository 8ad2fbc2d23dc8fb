#pragma once
// Puts the game's pictures (GameIcon ids) into the engine's icon registry. Call once at start,
// before the first UiSystem is made; calling again changes nothing.

namespace game {

void RegisterGameIcons();

}  // namespace game
