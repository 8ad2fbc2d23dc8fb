/*
 * Passes a component's requests on to its owner object, to Lifecycle and to the current engine's
 * routine scheduler. SetEnabled records the wish and leaves the choice of hooks to Lifecycle.
 * Without a current engine, starting a routine logs an error and returns handle 0, while stopping
 * does nothing.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {

Component::~Component() = default;

Transform& Component::GetTransform() const { return owner_->GetTransform(); }
Scene& Component::GetScene() const { return owner_->GetScene(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (destroyed_) return;
    if (enabled_) {
        Lifecycle::Activate(*this);
    } else {
        // Disabling a component leaves its routines running; hiding its object stops them.
        Lifecycle::Deactivate(*this, false);
    }
}

// Reads `enableCalled_`, not `enabled_`, so an enabled component whose object is hidden reports
// false. It is already true inside OnEnable, as Lifecycle sets the flag before that hook.
bool Component::IsActiveAndEnabled() const { return enableCalled_ && !destroyed_; }

RoutineHandle Component::StartRoutine(Routine routine) {
    Engine* engine = Engine::Current();
    if (!engine) {
        Log::Errorf("{}: cannot start a routine without a running engine", owner_->Name());
        return 0;
    }
    if (destroyed_ || !owner_->ActiveInHierarchy()) {
        Log::Warningf("{}: routine not started, the object is inactive", owner_->Name());
        return 0;
    }
    return engine->Routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) {
    if (Engine* engine = Engine::Current()) engine->Routines().Stop(handle);
}

void Component::StopAllRoutines() {
    if (Engine* engine = Engine::Current()) engine->Routines().StopAll(*this);
}

}  // namespace engine
