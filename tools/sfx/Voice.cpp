/*
 * Turns syllables into sound by modelling a throat. For each sample, SpeakSyllable works out a
 * pitch, advances a glottal pulse by it, adds breath and consonant noise, and sends the sum
 * through five resonators in series that follow the vowels. Speak renders the syllables in list
 * order and mixes each in at its start time. They share one random generator, so adding or
 * reordering a syllable changes the noise of those after it, while filters and pulse phase start
 * afresh each time.
 */
#include "tools/sfx/Voice.h"

#include <array>

namespace sfx {
namespace {

struct Formants {
    std::array<float, 5> hz;
    std::array<float, 5> bandwidth;
};

// An adult throat's formants; speakers scale them.
Formants FormantsOf(Vowel v) {
    // Every vowel shares these widths, so a glide between vowels moves only the centres.
    constexpr std::array<float, 5> bw{70.0f, 100.0f, 140.0f, 200.0f, 260.0f};
    switch (v) {
        case Vowel::A: return {{730, 1090, 2440, 3400, 4200}, bw};
        case Vowel::E: return {{530, 1840, 2480, 3500, 4300}, bw};
        case Vowel::I: return {{270, 2290, 3010, 3600, 4400}, bw};
        case Vowel::O: return {{570, 840, 2410, 3300, 4100}, bw};
        case Vowel::U: return {{300, 870, 2240, 3300, 4100}, bw};
        case Vowel::Uh: return {{640, 1190, 2390, 3400, 4200}, bw};
        case Vowel::Ae: return {{660, 1720, 2410, 3400, 4200}, bw};
    }
    return {{730, 1090, 2440, 3400, 4200}, bw};
}

// A two-pole resonator with unity gain at 0 Hz, so a cascade keeps the source's level.
class Resonator {
public:
    // Replaces only the coefficients and keeps the past outputs, so the formant can move on every
    // sample while the filter goes on ringing. A positive bandwidth keeps r below 1, which makes
    // the ringing die away.
    void Set(float hz, float bandwidth) {
        hz = std::clamp(hz, 50.0f, SampleRate * 0.45f);
        const float r = std::exp(-Pi * bandwidth / SampleRate);
        b_ = 2.0f * r * std::cos(TwoPi * hz / SampleRate);
        c_ = -r * r;
        // For a steady input, y = a*x + (b + c)*y, so this choice of a gives y = x.
        a_ = 1.0f - b_ - c_;
    }
    float Process(float x) {
        const float y = a_ * x + b_ * y1_ + c_ * y2_;
        y2_ = y1_;
        y1_ = y;
        return y;
    }

private:
    float a_ = 1.0f, b_ = 0.0f, c_ = 0.0f, y1_ = 0.0f, y2_ = 0.0f;
};

// The glottal flow over one period (phase 0..1): opens over 40 %, closes over 20 %, then rests.
float GlottalFlow(float phase) {
    // The pieces meet at 1 at phase 0.4, and the second reaches 0 at 0.6. Closing is about twice
    // as steep as opening, which gives the pulse its bright edge.
    if (phase < 0.4f) return 0.5f * (1.0f - std::cos(Pi * phase / 0.4f));
    if (phase < 0.6f) return std::cos(0.5f * Pi * (phase - 0.4f) / 0.2f);
    return 0.0f;
}

// Glides by ratio, so equal times cover equal musical intervals: from 1.2 to a peak of 1.7 at
// 0.25, u = 0.125 gives about 1.43. Pitches must be above zero, and the clamp keeps both divisions
// off zero.
float PitchAt(const Syllable& s, float u) {
    const float peak = std::clamp(s.peakAt, 0.01f, 0.99f);
    if (u < peak) return s.fromPitch * std::pow(s.peakPitch / s.fromPitch, u / peak);
    return s.peakPitch * std::pow(s.toPitch / s.peakPitch, (u - peak) / (1.0f - peak));
}

Signal SpeakSyllable(const Syllable& s, const Speaker& who, Rng& rng) {
    const float onsetLength = s.onset == Onset::H ? 0.05f : (s.onset == Onset::K || s.onset == Onset::G) ? 0.03f : 0.0f;
    Signal part = Silence(onsetLength + s.length + 0.06f);
    std::array<Resonator, 5> tract;
    Biquad burst;
    burst.BandPass(2600.0f * who.formantScale, 2.0f);
    Biquad muffle;
    // A muffle of 0.7 puts the cut-off at 1980 Hz.
    muffle.LowPass(4500.0f - 3600.0f * who.muffle, 0.7f);
    const Formants from = FormantsOf(s.fromVowel);
    const Formants to = FormantsOf(s.toVowel);
    float phase = 0.0f;
    float previousFlow = 0.0f;
    float periodGain = 1.0f;
    float wander = 0.0f;
    bool oddPeriod = false;
    const float vibratoPhase = rng.Uniform();
    for (size_t i = 0; i < part.size(); ++i) {
        const float t = TimeOf(i);
        const float tv = t - onsetLength;  // time into the voicing
        // Stays 0 through the onset and 1 through the tail, so vowel and pitch hold still there.
        // The length must be above zero.
        const float u = std::clamp(tv / s.length, 0.0f, 1.0f);
        // The vowel glides with an ease, so the middle of the syllable holds the sound.
        const float glide = u * u * (3.0f - 2.0f * u);
        for (size_t k = 0; k < tract.size(); ++k) {
            const float hz = (from.hz[k] + (to.hz[k] - from.hz[k]) * glide) * who.formantScale;
            const float bw =
                (from.bandwidth[k] + (to.bandwidth[k] - from.bandwidth[k]) * glide) * (0.7f + 0.3f * who.formantScale);
            tract[k].Set(hz, bw);
        }
        // A leaky sum with a memory of about 1000 samples, so the pitch drifts instead of hissing.
        wander = 0.999f * wander + 0.001f * rng.White() * 30.0f;
        float pitch = who.baseHz * PitchAt(s, u) *
                      (1.0f + who.vibratoDepth * std::sin(TwoPi * (who.vibratoHz * t + vibratoPhase)) + who.jitter * wander);
        if (s.onset == Onset::Squeak) pitch *= 1.0f + 0.5f * std::exp(-std::max(0.0f, tv) / 0.03f);
        phase += pitch / SampleRate;
        if (phase >= 1.0f) {
            // Keeping the remainder holds the pitch true. The gain changes only here, where the
            // flow is near zero, so it makes no click.
            phase -= 1.0f;
            oddPeriod = !oddPeriod;
            periodGain = 1.0f + who.shimmer * rng.White();
            if (oddPeriod) periodGain *= 1.0f - 0.7f * who.fry;
        }
        const float flow = GlottalFlow(phase) * periodGain;
        // The lips radiate the flow's change, not the flow itself.
        const float voicing = (flow - previousFlow) * SampleRate / (pitch * 4.0f);
        previousFlow = flow;
        const float open = phase < 0.6f ? 1.0f : 0.3f;
        const float aspiration = who.breath * open * rng.White();
        const float voicedEnv = tv < 0.0f ? 0.0f : Gate(tv, 0.012f, s.length, 0.05f);
        float excitation = voicedEnv * (voicing + aspiration);
        switch (s.onset) {
            case Onset::H:
                // The noise outlasts the onset by 0.02 s, so it overlaps the start of the voicing.
                if (t < onsetLength + 0.02f) excitation += 0.6f * Gate(t, 0.01f, onsetLength, 0.02f) * rng.White();
                break;
            case Onset::K: excitation += 1.6f * Percussive(t, 0.0008f, 0.008f) * burst.Process(rng.White()); break;
            case Onset::G:
                excitation +=
                    0.8f * Percussive(t, 0.002f, 0.012f) * (burst.Process(rng.White()) + 0.5f * std::sin(TwoPi * who.baseHz * t));
                break;
            default: break;
        }
        float y = excitation;
        for (Resonator& r : tract) y = r.Process(y);
        if (who.muffle > 0.0f) y = muffle.Process(y);
        part[i] = s.gain * y;
    }
    return part;
}

}  // namespace

// Fields left out keep the defaults in Speaker, here shimmer, fry and muffle.
Speaker SoldierGoblin() {
    return {.baseHz = 420.0f, .formantScale = 1.45f, .vibratoHz = 8.0f, .vibratoDepth = 0.025f, .jitter = 0.02f, .breath = 0.1f};
}

// A put-on, wobbling grandeur.
Speaker RoyalGoblin() {
    return {.baseHz = 290.0f, .formantScale = 1.3f, .vibratoHz = 6.0f, .vibratoDepth = 0.05f, .jitter = 0.01f, .breath = 0.06f};
}

Speaker ShieldGoblin() {
    return {.baseHz = 190.0f,
            .formantScale = 1.12f,
            .vibratoHz = 5.0f,
            .vibratoDepth = 0.015f,
            .jitter = 0.03f,
            .breath = 0.12f,
            .fry = 0.45f};
}

// A big chest and a slow, heavy voice: lower than the shield goblin, a bigger throat, a growl.
Speaker BruteGoblin() {
    return {.baseHz = 118.0f,
            .formantScale = 0.95f,
            .vibratoHz = 3.5f,
            .vibratoDepth = 0.02f,
            .jitter = 0.035f,
            .breath = 0.16f,
            .fry = 0.6f};
}

Speaker SackCreature() {
    return {.baseHz = 480.0f, .formantScale = 1.6f, .vibratoHz = 9.0f, .jitter = 0.02f, .breath = 0.15f, .muffle = 0.7f};
}

// With fry at 0.6, every other period drops to 0.58 of its strength, which adds a rough edge at
// half the pitch, near 36 Hz.
Speaker Golem() {
    return {.baseHz = 72.0f,
            .formantScale = 0.72f,
            .vibratoHz = 2.5f,
            .vibratoDepth = 0.01f,
            .jitter = 0.015f,
            .shimmer = 0.15f,
            .breath = 0.14f,
            .fry = 0.6f};
}

// A syllable's start is where its consonant begins, so after an H the voicing comes 0.05 s later.
Signal Speak(const std::vector<Syllable>& syllables, const Speaker& speaker, float seconds, Rng& rng, bool wrap) {
    Signal out = Silence(seconds);
    for (const Syllable& s : syllables) MixInto(out, SpeakSyllable(s, speaker, rng), s.start, 1.0f, wrap);
    return out;
}

}  // namespace sfx
