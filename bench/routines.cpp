// Cost of resuming many waiting routines in one frame.
#include <benchmark/benchmark.h>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace {

// Starts many routines that do nothing but wait for the next frame, then times single engine
// frames, so the measured work is mainly resuming them. They all belong to one component in an
// otherwise empty scene.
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
    engine.StepFrames(1);
    for (auto _ : state) engine.StepFrames(1);
    state.counters["routines"] = count;
    // The inverted rate is elapsed time divided by iterations times count: 1 ms a frame over
    // 10,000 routines gives 100 ns.
    state.counters["ns_per_routine"] = benchmark::Counter(
        static_cast<double>(count), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ResumeWaitingRoutines)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
