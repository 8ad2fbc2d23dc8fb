/*
 * Produces PCG32 numbers and maps them onto integer and float ranges. The mappings all draw
 * through NextU32, so the calls made so far decide what the next caller gets.
 */
#include "engine/core/Random.h"

namespace engine {

Pcg32::Pcg32(uint64_t seed, uint64_t stream) { Seed(seed, stream); }

void Pcg32::Seed(uint64_t seed, uint64_t stream) {
    state_ = 0;
    // The increment must be odd for the state to run through its full period of 2^64.
    increment_ = (stream << 1u) | 1u;
    NextU32();
    state_ += seed;
    NextU32();
}

uint32_t Pcg32::NextU32() {
    const uint64_t old = state_;
    state_ = old * 6364136223846793005ULL + increment_;
    const auto xorShifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rot = static_cast<uint32_t>(old >> 59u);
    // The mask turns a shift by 32, undefined and reached when rot is 0, into a shift by 0.
    return (xorShifted >> rot) | (xorShifted << ((32u - rot) & 31u));
}

uint32_t Pcg32::NextBelow(uint32_t bound) {
    if (bound == 0) return 0;
    // Reject the low values that would make some results one draw more likely than others.
    const uint32_t threshold = (0u - bound) % bound;
    for (;;) {
        const uint32_t r = NextU32();
        // For bound 10 the threshold is 6, which leaves 4294967290 values, a multiple of 10.
        if (r >= threshold) return r % bound;
    }
}

int Pcg32::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    const auto span = static_cast<uint32_t>(static_cast<int64_t>(maxExclusive) - min);
    return static_cast<int>(static_cast<int64_t>(min) + NextBelow(span));
}

float Pcg32::Range(float min, float max) { return min + (max - min) * Value(); }

float Pcg32::Value() {
    // Dividing by 2^32 - 1 (not 2^32) makes both 0 and 1 reachable.
    return static_cast<float>(static_cast<double>(NextU32()) / 4294967295.0);
}

// A negative seed goes through uint32_t, so -1 becomes 4294967295 instead of also filling the
// upper 32 bits.
void Random::InitState(int seed) { Shared().Seed(static_cast<uint64_t>(static_cast<uint32_t>(seed))); }

Pcg32& Random::Shared() {
    static Pcg32 shared;
    return shared;
}

}  // namespace engine
