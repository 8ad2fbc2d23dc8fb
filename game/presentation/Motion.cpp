/*
 * Eases a value over time and runs frame-by-frame moves, turns and delays as coroutines. Each
 * motion measures progress from its start time instead of adding up frame steps, and calls its
 * completion callback last; if the object goes away first, the routine ends without that call.
 */
#include "game/presentation/Motion.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace game {

float Evaluate(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return t * (2.0f - t);
        case Ease::InCubic: return t * t * t;
    }
    return t;
}

namespace motion {
namespace {

// The same tolerance the routine waits use, so a 0.4 s motion ends on the frame a 0.4 s wait does.
constexpr double Tolerance = 1e-5;

// Returns exactly 1 at the end, which the callers' loops need to stop: with a duration of 0.4, an
// elapsed 0.399995 already counts as finished.
float Progress(double start, float duration) {
    if (duration <= 0.0f) return 1.0f;
    const double elapsed = engine::Time::Now() - start;
    if (elapsed + Tolerance >= static_cast<double>(duration)) return 1.0f;
    return static_cast<float>(elapsed / static_cast<double>(duration));
}

}  // namespace

engine::Routine MoveTo(engine::Ref<engine::SceneObject> object, glm::vec3 to, float duration, Ease ease,
                       std::function<void()> completed) {
    if (!object) co_return;
    const glm::vec3 from = object->GetTransform().Position();
    const double start = engine::Time::Now();
    for (float t = 0.0f; t < 1.0f;) {
        co_await engine::NextFrame();
        if (!object) co_return;
        t = Progress(start, duration);
        object->GetTransform().SetPosition(t >= 1.0f ? to : from + (to - from) * Evaluate(ease, t));
    }
    if (completed) completed();
}

engine::Routine RotateBy(engine::Ref<engine::SceneObject> object, glm::vec3 eulerDegrees, float duration,
                         engine::Space space, Ease ease, std::function<void()> completed) {
    if (!object) co_return;
    const double start = engine::Time::Now();
    float done = 0.0f;
    for (float t = 0.0f; t < 1.0f;) {
        co_await engine::NextFrame();
        if (!object) co_return;
        t = Progress(start, duration);
        const float eased = Evaluate(ease, t);
        // Applies only the share gained since the last frame, so other rotations of the object are
        // kept. A linear 90 degree turn going from 0.25 to 0.5 adds 22.5 degrees.
        object->GetTransform().Rotate(eulerDegrees * (eased - done), space);
        done = eased;
    }
    if (completed) completed();
}

// Tied to no object, so the callback runs even if what it acts on is gone.
engine::Routine After(float duration, std::function<void()> completed) {
    co_await engine::WaitForSeconds(duration);
    if (completed) completed();
}

}  // namespace motion
}  // namespace game
