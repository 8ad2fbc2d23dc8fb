// The background music: a calm dungeon loop in D minor, 8 bars at 80 beats a minute (24 s). Every
// note, tail and echo that runs past the end wraps around to the start, so the loop has no seam.

#include <array>

#include "tools/sfx/Instruments.h"
#include "tools/sfx/Recipes.h"

namespace sfx {
namespace {

constexpr float Beat = 0.75f;
constexpr float Bar = 4.0f * Beat;
constexpr float Eighth = Beat / 2.0f;
constexpr int Bars = 8;
constexpr float Length = Bars * Bar;

struct Chord {
    std::array<int, 3> pad;
    int bass;
};

// Dm, Bb, F, C, Dm, Gm, Bb, A: the last bar's A major turns back into D minor at the seam.
constexpr std::array<Chord, Bars> Progression{{{{62, 65, 69}, 38},
                                              {{58, 62, 65}, 34},
                                              {{60, 65, 69}, 41},
                                              {{60, 64, 67}, 36},
                                              {{62, 65, 69}, 38},
                                              {{58, 62, 67}, 43},
                                              {{58, 62, 65}, 34},
                                              {{57, 61, 64}, 45}}};

struct MelodyNote {
    int bar;
    int eighth;
    int midi;
    int eighths;
};

constexpr std::array<MelodyNote, 41> Melody{{
    {0, 0, 69, 2}, {0, 2, 74, 1}, {0, 3, 77, 1}, {0, 4, 76, 2}, {0, 6, 74, 2},
    {1, 0, 77, 3}, {1, 3, 74, 1}, {1, 4, 70, 2}, {1, 6, 69, 2},
    {2, 0, 72, 2}, {2, 2, 77, 1}, {2, 3, 81, 3}, {2, 6, 79, 1}, {2, 7, 77, 1},
    {3, 0, 76, 3}, {3, 3, 79, 1}, {3, 4, 76, 1}, {3, 5, 72, 3},
    {4, 0, 74, 2}, {4, 2, 81, 2}, {4, 4, 77, 1}, {4, 5, 76, 1}, {4, 6, 74, 2},
    {5, 0, 74, 1}, {5, 1, 70, 1}, {5, 2, 67, 2}, {5, 4, 70, 1}, {5, 5, 74, 1}, {5, 6, 79, 2},
    {6, 0, 77, 2}, {6, 2, 74, 2}, {6, 4, 76, 2}, {6, 6, 79, 2},
    {7, 0, 81, 3}, {7, 3, 79, 1}, {7, 4, 76, 2}, {7, 6, 73, 1}, {7, 7, 76, 1},
    {3, 7, 74, 1}, {5, 7, 77, 1}, {1, 7, 72, 1},
}};

Signal PadNote(float hz, float seconds) {
    Signal out = Silence(seconds + 1.2f);
    std::array<Oscillator, 3> saws;
    const std::array<float, 3> detune{0.996f, 1.0f, 1.005f};
    saws[1].Reset(0.33f);
    saws[2].Reset(0.71f);
    Biquad lp;
    lp.LowPass(900.0f, 0.7f);
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = TimeOf(i);
        float v = 0.0f;
        for (size_t k = 0; k < saws.size(); ++k) v += saws[k].Saw(hz * detune[k]);
        out[i] = Gate(t, 0.6f, seconds, 1.0f) * lp.Process(v / 3.0f);
    }
    return out;
}

Signal Kick() {
    Signal out = Silence(0.3f);
    Oscillator osc;
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = TimeOf(i);
        out[i] = Percussive(t, 0.002f, 0.12f) * osc.Sine(45.0f + 60.0f * std::exp(-t / 0.03f));
    }
    return out;
}

Signal Shaker(Rng& rng) {
    Signal out = Silence(0.08f);
    Biquad hp;
    hp.HighPass(6000.0f, 0.7f);
    for (size_t i = 0; i < out.size(); ++i) out[i] = Percussive(TimeOf(i), 0.004f, 0.018f) * hp.Process(rng.White());
    return out;
}

