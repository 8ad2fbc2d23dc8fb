/*
 * Renders instruments sample by sample: struck bars and metal as sums of decaying sines, the
 * string as a feedback delay line, the rest from filtered oscillators and noise. Nothing is kept
 * between calls. Those that need randomness advance the caller's Rng, so the order of calls is
 * part of the resulting sound. Most return a new buffer, while AddGravel mixes into one that
 * already exists.
 */
#include "tools/sfx/Instruments.h"

#include <array>

namespace sfx {

Signal Bell(float hz, float seconds, float ring) {
    // Partial ratios of a small struck plate: bright and clearly not a string.
    constexpr std::array<float, 5> ratios{1.0f, 2.32f, 4.25f, 6.63f, 9.38f};
    constexpr std::array<float, 5> gains{1.0f, 0.55f, 0.35f, 0.2f, 0.12f};
    // Seconds before `ring` scales them: with ring 1.4 the lowest partial decays over 0.7 s.
    // Higher partials die sooner, so the tone mellows as it rings.
    constexpr std::array<float, 5> decays{0.5f, 0.28f, 0.15f, 0.09f, 0.05f};
    Signal out = Silence(seconds);
    for (size_t p = 0; p < ratios.size(); ++p) {
        const float f = hz * ratios[p];
        // Partials near or above half the sample rate would fold back as false low tones. For a
        // 4000 Hz bell the top two (26.5 and 37.5 kHz) are left out.
        if (f > SampleRate * 0.45f) continue;
        for (size_t i = 0; i < out.size(); ++i) {
            const float t = TimeOf(i);
            out[i] += gains[p] * Percussive(t, 0.001f, decays[p] * ring) * std::sin(TwoPi * f * t);
        }
    }
    return out;
}

Signal Marimba(float hz, float seconds) {
    Signal out = Silence(seconds);
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = TimeOf(i);
        out[i] = Percussive(t, 0.002f, 0.35f) * std::sin(TwoPi * hz * t) +
                 0.25f * Percussive(t, 0.001f, 0.05f) * std::sin(TwoPi * hz * 3.93f * t) +
                 0.08f * Percussive(t, 0.001f, 0.015f) * std::sin(TwoPi * hz * 9.2f * t);
    }
    return out;
}

Signal Pluck(float hz, float seconds, Rng& rng, float damping) {
    Signal out = Silence(seconds);
    // The delay length sets the pitch and must be whole: 440 Hz gives 109 samples, which is 440.4
    // Hz. At least 2 are needed so that a sample has a neighbour to blend with.
    const auto period = std::max<size_t>(2, static_cast<size_t>(SampleRate / hz + 0.5f));
    std::vector<float> line(period);
    // A softened burst gives a rounder attack than raw white noise.
    float previous = 0.0f;
    for (float& v : line) {
        previous = 0.5f * previous + 0.5f * rng.White();
        v = previous;
    }
    // Runs from 1 (no smoothing) at damping 0 to 0.5 (an even average with the neighbour, the
    // strongest smoothing) at damping 1.
    const float keep = 0.5f + 0.5f * (1.0f - damping);
    size_t index = 0;
    for (float& sample : out) {
        const size_t next = (index + 1) % period;
        const float value = line[index];
        // Each trip round the line loses 0.4% and some treble, so high notes fade sooner. The old
        // value was saved first, as that is what gets played.
        line[index] = 0.996f * (keep * value + (1.0f - keep) * line[next]);
        sample = value;
        index = next;
    }
    return out;
}

Signal Brass(float hz, float seconds, float brightness) {
    Signal out = Silence(seconds + 0.15f);
    Oscillator a;
    Oscillator b;
    Biquad filter;
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = TimeOf(i);
        const float env = Gate(t, 0.02f, seconds, 0.12f);
        // The envelope opens the filter as well as the level; the exponential adds brightness at
        // the attack that settles to 60%.
        filter.LowPass(300.0f + 3500.0f * brightness * env * (0.6f + 0.4f * std::exp(-t / 0.12f)), 0.9f);
        const float vibrato = 1.0f + 0.004f * std::sin(TwoPi * 5.5f * t) * std::min(1.0f, t / 0.2f);
        // The second saw is 0.3% sharp, so the pair beats slowly, about 1.3 times a second at 440
        // Hz.
        out[i] = env * filter.Process(0.5f * a.Saw(hz * vibrato) + 0.5f * b.Saw(hz * 1.003f * vibrato));
    }
    return out;
}

Signal Thud(float fromHz, float toHz, float decay, float seconds, Rng& rng, float noise) {
    Signal out = Silence(seconds);
    Oscillator osc;
    Biquad low;
    low.LowPass(700.0f, 0.7f);
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = TimeOf(i);
        // The pitch falls with half the level's time constant, so most of the drop is over while
        // the hit is still loud.
        const float hz = toHz + (fromHz - toHz) * std::exp(-t / (decay * 0.5f));
        out[i] =
            Percussive(t, 0.002f, decay) * osc.Sine(hz) + noise * Percussive(t, 0.001f, decay * 0.35f) * low.Process(rng.White());
    }
    return out;
}

void AddGravel(Signal& target, int count, float from, float to, float lowHz, float highHz, Rng& rng, float gain) {
    for (int n = 0; n < count; ++n) {
        const float at = rng.Range(from, to);
        // Ticks fade from full level at `from` to 0.3 at `to`. The floor of 1 ms avoids dividing
        // by zero when both are equal.
        const float fade = 1.0f - 0.7f * (at - from) / std::max(0.001f, to - from);
        Biquad band;
        band.BandPass(rng.Range(lowHz, highHz), 3.0f);
        const float decay = rng.Range(0.004f, 0.015f);
        Signal tick = Silence(decay * 6.0f);
        for (size_t i = 0; i < tick.size(); ++i) tick[i] = Percussive(TimeOf(i), 0.0005f, decay) * band.Process(rng.White());
        MixInto(target, tick, at, gain * fade * rng.Range(0.5f, 1.0f) * 3.0f);
    }
}

}  // namespace sfx
