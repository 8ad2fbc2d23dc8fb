#pragma once
// The rock's and the enemies' timed motions as routines: a position or a rotation eased over a time,
// ending exactly at that time with an optional completion. They stand in for the tween library's
// position and rotation tweens; the timings and completions are the ones the game relies on.

#include <functional>

#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace game {

enum class Ease { Linear, InQuad, OutQuad, InCubic };

// The eased progress for a linear progress t in [0, 1].
float Evaluate(Ease ease, float t);

namespace motion {

// Moves the object's world position to `to` over `duration` seconds of game time.
engine::Routine MoveTo(engine::Ref<engine::SceneObject> object, glm::vec3 to, float duration, Ease ease,
                       std::function<void()> completed = {});
// Turns the object by euler degrees (x, y, z) added about the world or its own axes over `duration`.
engine::Routine RotateBy(engine::Ref<engine::SceneObject> object, glm::vec3 eulerDegrees, float duration,
                         engine::Space space, Ease ease = Ease::OutQuad, std::function<void()> completed = {});
// Waits `duration` seconds and then runs `completed` (a shake's length, with its look left to the renderer).
engine::Routine After(float duration, std::function<void()> completed);

}  // namespace motion
}  // namespace game
