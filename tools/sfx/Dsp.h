#pragma once
// Small signal-processing pieces the sound bank is built from. Everything is float at one rate (Opus's
// own 48 kHz, so nothing is resampled on the way out), rendered offline, so clarity wins over speed.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace sfx {

constexpr int SampleRate = 48000;
constexpr float Pi = std::numbers::pi_v<float>;
constexpr float TwoPi = 2.0f * Pi;

using Signal = std::vector<float>;

// One signal per channel: one for a mono effect, left and right for music.
using Channels = std::vector<Signal>;

inline Signal Silence(float seconds) { return Signal(static_cast<size_t>(seconds * SampleRate + 0.5f), 0.0f); }
inline float TimeOf(size_t i) { return static_cast<float>(i) / SampleRate; }
inline size_t IndexOf(float seconds) { return static_cast<size_t>(std::max(0.0f, seconds) * SampleRate + 0.5f); }
inline float MidiToHz(float note) { return 440.0f * std::pow(2.0f, (note - 69.0f) / 12.0f); }

// Deterministic noise: every run of the tool writes the same files.
class Rng {
public:
    explicit Rng(uint32_t seed) : state_(seed * 2654435761u + 1u) {}
    uint32_t Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_;
    }
    float Uniform() { return static_cast<float>(Next() >> 8) / 16777216.0f; }  // [0, 1)
    float Range(float lo, float hi) { return lo + (hi - lo) * Uniform(); }
    float White() { return Range(-1.0f, 1.0f); }

private:
    uint32_t state_;
};

// Attack then exponential decay with time constant `decay`.
inline float Percussive(float t, float attack, float decay) {
    if (t < 0.0f) return 0.0f;
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / decay);
}

// Attack, hold at 1, release: a note that lasts `length` seconds and then falls to exact silence
// over `release` seconds (a half cosine, so the cut-off point never clicks).
inline float Gate(float t, float attack, float length, float release) {
    if (t < 0.0f) return 0.0f;
    if (t < attack) return t / attack;
    if (t < length) return 1.0f;
    if (t >= length + release) return 0.0f;
    return 0.5f * (1.0f + std::cos(3.14159265f * (t - length) / release));
}

// Band-limited step correction, so saws and squares stay clean at high notes.
inline float PolyBlep(float phase, float increment) {
    if (phase < increment) {
        const float x = phase / increment;
        return x + x - x * x - 1.0f;
    }
    if (phase > 1.0f - increment) {
        const float x = (phase - 1.0f) / increment;
        return x * x + x + x + 1.0f;
    }
    return 0.0f;
}

class Oscillator {
public:
    float Sine(float hz) { return std::sin(TwoPi * Step(hz)); }
    float Saw(float hz) {
        const float p = Step(hz);
        return 2.0f * p - 1.0f - PolyBlep(p, hz / SampleRate);
    }
    float Square(float hz) {
        const float p = Step(hz);
        const float inc = hz / SampleRate;
        float v = p < 0.5f ? 1.0f : -1.0f;
        v += PolyBlep(p, inc);
        float shifted = p + 0.5f;
        if (shifted >= 1.0f) shifted -= 1.0f;
        v -= PolyBlep(shifted, inc);
        return v;
    }
    float Triangle(float hz) {
        const float p = Step(hz);
        return 4.0f * std::abs(p - 0.5f) - 1.0f;
    }
    void Reset(float phase = 0.0f) { phase_ = phase; }

private:
    // Returns the phase before advancing, in [0, 1).
    float Step(float hz) {
        const float p = phase_;
        phase_ += hz / SampleRate;
        phase_ -= std::floor(phase_);
        return p;
    }
    float phase_ = 0.0f;
};

// RBJ biquad; coefficients may be changed every sample for sweeps.
class Biquad {
public:
    void LowPass(float hz, float q) { SetCoefficients(hz, q, 0); }
    void HighPass(float hz, float q) { SetCoefficients(hz, q, 1); }
    void BandPass(float hz, float q) { SetCoefficients(hz, q, 2); }
    float Process(float x) {
        const float y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
        x2_ = x1_;
        x1_ = x;
        y2_ = y1_;
        y1_ = y;
        return y;
    }

private:
    void SetCoefficients(float hz, float q, int kind) {
        hz = std::clamp(hz, 10.0f, SampleRate * 0.45f);
        const float w = TwoPi * hz / SampleRate;
        const float alpha = std::sin(w) / (2.0f * q);
        const float c = std::cos(w);
        const float a0 = 1.0f + alpha;
        switch (kind) {
            case 0:
                b0_ = (1.0f - c) * 0.5f / a0;
                b1_ = (1.0f - c) / a0;
                b2_ = b0_;
                break;
            case 1:
                b0_ = (1.0f + c) * 0.5f / a0;
                b1_ = -(1.0f + c) / a0;
                b2_ = b0_;
                break;
            default:
                b0_ = alpha / a0;
                b1_ = 0.0f;
                b2_ = -alpha / a0;
                break;
        }
        a1_ = -2.0f * c / a0;
        a2_ = (1.0f - alpha) / a0;
    }
    float b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    float x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// Adds `source` into `target` from `at` seconds on, scaled; wraps around when `wrap` (for loops).
// The source's last 10 ms fade out, so a part cut off while still ringing never clicks.
inline void MixInto(Signal& target, const Signal& source, float at, float gain = 1.0f, bool wrap = false) {
    const size_t start = IndexOf(at);
    const size_t fade = std::min(source.size() / 4, static_cast<size_t>(SampleRate / 100));
    for (size_t i = 0; i < source.size(); ++i) {
        size_t j = start + i;
        if (j >= target.size()) {
            if (!wrap) break;
            j %= target.size();
        }
        const size_t left = source.size() - i;
        const float tail = left < fade ? static_cast<float>(left) / static_cast<float>(fade) : 1.0f;
        target[j] += gain * tail * source[i];
    }
}

// Crossfades the overhang beyond `length` into the start so the end flows into the beginning.
inline Signal CloseLoop(const Signal& longer, size_t length) {
    Signal out(longer.begin(), longer.begin() + static_cast<long>(length));
    const size_t overlap = std::min(longer.size() - length, length);
    for (size_t i = 0; i < overlap; ++i) {
        const float u = static_cast<float>(i) / static_cast<float>(overlap);
        // Equal power: the two halves are unrelated noise.
        out[i] = out[i] * std::sin(0.5f * Pi * u) + longer[length + i] * std::cos(0.5f * Pi * u);
    }
    return out;
}

}  // namespace sfx