Signal Drip() {
    Signal out = Silence(0.12f);
    Oscillator osc;
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = TimeOf(i);
        out[i] = Percussive(t, 0.001f, 0.02f) * osc.Sine(900.0f * (1.0f + 8.0f * t));
    }
    return out;
}

// A small stone room: four damped combs and two all-passes (Schroeder), run round the loop three
// times so the tail of the end is already ringing at the start.
Signal RoomReverb(const Signal& dry) {
    constexpr std::array<size_t, 4> combDelays{1557, 1617, 1491, 1422};
    constexpr std::array<size_t, 2> allpassDelays{556, 441};
    std::array<std::vector<float>, 4> combs;
    std::array<float, 4> damp{};
    std::array<size_t, 4> combAt{};
    std::array<std::vector<float>, 2> allpasses;
    std::array<size_t, 2> allpassAt{};
    for (size_t k = 0; k < 4; ++k) combs[k].assign(combDelays[k] * 2, 0.0f);
    for (size_t k = 0; k < 2; ++k) allpasses[k].assign(allpassDelays[k], 0.0f);
    Signal wet(dry.size(), 0.0f);
    for (int lap = 0; lap < 3; ++lap) {
        for (size_t i = 0; i < dry.size(); ++i) {
            float sum = 0.0f;
            for (size_t k = 0; k < 4; ++k) {
                std::vector<float>& line = combs[k];
                const float out = line[combAt[k]];
                damp[k] = 0.6f * damp[k] + 0.4f * out;
                line[combAt[k]] = dry[i] + 0.8f * damp[k];
                combAt[k] = (combAt[k] + 1) % line.size();
                sum += out;
            }
            for (size_t k = 0; k < 2; ++k) {
                std::vector<float>& line = allpasses[k];
                const float delayed = line[allpassAt[k]];
                line[allpassAt[k]] = sum + 0.5f * delayed;
                sum = delayed - 0.5f * sum;
                allpassAt[k] = (allpassAt[k] + 1) % line.size();
            }
            wet[i] = 0.25f * sum;
        }
    }
    return wet;
}

Signal DungeonLoop() {
    Rng rng(1001);
    Signal melodic = Silence(Length);
    Signal dry = Silence(Length);
    for (int bar = 0; bar < Bars; ++bar) {
        const Chord& chord = Progression[static_cast<size_t>(bar)];
        const float start = bar * Bar;
        for (int note : chord.pad) MixInto(melodic, PadNote(MidiToHz(static_cast<float>(note)), Bar - 0.3f), start, 0.16f, true);
        const std::array<std::pair<float, int>, 4> bassLine{{{0.0f, 0}, {2.5f * Beat, 0}, {2.0f * Beat, 7}, {3.5f * Beat, 12}}};
        for (const auto& [at, interval] : bassLine) {
            const float hz = MidiToHz(static_cast<float>(chord.bass + interval));
            MixInto(dry, Pluck(hz, 1.2f, rng, 0.7f), start + at, 0.45f, true);
        }
        MixInto(dry, Kick(), start, 0.55f, true);
        MixInto(dry, Kick(), start + 2.0f * Beat, 0.4f, true);
        for (int e = 0; e < 8; ++e) MixInto(dry, Shaker(rng), start + e * Eighth, e % 2 == 1 ? 0.09f : 0.05f, true);
    }
    for (const MelodyNote& n : Melody) {
        const float at = n.bar * Bar + n.eighth * Eighth;
        MixInto(melodic, Marimba(MidiToHz(static_cast<float>(n.midi)), n.eighths * Eighth + 1.2f), at, 0.42f, true);
    }
    for (float at : {4.1f, 11.3f, 19.7f}) MixInto(melodic, Drip(), at, 0.12f, true);

    const Signal wet = RoomReverb(melodic);
    for (size_t i = 0; i < dry.size(); ++i) dry[i] += melodic[i] + wet[i];
    return dry;
}

}  // namespace

std::vector<Recipe> MusicRecipes() { return {{"Music_1", true, DungeonLoop}}; }

}  // namespace sfx
