// Cost of resuming many waiting routines in one frame, and of tearing down many owners that each run
// routines (destroying every object of a level).
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"

namespace {

// Measures routines that never finish: Waiter's coroutine gives up control until the next frame,
// forever, so the number waiting stays constant until its owner is destroyed. One benchmark keeps
// a single owner with many routines and times the frames that resume them; the other builds many
// owners off the clock and times their destruction.
class Waiter : public engine::Component {
public:
    engine::Routine WaitEveryFrame() {
        for (;;) co_await engine::NextFrame();
    }
};

void BM_ResumeWaitingRoutines(benchmark::State& state) {
    engine::Log::SetEchoToStderr(false);
    engine::Engine engine;
    engine.Scenes().Register("Bench", [](engine::Scene&) {});
    engine.Scenes().LoadSceneNow("Bench");
    auto* waiter = engine.Scenes().ActiveScene().CreateObject("Waiter")->AddComponent<Waiter>();
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) waiter->StartRoutine(waiter->WaitEveryFrame());
    // Keeps the routines' first frame out of the timing.
    engine.StepFrames(1);
    for (auto _ : state) engine.StepFrames(1);
    state.counters["routines"] = count;
    // The count is multiplied by the iterations, divided by the time and inverted, giving seconds
    // per resumed routine: 10000 routines in a 500 microsecond frame come to 50 ns.
    state.counters["ns_per_routine"] = benchmark::Counter(
        static_cast<double>(count), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ResumeWaitingRoutines)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_DestroyOwnersOfRoutines(benchmark::State& state) {
    engine::Log::SetEchoToStderr(false);
    engine::Engine engine;
    engine.Scenes().Register("Bench", [](engine::Scene&) {});
    engine.Scenes().LoadSceneNow("Bench");
    const auto owners = static_cast<int>(state.range(0));
    std::vector<engine::SceneObject*> objects;
    for (auto _ : state) {
        state.PauseTiming();
        // The pointers left from the previous iteration name destroyed objects, so they go before
        // new ones are added.
        objects.clear();
        for (int i = 0; i < owners; ++i) {
            engine::SceneObject* object = engine.Scenes().ActiveScene().CreateObject("Waiter");
            auto* waiter = object->AddComponent<Waiter>();
            waiter->StartRoutine(waiter->WaitEveryFrame());
            waiter->StartRoutine(waiter->WaitEveryFrame());
            object->AddComponent<Waiter>();  // one without routines, as most components are
            objects.push_back(object);
        }
        engine.StepFrames(1);
        state.ResumeTiming();
        for (engine::SceneObject* object : objects) engine::Destroy(object);
        // Destroyed objects are reclaimed at the end of a frame, so this step belongs inside the
        // timing; otherwise that work would fall into the next paused set-up.
        engine.StepFrames(1);
    }
    state.counters["owners"] = owners;
}
BENCHMARK(BM_DestroyOwnersOfRoutines)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
