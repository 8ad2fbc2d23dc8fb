#pragma once
// The one place that calls component hooks. Each call is guarded: a hook that throws is logged with the
// object's name and the engine goes on with the next component.

#include <exception>

namespace engine {

class Component;
class SceneObject;

class Lifecycle {
public:
    // Awake (first time) and OnEnable, when the component is active and enabled.
    static void Activate(Component& component);
    // OnDisable if OnEnable ran; stops the owner's routines when `objectHidden`.
    static void Deactivate(Component& component, bool objectHidden);
    static void ActivateObject(SceneObject& object);
    static void DeactivateObject(SceneObject& object);
    // OnDisable, OnDestroy, then marks the component dead; memory is freed at the end of the frame.
    static void DestroyComponent(Component& component);

    static void CallStart(Component& component);
    // Keeps the scene's hook lists in step with the component's flags; called after every change.
    static void RefreshHookLists(Component& component);
    static void CallUpdate(Component& component);
    static void CallLateUpdate(Component& component);
    static void CallFixedUpdate(Component& component);

    // Runs fn, logging any exception with `what` (object and hook names).
    template <class Fn>
    static void Guard(const SceneObject* object, const char* hook, Fn&& fn);

private:
    static void LogFailure(const SceneObject* object, const char* hook, const char* message);
};

template <class Fn>
void Lifecycle::Guard(const SceneObject* object, const char* hook, Fn&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        LogFailure(object, hook, e.what());
    } catch (...) {
        LogFailure(object, hook, "unknown exception");
    }
}

}  // namespace engine
