#pragma once
// Frame time. Everything the game times uses scaled time (DeltaTime), which stops while TimeScale is 0.

#include <cstdint>

namespace engine {

struct TimeState {
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    double time = 0.0;
    double unscaledTime = 0.0;
    float timeScale = 1.0f;
    uint64_t frameCount = 0;
    float fixedDeltaTime = 0.02f;
};

class Time {
public:
    static float DeltaTime() { return state_.deltaTime; }  // scaled seconds of this frame
    static float UnscaledDeltaTime() { return state_.unscaledDeltaTime; }
    static double Now() { return state_.time; }  // scaled seconds since start
    static double UnscaledNow() { return state_.unscaledTime; }
    static float TimeSinceStart() { return static_cast<float>(state_.time); }
    static float TimeScale() { return state_.timeScale; }
    static void SetTimeScale(float scale) { state_.timeScale = scale < 0.0f ? 0.0f : scale; }
    static uint64_t FrameCount() { return state_.frameCount; }
    static float FixedDeltaTime() { return state_.fixedDeltaTime; }  // physics step, 0.02 s

private:
    friend class Engine;
    static inline TimeState state_{};
};

}  // namespace engine
