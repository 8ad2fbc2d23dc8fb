#pragma once
// The menu's round buttons give under the finger: a short squash that wobbles back.

namespace engine {
class SceneObject;
}

namespace game {

// A press that lands while the last one still wobbles starts from the resting size. Null does nothing.
void FloatingButtonPressAnimation(engine::SceneObject* button);

}  // namespace game
