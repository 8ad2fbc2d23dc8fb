#pragma once
// What the splash and the loading screen share: the screen growing in before its load starts, and one
// frame of a load shown on the bar.

#include <functional>

#include "game/menus/ResourceLoad.h"

namespace engine {
class Image;
class SceneObject;
}  // namespace engine

namespace game {

// Shows `screen` and grows it to full size over `seconds` with an in-exponential ease, then runs
// `then`; without a screen, or where no tweens run, `then` runs at once.
void GrowLoadingScreen(engine::SceneObject* screen, float seconds, std::function<void()> then);

// Runs the load's next step and puts its progress on `fill` (may be null); true once the load is done.
bool AdvanceLoad(ResourceLoad& load, engine::Image* fill);

}  // namespace game
