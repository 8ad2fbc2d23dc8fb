#pragma once
// The frame loop. One Tick is one frame:
//   input -> pending Start -> Update -> routines -> tweens -> LateUpdate -> fixed physics steps
//   -> end-of-frame destroys and scene switch -> end-of-frame systems -> render.
// Headless runs tick with a fixed step so a run is reproducible.

#include <memory>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/SceneManager.h"

namespace engine {

struct EngineConfig {
    bool headless = true;
    float fixedStep = 1.0f / 60.0f;  // frame time of headless runs, seconds
    float physicsStep = 0.02f;       // fixed physics step, seconds
    float maxFrameTime = 0.25f;      // longer frames (a stall, a debugger) are clamped to this
};

class Engine {
public:
    explicit Engine(const EngineConfig& config = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine* Current() { return current_; }

    const EngineConfig& Config() const { return config_; }
    SceneManager& Scenes() { return *scenes_; }
    RoutineScheduler& Routines() { return routines_; }

    // Systems are not owned; they must outlive their registration.
    void AddSystem(EngineSystem& system);
    void RemoveSystem(EngineSystem& system);

    // One frame of `unscaledDeltaTime` real seconds.
    void Tick(float unscaledDeltaTime);
    // Headless helpers: frames of the fixed step.
    void StepFrames(int frames);
    // Runs fixed-step frames until `seconds` of real time have passed.
    void AdvanceSeconds(float seconds);

    // Destroys every scene object now, while the systems their components talk to still exist.
    void UnloadScenes();

    void RequestQuit() { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }

private:
    static inline Engine* current_ = nullptr;

    EngineConfig config_;
    RoutineScheduler routines_;
    std::unique_ptr<SceneManager> scenes_;  // reset first on shutdown, while routines can still be stopped
    std::vector<EngineSystem*> systems_;
    std::vector<EngineSystem*> frameSystems_;  // this frame's systems: one may be added or removed meanwhile
    float physicsAccumulator_ = 0.0f;
    bool quitRequested_ = false;
};

}  // namespace engine
