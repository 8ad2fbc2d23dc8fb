/*
 * Turns the game time since Start into a fill between 0 and 1. While the timer runs, Fill measures
 * the elapsed time and FillAt walks it through the stages; after Stop or Reset, Fill returns the
 * stored value.
 */
#include "game/core/LevelTimer.h"

#include <cmath>

#include "engine/core/Time.h"

namespace game {
namespace {

constexpr float FinalRise = 0.3f;

float Stage(double elapsed, float length, float from, float to) {
    if (length <= 0.0f) return to;
    return from + (to - from) * static_cast<float>(elapsed / static_cast<double>(length));
}

}  // namespace

void LevelTimer::Start(float firstInterval, float secondInterval, float thirdInterval) {
    _first = firstInterval;
    _second = secondInterval;
    _third = thirdInterval;
    _startedAt = engine::Time::Now();
    _running = true;
}

void LevelTimer::Stop() {
    if (!_running) return;
    // Read while _running is still true; with the flag cleared first, Fill would return the old
    // frozen value.
    _frozenFill = Fill();
    _running = false;
}

void LevelTimer::Reset() {
    _running = false;
    _frozenFill = 0.0f;
}

float LevelTimer::Fill() const {
    if (!_running) return _frozenFill;
    return FillAt(engine::Time::Now() - _startedAt, _first, _second, _third);
}

// Each finished stage is subtracted, so elapsed counts from the current stage's start: with stages
// of 10, 20 and 30 s, 15 s leaves 5 s of the second, giving 0.2 + 0.25 * 5 / 20 = 0.2625.
float LevelTimer::FillAt(double elapsed, float first, float second, float third) {
    if (elapsed < first) return Stage(elapsed, first, 0.0f, 0.2f);
    elapsed -= first;
    if (elapsed < second) return Stage(elapsed, second, 0.2f, 0.45f);
    elapsed -= second;
    if (elapsed < third) return Stage(elapsed, third, 0.45f, 0.7f);
    elapsed -= third;
    if (elapsed >= FinalRise) return 1.0f;
    // Out-exponential ease of the last rise; exactly 1 only once it is over.
    const float t = static_cast<float>(elapsed) / FinalRise;
    return 0.7f + 0.3f * (1.0f - std::pow(2.0f, -10.0f * t));
}

}  // namespace game
