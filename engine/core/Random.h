#pragma once
// The game's one shared random generator: PCG32 (O'Neill's pcg32, XSH-RR output) with our own range
// mapping, so one seed rebuilds the same level on every platform and compiler.

#include <cstdint>

namespace engine {

// A PCG32 stream. Plain value type: tools and tests may own their own.
class Pcg32 {
public:
    explicit Pcg32(uint64_t seed = 0x853c49e6748fea9bULL, uint64_t stream = 0xda3e39cb94b95bdbULL);

    void Seed(uint64_t seed, uint64_t stream = 0xda3e39cb94b95bdbULL);
    uint32_t NextU32();
    // Uniform in [0, bound) without modulo bias; 0 when bound is 0.
    uint32_t NextBelow(uint32_t bound);

    // [min, maxExclusive); returns min when the range is empty.
    int Range(int min, int maxExclusive);
    // [min, max], both ends possible.
    float Range(float min, float max);
    // [0, 1], both ends possible.
    float Value();

private:
    uint64_t state_ = 0;
    uint64_t increment_ = 0;
};

// The shared generator every game system draws from, in the order the game rules give.
class Random {
public:
    static void InitState(int seed);
    static int Range(int min, int maxExclusive) { return Shared().Range(min, maxExclusive); }
    static float Range(float min, float max) { return Shared().Range(min, max); }
    static float Value() { return Shared().Value(); }
    static Pcg32& Shared();
};

}  // namespace engine
