// Tween update cost: 64,000 float tweens advanced by one frame, ours against tweeny (a Debian
// header-only tween library) doing the same work, and the bytes the heap gives out per tween start.

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include <benchmark/benchmark.h>
#include <tweeny/tweeny.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/tween/Tweens.h"

// GCC sees the replaced operator delete's free() inlined beside library news and warns wrongly.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace {

std::atomic<bool> gCounting{false};
std::atomic<size_t> gBytes{0};
std::atomic<size_t> gAllocations{0};

}  // namespace

// Counts what the heap hands out while a measurement asks for it.
void* operator new(size_t size) {
    if (gCounting.load(std::memory_order_relaxed)) {
        gBytes.fetch_add(size, std::memory_order_relaxed);
        gAllocations.fetch_add(1, std::memory_order_relaxed);
    }
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, size_t) noexcept { std::free(p); }

namespace {

constexpr int kTweens = 64000;
constexpr float kFrame = 1.0f / 60.0f;
constexpr float kLongDuration = 1000.0f;  // seconds: nobody finishes during the measurement

struct Ours {
    engine::TweenManager manager;
    std::vector<float> values = std::vector<float>(kTweens, 0.0f);
    Ours() {
        manager.Reserve(kTweens);
        for (float& v : values) {
            engine::Tweens::To<float>([p = &v] { return *p; }, [p = &v](float x) { *p = x; }, 1.0f, kLongDuration);
        }
        manager.Advance(kFrame, kFrame);  // every tween reads its start
    }
    void Frame() { manager.Advance(kFrame, kFrame); }
};

struct Tweeny {
    std::vector<tweeny::tween<float>> tweens;
    std::vector<float> values = std::vector<float>(kTweens, 0.0f);
    Tweeny() {
        tweens.reserve(kTweens);
        for (int i = 0; i < kTweens; ++i) {
            tweens.push_back(tweeny::from(0.0f)
                                 .to(1.0f)
                                 .during(static_cast<uint32_t>(kLongDuration * 1000.0f))
                                 .via(tweeny::easing::quadraticOut));
        }
    }
    void Frame() {
        for (size_t i = 0; i < tweens.size(); ++i) values[i] = tweens[i].step(static_cast<int32_t>(kFrame * 1000.0f));
    }
};

void BM_OursAdvance64kFloatTweens(benchmark::State& state) {
    engine::Log::SetEchoToStderr(false);
    Ours ours;
    for (auto _ : state) {
        ours.Frame();
        benchmark::DoNotOptimize(ours.values.data());
    }
}
BENCHMARK(BM_OursAdvance64kFloatTweens)->Unit(benchmark::kMicrosecond);

void BM_TweenyAdvance64kFloatTweens(benchmark::State& state) {
    Tweeny tweeny;
    for (auto _ : state) {
        tweeny.Frame();
        benchmark::DoNotOptimize(tweeny.values.data());
    }
}
BENCHMARK(BM_TweenyAdvance64kFloatTweens)->Unit(benchmark::kMicrosecond);

// Both in one run, interleaved frame by frame so both see the same machine load.
void BM_FrameCostRatioToTweeny(benchmark::State& state) {
    Ours ours;
    Tweeny tweeny;
    double oursSeconds = 0.0;
    double tweenySeconds = 0.0;
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        const auto a = Clock::now();
        ours.Frame();
        const auto b = Clock::now();
        tweeny.Frame();
        const auto c = Clock::now();
        benchmark::DoNotOptimize(ours.values.data());
        benchmark::DoNotOptimize(tweeny.values.data());
        oursSeconds += std::chrono::duration<double>(b - a).count();
        tweenySeconds += std::chrono::duration<double>(c - b).count();
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["ours_us"] = oursSeconds / frames * 1e6;
    state.counters["tweeny_us"] = tweenySeconds / frames * 1e6;
    state.counters["ours_over_tweeny"] = oursSeconds / tweenySeconds;
}
BENCHMARK(BM_FrameCostRatioToTweeny)->Unit(benchmark::kMicrosecond);

// Steady state: the pool has grown to the peak; then each start (with a small completion callback)
// should take nothing from the heap.
void BM_OursBytesPerTweenStart(benchmark::State& state) {
    engine::TweenManager manager;
    std::vector<float> values(1024, 0.0f);
    int completed = 0;
    auto startAll = [&] {
        for (float& v : values) {
            engine::Tweens::To<float>([p = &v] { return *p; }, [p = &v](float x) { *p = x; }, 1.0f, 0.0f)
                .SetEase(engine::Ease::Linear)
                .OnComplete([&completed] { ++completed; });
        }
    };
    startAll();
    manager.Advance(kFrame, kFrame);  // all complete: the pool and lists are at their peak
    size_t starts = 0;
    gBytes = 0;
    gAllocations = 0;
    for (auto _ : state) {
        gCounting = true;
        startAll();
        gCounting = false;
        starts += values.size();
        manager.Advance(kFrame, kFrame);
    }
    state.counters["bytes_per_start"] = static_cast<double>(gBytes.load()) / static_cast<double>(starts);
    state.counters["allocs_per_start"] = static_cast<double>(gAllocations.load()) / static_cast<double>(starts);
    benchmark::DoNotOptimize(completed);
}
BENCHMARK(BM_OursBytesPerTweenStart);

void BM_TweenyBytesPerTweenStart(benchmark::State& state) {
    std::vector<tweeny::tween<float>> tweens;
    tweens.reserve(1024);
    size_t starts = 0;
    gBytes = 0;
    gAllocations = 0;
    for (auto _ : state) {
        tweens.clear();
        gCounting = true;
        for (int i = 0; i < 1024; ++i) tweens.push_back(tweeny::from(0.0f).to(1.0f).during(0u).via(tweeny::easing::linear));
        gCounting = false;
        starts += 1024;
    }
    state.counters["bytes_per_start"] = static_cast<double>(gBytes.load()) / static_cast<double>(starts);
    state.counters["allocs_per_start"] = static_cast<double>(gAllocations.load()) / static_cast<double>(starts);
}
BENCHMARK(BM_TweenyBytesPerTweenStart);

// Bytes per start of the transform kinds the game starts every move, same steady state as above.
void BM_OursBytesPerTransformTweenStart(benchmark::State& state) {
    engine::Log::SetEchoToStderr(false);
    engine::Engine engine;
    engine.Scenes().Register("Bench", [](engine::Scene&) {});
    engine.Scenes().LoadSceneNow("Bench");
    engine::TweenManager manager;
    engine::Transform& t = engine.Scenes().ActiveScene().CreateObject("Rock")->GetTransform();
    const auto kind = state.range(0);
    auto start = [&] {
        switch (kind) {
            case 0: engine::Tweens::Move(t, {1, 2, 3}, 0.0f); break;
            case 1: engine::Tweens::RotateBy(t, {0, 540, 0}, engine::Space::World, 0.0f); break;
            case 2: engine::Tweens::Jump(t, {0, 0, 0}, 5.0f, 1, 0.0f); break;
            case 3: engine::Tweens::PunchPosition(t, {0, 0.1f, 0}, 0.0f, 5, 0.3f); break;
            default: engine::Tweens::ShakePosition(t, 0.0f, 0.1f); break;
        }
    };
    start();
    manager.Advance(kFrame, kFrame);
    size_t starts = 0;
    gBytes = 0;
    for (auto _ : state) {
        gCounting = true;
        start();
        gCounting = false;
        ++starts;
        manager.Advance(kFrame, kFrame);
    }
    static const char* const kNames[] = {"Move", "RotateBy", "Jump", "PunchPosition", "ShakePosition"};
    state.SetLabel(kNames[kind]);
    state.counters["bytes_per_start"] = static_cast<double>(gBytes.load()) / static_cast<double>(starts);
}
BENCHMARK(BM_OursBytesPerTransformTweenStart)->DenseRange(0, 4);

}  // namespace
