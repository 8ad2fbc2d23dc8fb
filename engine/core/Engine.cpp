/*
 * Advances the shared clock and takes scenes, routines and registered systems through each frame
 * in a fixed order. The clock and the current-engine pointer are static, so a newly built engine
 * takes over both. StepFrames and AdvanceSeconds only repeat Tick with the configured step.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

Engine::Engine(const EngineConfig& config) : config_(config), scenes_(std::make_unique<SceneManager>()) {
    if (current_) Log::Warning("A second engine was created; the newest one drives time and routines");
    current_ = this;
    Time::state_ = TimeState{};
    Time::state_.fixedDeltaTime = config_.physicsStep;
}

Engine::~Engine() {
    // Scenes go before the routine scheduler so routine frames die with their owners in order.
    scenes_.reset();
    routines_.StopEverything();
    // An older engine destroyed after a newer one was made must leave the newer one current.
    if (current_ == this) current_ = nullptr;
}

void Engine::UnloadScenes() {
    scenes_ = std::make_unique<SceneManager>();
    routines_.StopEverything();
}

void Engine::AddSystem(EngineSystem& system) {
    if (std::find(systems_.begin(), systems_.end(), &system) == systems_.end()) systems_.push_back(&system);
}

void Engine::RemoveSystem(EngineSystem& system) { std::erase(systems_, &system); }

void Engine::Tick(float unscaledDeltaTime) {
    const float frameTime = std::clamp(unscaledDeltaTime, 0.0f, config_.maxFrameTime);
    TimeState& time = Time::state_;
    time.unscaledDeltaTime = frameTime;
    time.deltaTime = frameTime * time.timeScale;
    time.unscaledTime += frameTime;
    time.time += time.deltaTime;
    ++time.frameCount;

    // Copies: a system may register another while it runs.
    frameSystems_ = systems_;  // reuses its storage, so an ordinary frame allocates nothing
    const std::vector<EngineSystem*>& systems = frameSystems_;
    for (EngineSystem* s : systems) s->BeginFrame(frameTime);

    for (Scene* scene : scenes_->LoadedScenes()) scene->RunPendingStarts();
    for (Scene* scene : scenes_->LoadedScenes()) scene->RunUpdate();
    routines_.ResumeDue();
    for (EngineSystem* s : systems) s->AfterRoutines(time.deltaTime);
    for (Scene* scene : scenes_->LoadedScenes()) scene->RunLateUpdate();

    physicsAccumulator_ += time.deltaTime;
    // Leftover time carries over: with a 0.02 step, a 0.05 s frame runs two steps and keeps 0.01.
    // The small tolerance stops rounding error from pushing a due step into the next frame.
    while (physicsAccumulator_ + 1e-6f >= config_.physicsStep) {
        physicsAccumulator_ -= config_.physicsStep;
        for (Scene* scene : scenes_->LoadedScenes()) scene->RunFixedUpdate();
        for (EngineSystem* s : systems) s->FixedStep(config_.physicsStep);
    }

    for (Scene* scene : scenes_->LoadedScenes()) scene->FlushDestroyed();
    scenes_->ApplyPendingLoad();
    for (EngineSystem* s : systems) s->EndFrame(frameTime);
    for (EngineSystem* s : systems) s->Render();
}

void Engine::StepFrames(int frames) {
    for (int i = 0; i < frames && !quitRequested_; ++i) Tick(config_.fixedStep);
}

void Engine::AdvanceSeconds(float seconds) {
    // Rounds up to whole frames, less a small margin: at 1/60 s, 0.51 s gives 30.6 and so 31
    // frames, while 0.5 s stays at 30 even if the division lands slightly above it.
    const int frames = static_cast<int>(std::ceil(seconds / config_.fixedStep - 1e-4f));
    StepFrames(frames);
}

}  // namespace engine
