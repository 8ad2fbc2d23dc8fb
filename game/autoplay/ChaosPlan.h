#pragma once
// The seeded choices of a chaos run: uneven frame lengths, when to throw in an extra swipe, a pause or
// a focus loss, and which shown button to tap between levels. Its own generator, so the choices never
// shift the shared stream that builds levels; one seed repeats a run exactly.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "game/core/Constants.h"

namespace game {

class ChaosPlan {
public:
    static constexpr float ShortestFrame = 0.001f;
    static constexpr float LongestFrame = 0.25f;

    explicit ChaosPlan(uint64_t seed) : _seed(seed), _random(seed, 0x9e3779b97f4a7c15ULL) {}

    uint64_t Seed() const { return _seed; }
    // Whole milliseconds from 1 to 250, as a real machine's frames come.
    float FrameSeconds() { return static_cast<float>(_random.Range(1, 251)) / 1000.0f; }
    bool Chance(float probability) { return _random.Value() < probability; }
    Direction AnyDirection() { return static_cast<Direction>(_random.Range(0, 4)); }
    int Frames(int min, int maxExclusive) { return _random.Range(min, maxExclusive); }
    // One of `names`; empty when there is none.
    std::string Pick(const std::vector<std::string>& names) {
        if (names.empty()) return {};
        return names[static_cast<size_t>(_random.Range(0, static_cast<int>(names.size())))];
    }

private:
    uint64_t _seed;
    engine::Pcg32 _random;
};

}  // namespace game
