/*
 * Waits out the configured seconds, then has the scene destroy this component's object.
 */
#include "game/content/TimedRemoval.h"

#include "engine/core/Scene.h"

namespace game {

engine::Routine TimedRemoval::RemoveLater() {
    co_await engine::WaitForSeconds(seconds_);
    GetScene().Destroy(&GetSceneObject());
}

}  // namespace game
