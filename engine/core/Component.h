#pragma once
// A behaviour attached to a scene object. The engine calls the hooks in this order:
//   Awake      once, when the object is first active (at once for objects made active)
//   OnEnable   each time the component becomes active and enabled
//   Start      once, before the component's first Update
//   Update / LateUpdate / FixedUpdate   per frame / after all updates / per fixed physics step
//   OnDisable  each time it stops being active and enabled
//   OnDestroy  once, when destroyed (only if it was awoken)
// A hook that throws is caught by the engine and logged with the object's name; the frame goes on.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {

class SceneObject;
class Scene;
class Transform;

class Component : public Trackable {
public:
    Component() = default;
    ~Component() override;

    SceneObject& GetSceneObject() const { return *owner_; }
    Transform& GetTransform() const;
    Scene& GetScene() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;

    // Runs `routine` until its first wait, then resumes it each frame its wait is over.
    // Routines end with their owner, and stop when the owner's object is deactivated.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The base versions only note that the component has no such per-frame work, so the engine stops
    // calling them; overrides never call them.
    virtual void Update() { perFrameHooks_ &= ~kUpdateHook; }
    virtual void LateUpdate() { perFrameHooks_ &= ~kLateUpdateHook; }
    virtual void FixedUpdate() { perFrameHooks_ &= ~kFixedUpdateHook; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    // The single-instance role (SingleInstance): asked once, just before Awake. A copy that cannot take
    // the role stays inert: none of its hooks run, OnInertCopy aside.
    virtual bool ClaimInstance() { return true; }
    virtual void ReleaseInstance() {}
    virtual void OnInertCopy() {}

    friend class SceneObject;
    friend class Scene;
    friend class Lifecycle;
    friend class HookList;
    friend class RoutineScheduler;

    static constexpr uint8_t kUpdateHook = 1;
    static constexpr uint8_t kLateUpdateHook = 2;
    static constexpr uint8_t kFixedUpdateHook = 4;

    SceneObject* owner_ = nullptr;
    // The routine scheduler's newest entry started by this component; the entries chain on from it.
    size_t newestRoutine_ = static_cast<size_t>(-1);
    // Where the frame calls it among the scene's components: its object's place, then its own.
    uint64_t hookOrder_ = 0;
    uint8_t perFrameHooks_ = kUpdateHook | kLateUpdateHook | kFixedUpdateHook;
    uint8_t listedHooks_ = 0;  // the scene's hook lists call it for these
    uint8_t storedHooks_ = 0;  // the hook lists holding an entry for it, live or stale
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool enableCalled_ = false;  // OnEnable ran and OnDisable has not yet
    bool destroyPending_ = false;
    bool destroyed_ = false;
    bool inert_ = false;  // a second copy of a single-instance component
};

}  // namespace engine

#include "engine/core/SceneObject.h"

namespace engine {
template <class T>
T* Component::GetComponent() const {
    return owner_->GetComponent<T>();
}
}  // namespace engine
