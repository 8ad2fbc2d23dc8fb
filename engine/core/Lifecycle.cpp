/*
 * Moves components through awake, enabled, started and destroyed, with the flags on each component
 * as the only state. A flag is set before its hook runs, so a hook that throws or calls back in
 * here does not run twice. Activate queues Start on the scene, CallStart makes the component
 * eligible for per-frame hooks, and RefreshHookLists passes that on to the scene's lists.
 */
#include "engine/core/Lifecycle.h"

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

namespace engine {

void Lifecycle::LogFailure(const SceneObject* object, const char* hook, const char* message) {
    Log::Errorf("Exception in {}.{}: {}", object ? object->Name() : std::string("<none>"), hook, message);
}

void Lifecycle::Activate(Component& c) {
    SceneObject& object = *c.owner_;
    if (c.destroyed_ || !object.ActiveInHierarchy()) return;
    if (!c.awoken_) {
        if (object.GetScene().IsBuilding()) return;  // the build scope awakes it when it ends
        c.awoken_ = true;
        if (!c.ClaimInstance()) {
            c.inert_ = true;
            c.perFrameHooks_ = 0;
            Guard(&object, "OnDuplicate", [&] { c.OnInertCopy(); });
            return;
        }
        Guard(&object, "Awake", [&] { c.Awake(); });
    }
    // Tested again after Awake, which may itself have disabled, destroyed or hidden the component.
    // `enableCalled_` keeps OnEnable from running twice without an OnDisable between.
    if (c.inert_ || c.destroyed_ || !c.enabled_ || c.enableCalled_ || !object.ActiveInHierarchy()) return;
    c.enableCalled_ = true;
    RefreshHookLists(c);
    Guard(&object, "OnEnable", [&] { c.OnEnable(); });
    if (!c.started_ && !c.startQueued_ && !c.destroyed_) {
        c.startQueued_ = true;
        object.GetScene().QueueStart(c);
    }
}

void Lifecycle::Deactivate(Component& c, bool objectHidden) {
    if (objectHidden) c.StopAllRoutines();
    if (!c.enableCalled_) return;
    c.enableCalled_ = false;
    RefreshHookLists(c);
    Guard(c.owner_, "OnDisable", [&] { c.OnDisable(); });
}

void Lifecycle::ActivateObject(SceneObject& object) {
    // Index loop: a hook may add components to this object.
    for (size_t i = 0; i < object.components_.size(); ++i) Activate(*object.components_[i]);
}

void Lifecycle::DeactivateObject(SceneObject& object) {
    for (size_t i = 0; i < object.components_.size(); ++i) Deactivate(*object.components_[i], true);
}

void Lifecycle::DestroyComponent(Component& c) {
    if (c.destroyed_) return;
    // Set before any hook runs: a nested destroy returns at once, and OnDisable or OnDestroy can
    // neither start a routine nor enable the component again.
    c.destroyed_ = true;
    RefreshHookLists(c);
    Deactivate(c, true);
    if (c.awoken_ && !c.inert_) {
        Guard(c.owner_, "OnDestroy", [&] { c.OnDestroy(); });
        c.ReleaseInstance();
    }
    c.StopAllRoutines();
    c.MarkDestroyed();
}

void Lifecycle::CallStart(Component& c) {
    // Cleared even when Start is skipped, so a component disabled while it waited is queued again
    // by its next Activate.
    c.startQueued_ = false;
    if (c.started_ || c.destroyed_ || !c.enableCalled_) return;
    c.started_ = true;
    RefreshHookLists(c);
    Guard(c.owner_, "Start", [&] { c.Start(); });
}

void Lifecycle::RefreshHookLists(Component& c) {
    // A component is listed only between Start and its disabling or destruction. With all three
    // hooks the mask is 7; before Start it is 0.
    const uint8_t wanted = c.started_ && c.enableCalled_ && !c.destroyed_ ? c.perFrameHooks_ : 0;
    if (wanted != c.listedHooks_) c.owner_->GetScene().ListHooks(c, wanted);
}

void Lifecycle::CallUpdate(Component& c) {
    if (!((c.perFrameHooks_ & Component::kUpdateHook) && c.started_ && c.enableCalled_ && !c.destroyed_)) return;
    Guard(c.owner_, "Update", [&] { c.Update(); });
    // The base Update clears its own bit, so a mask of 7 becomes 6 after the first call and the
    // component leaves the Update list.
    if (!(c.perFrameHooks_ & Component::kUpdateHook)) RefreshHookLists(c);  // it had no such work
}

void Lifecycle::CallLateUpdate(Component& c) {
    if (!((c.perFrameHooks_ & Component::kLateUpdateHook) && c.started_ && c.enableCalled_ && !c.destroyed_)) return;
    Guard(c.owner_, "LateUpdate", [&] { c.LateUpdate(); });
    if (!(c.perFrameHooks_ & Component::kLateUpdateHook)) RefreshHookLists(c);  // it had no such work
}

void Lifecycle::CallFixedUpdate(Component& c) {
    if (!((c.perFrameHooks_ & Component::kFixedUpdateHook) && c.started_ && c.enableCalled_ && !c.destroyed_)) return;
    Guard(c.owner_, "FixedUpdate", [&] { c.FixedUpdate(); });
    if (!(c.perFrameHooks_ & Component::kFixedUpdateHook)) RefreshHookLists(c);  // it had no such work
}

}  // namespace engine
