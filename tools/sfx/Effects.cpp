// Sound effects: every group the game plays. Short, dry and at one peak level; the game's group
// volumes balance them against each other.

#include <array>

#include "tools/sfx/Instruments.h"
#include "tools/sfx/Recipes.h"
#include "tools/sfx/Voices.h"

namespace sfx {
namespace {

// ---- Interface

Signal Click(float hz, uint32_t seed) {
    // The seed feeds only the noise layer, and the pitch comes from `hz` alone, so two clicks with
    // equal `hz` and different seeds differ just in their contact tick.
    Rng rng(seed);
    Signal out = Silence(0.05f);
    Biquad hp;
    hp.HighPass(3000.0f, 0.7f);
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = TimeOf(i);
        // Three layers with their own decays: the main tone (6 ms), a lower one at 0.31 of its
        // pitch that outlasts it (12 ms; 682 Hz under a 2200 Hz click) and a 2 ms noise tick. At
        // the end of the 50 ms buffer the slowest layer is down to about 0.006, so little is left
        // to cut off.
        out[i] = Percussive(t, 0.0005f, 0.006f) * std::sin(TwoPi * hz * t) +
                 0.35f * Percussive(t, 0.0005f, 0.012f) * std::sin(TwoPi * hz * 0.31f * t) +
                 0.3f * Percussive(t, 0.0002f, 0.002f) * hp.Process(rng.White());
    }
    return out;
}

Signal FailedClick() {
    Signal out = Silence(0.3f);
    const std::array<float, 2> notes{196.0f, 147.0f};
    for (size_t n = 0; n < notes.size(); ++n) {
        // Oscillator and filter are new for each note, so both blips start at phase 0 with an
        // empty filter and neither carries the other's tail.
        Oscillator osc;
        Biquad lp;
        lp.LowPass(1400.0f, 0.8f);
        Signal blip = Silence(0.12f);
        for (size_t i = 0; i < blip.size(); ++i) {
            const float t = TimeOf(i);
            // The gate starts to close at 75 ms and is at zero by 87 ms, while the next blip
            // starts at 120 ms. That 33 ms gap keeps the two notes apart.
            blip[i] = Gate(t, 0.004f, 0.075f, 0.012f) * lp.Process(osc.Square(notes[n]));
        }
        MixInto(out, blip, 0.12f * static_cast<float>(n));
    }
    return out;
}

// ---- Coins

Signal Coin(float semitones) {
    // Equal-tempered shift of both notes by one factor, so the interval between them stays the
    // same: +2 semitones gives 1.122 and moves 987.8 Hz to about 1109 Hz.
    const float scale = std::pow(2.0f, semitones / 12.0f);
    Signal out = Silence(0.4f);
    const std::array<float, 2> notes{987.8f * scale, 1318.5f * scale};
    for (size_t n = 0; n < notes.size(); ++n) {
        Oscillator osc;
        Signal note = Silence(n == 0 ? 0.08f : 0.32f);
        for (size_t i = 0; i < note.size(); ++i) {
            const float t = TimeOf(i);
            // The first note is gated to silence at 66 ms, just before the second enters at 70 ms,
            // so they don't overlap. The second has no hold and simply rings out, which is why its
            // buffer is four times longer.
            const float env = n == 0 ? Gate(t, 0.002f, 0.06f, 0.006f) : Percussive(t, 0.002f, 0.09f);
            note[i] = env * (0.8f * osc.Triangle(notes[n]) + 0.2f * std::sin(TwoPi * 2.0f * notes[n] * t));
        }
        MixInto(out, note, 0.07f * static_cast<float>(n));
    }
    return out;
}

Signal CoinSack(uint32_t seed) {
    Rng rng(seed);
    Signal out = Thud(140.0f, 80.0f, 0.06f, 0.25f, rng, 0.9f);
    // The thud is only 0.25 s long. MixInto drops whatever falls beyond its target, so the buffer
    // has to grow before the grunt and the coins go in.
    out.resize(IndexOf(0.85f), 0.0f);
    for (float& v : out) v *= 0.8f;
    MixInto(out, SackGrunt(seed), 0.0f, 0.9f);
    for (int n = 0; n < 16; ++n) {
        // The exponent crowds the coins towards the impact: a middling draw of 0.5 lands at 0.26
        // s, not 0.33 s. The latest possible start is 0.63 s, and with a 0.2 s bell that still
        // ends inside the 0.85 s buffer.
        const float at = 0.03f + 0.6f * std::pow(rng.Uniform(), 1.4f);
        // Later coins are quieter: the factor falls from about 0.97 for the first possible start
        // to 0.4 at 0.63 s, before the random spread.
        const float gain = 0.45f * (1.0f - 0.6f * at / 0.63f) * rng.Range(0.5f, 1.0f);
        MixInto(out, Bell(rng.Range(2600.0f, 4200.0f), 0.2f, 0.12f), at, gain);
    }
    return out;
}

Signal Kaching() {
    Rng rng(7);
    Signal out = Silence(1.0f);
    // "ka": the drawer's latch.
    Biquad band;
    band.BandPass(2500.0f, 1.2f);
    for (size_t i = 0; i < IndexOf(0.05f); ++i) {
        out[i] += 0.8f * Percussive(TimeOf(i), 0.0005f, 0.01f) * band.Process(rng.White());
    }
    MixInto(out, Thud(300.0f, 180.0f, 0.02f, 0.08f, rng, 0.4f), 0.0f, 0.5f);
    // "ching": two bells a fifth apart, then a few coins settling.
    MixInto(out, Bell(1760.0f, 0.9f, 1.4f), 0.06f, 0.7f);
    // The second bell comes 5 ms late, so the two strikes don't coincide exactly. Both bells end
    // before the 1 s buffer does (0.965 s at the latest).
    MixInto(out, Bell(2637.0f, 0.9f, 1.2f), 0.065f, 0.5f);
    for (int n = 0; n < 5; ++n) MixInto(out, Bell(rng.Range(3000.0f, 4500.0f), 0.15f, 0.1f), rng.Range(0.12f, 0.35f), 0.25f);
    return out;
}

// ---- Goblins

Signal Splat(uint32_t seed) {
    Rng rng(seed);
    Signal out = Silence(0.4f);
    Biquad lp;
    for (size_t i = 0; i < IndexOf(0.3f); ++i) {
        const float t = TimeOf(i);
        // The cut-off drops from 3500 Hz towards 300 Hz (about 1480 Hz after 50 ms), turning a
        // bright slap into a dull one. Setting it per sample changes only the coefficients; the
        // filter's history carries on, so the sweep has no steps.
        lp.LowPass(300.0f + 3200.0f * std::exp(-t / 0.05f), 1.4f);
        out[i] = Percussive(t, 0.002f, 0.07f) * lp.Process(rng.White());
    }
    // No noise is wanted here, yet Thud still draws one random number per sample. Changing this
    // thud's length therefore changes the pitch and timing of the drips below.
    MixInto(out, Thud(130.0f, 60.0f, 0.05f, 0.2f, rng, 0.0f), 0.0f, 0.7f);
    // Two drips flying off.
    for (int n = 0; n < 2; ++n) {
        Signal drip = Silence(0.04f);
        Oscillator osc;
        const float base = rng.Range(700.0f, 1000.0f);
        for (size_t i = 0; i < drip.size(); ++i) {
            const float t = TimeOf(i);
            // The pitch climbs by 48% over the drip's 40 ms, e.g. from 700 to 1036 Hz. The
            // oscillator adds up phase step by step, so it follows the moving pitch; sin(2 pi f t)
            // with a changing f would overshoot it.
            drip[i] = Percussive(t, 0.001f, 0.01f) * osc.Sine(base * (1.0f + 12.0f * t));
        }
        MixInto(out, drip, rng.Range(0.1f, 0.22f), 0.3f);
    }
    return out;
}

// ---- Rock

Signal RockStop(float hz, uint32_t seed) {
    Rng rng(seed);
    // The body falls from 1.8 to 0.55 times `hz`: 171 down to 52 Hz for a 95 Hz rock. Thud and
    // gravel share one generator, so their order is part of the sound.
    Signal out = Thud(hz * 1.8f, hz * 0.55f, 0.08f, 0.4f, rng, 0.7f);
    AddGravel(out, 5, 0.005f, 0.12f, 1200.0f, 3500.0f, rng, 0.12f);
    return out;
}

Signal RockRoll(uint32_t seed) {
    Rng rng(seed);
    const float seconds = 0.5f;
    Signal out = Silence(seconds);
    Biquad low;
    low.LowPass(380.0f, 0.8f);
    float brown = 0.0f;
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = TimeOf(i);
        // A leaky running sum of noise, weighted towards the lows. The 0.98 leak stops it from
        // wandering off: its value can never pass 0.2 / 0.02 = 10.
        brown = 0.98f * brown + 0.2f * rng.White();
        // The rock's faces meet the floor a dozen times a second.
        const float bump = 0.55f + 0.45f * std::pow(std::abs(std::sin(Pi * 11.0f * t)), 3.0f);
        // The gate closes at 0.48 s, within the half-second buffer. `bump` moves between 0.55 and
        // 1, so the rumble dips between contacts but doesn't stop.
        out[i] = Gate(t, 0.03f, seconds - 0.12f, 0.1f) * bump * low.Process(brown);
    }
    // Added after the gate, so the grit keeps its own level. A tick lasts at most 90 ms; one
    // starting at 0.4 s still fits.
    AddGravel(out, 14, 0.02f, 0.4f, 1500.0f, 4000.0f, rng, 0.05f);
    return out;
}

Signal Whoosh() {
    Rng rng(31);
    const float seconds = 0.55f;
    Signal out = Silence(seconds);
    Biquad band;
    for (size_t i = 0; i < out.size(); ++i) {
        const float u = TimeOf(i) / seconds;
        // Rises from zero and returns to zero, so the clip needs no other envelope. The 0.8
        // exponent pulls the peak forward to u = 0.42, about 0.23 s in, leaving a longer fall than
        // rise.
        const float swell = std::pow(std::sin(Pi * std::pow(u, 0.8f)), 2.0f);
        // The swell that sets the level also moves the band, from 350 Hz up to 1950 Hz and back,
        // so loudest and brightest coincide.
        band.BandPass(350.0f + 1600.0f * swell, 1.8f);
        out[i] = swell * band.Process(rng.White());
    }
    return out;
}

Signal Crash(float hz, uint32_t seed) {
    Rng rng(seed);
    Signal out = Thud(hz * 2.0f, hz * 0.5f, 0.22f, 0.95f, rng, 0.4f);
    Biquad lp;
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = TimeOf(i);
        // The noise darkens faster than it fades: the cut-off's time constant is 80 ms against 120
        // ms for the level, which leaves a low tail under the gravel.
        lp.LowPass(200.0f + 4000.0f * std::exp(-t / 0.08f), 0.8f);
        out[i] += 0.7f * Percussive(t, 0.001f, 0.12f) * lp.Process(rng.White());
    }
    AddGravel(out, 26, 0.03f, 0.7f, 900.0f, 4500.0f, rng, 0.12f);
    return out;
}

Signal Debris() {
    Rng rng(41);
    Signal out = Thud(160.0f, 90.0f, 0.04f, 0.45f, rng, 0.6f);
    // Only the thud is turned down. The gravel is added afterwards at full gain and so stands out
    // more against it.
    for (float& v : out) v *= 0.6f;
    AddGravel(out, 10, 0.0f, 0.3f, 1000.0f, 3500.0f, rng, 0.14f);
    return out;
}

Signal Explosion() {
    Rng rng(51);
    Signal out = Thud(110.0f, 28.0f, 0.45f, 2.2f, rng, 0.0f);
    Biquad lp;
    Biquad lp2;
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = TimeOf(i);
        const float cutoff = 150.0f + 6000.0f * std::exp(-t / 0.15f);
        // Two equal low-passes in series double the slope to 24 dB per octave. Both must get the
        // same cut-off on every sample; it runs from 6150 Hz down towards 150 Hz.
        lp.LowPass(cutoff, 0.7f);
        lp2.LowPass(cutoff, 0.7f);
        out[i] += 1.1f * Percussive(t, 0.004f, 0.45f) * lp2.Process(lp.Process(rng.White()));
    }
    AddGravel(out, 45, 0.05f, 1.4f, 700.0f, 4000.0f, rng, 0.1f);
    return out;
}

// ---- Jingles

struct Note {
    // Start time in seconds from the beginning of the tune; notes may overlap and need not be in
    // order, since they are simply summed.
    float at;
    float midi;
    // Seconds the note is meant to sound. What it adds as a tail is up to the voice.
    float length;
    float gain = 1.0f;
};

// `voice` is a plain function pointer taking pitch and length, so instruments with further
// parameters go through the small wrappers below. The result is exactly `seconds` long, and a note
// still ringing then is cut off.
Signal PlayNotes(const std::vector<Note>& notes, float seconds, Signal (*voice)(float, float)) {
    Signal out = Silence(seconds);
    for (const Note& n : notes) MixInto(out, voice(MidiToHz(n.midi), n.length), n.at, n.gain);
    return out;
}

// The extra 1.2 s is room to ring after the nominal length, so short notes in a run overlap
// instead of stopping dead.
Signal BellVoice(float hz, float length) { return Bell(hz, length + 1.2f, 0.8f); }
// Marimba's decay is fixed, so `length` doesn't sustain the note; it only decides how much of the
// ring is kept.
Signal MarimbaVoice(float hz, float length) { return Marimba(hz, length + 1.0f); }
// Brass adds its own release time, so the length goes through unchanged.
Signal BrassVoice(float hz, float length) { return Brass(hz, length, 0.8f); }

Signal LevelUpFanfare() {
    Signal out = PlayNotes({{0.0f, 67, 0.09f},
                            {0.1f, 72, 0.09f},
                            {0.2f, 76, 0.09f},
                            {0.3f, 79, 0.6f, 1.1f},
                            {0.3f, 72, 0.6f, 0.6f},
                            {0.3f, 76, 0.6f, 0.6f}},
                           1.4f, BrassVoice);
    // The last bell would ring until 1.88 s, but the inner tune stops at 1.1 s. Mixing it as one
    // part lets MixInto fade that cut edge.
    MixInto(out, PlayNotes({{0.32f, 91, 0.1f}, {0.4f, 96, 0.1f}, {0.48f, 100, 0.2f}}, 1.1f, BellVoice), 0.0f, 0.25f);
    return out;
}

Signal RewardGot() {
    Signal out = PlayNotes({{0.0f, 84, 0.05f},
                            {0.06f, 88, 0.05f},
                            {0.12f, 91, 0.05f},
                            {0.18f, 96, 0.3f},
                            {0.3f, 88, 0.4f, 0.5f},
                            {0.3f, 91, 0.4f, 0.5f}},
                           1.1f, BellVoice);
    MixInto(out, PlayNotes({{0.18f, 60, 0.4f}, {0.18f, 67, 0.4f}}, 1.0f, MarimbaVoice), 0.0f, 0.6f);
    return out;
}

Signal WinJingle() {
    Signal out = PlayNotes(
        {{0.0f, 72, 0.14f}, {0.15f, 76, 0.14f}, {0.3f, 79, 0.14f}, {0.45f, 84, 0.4f}, {0.9f, 83, 0.14f}, {1.05f, 84, 0.8f, 1.1f}},
        2.3f, MarimbaVoice);
    // The bass gets a separate PlayNotes call so that one gain sets its level under the tune,
    // while the notes' own gains stay free for accents.
    MixInto(out, PlayNotes({{0.0f, 48, 0.4f}, {0.45f, 55, 0.4f}, {0.9f, 43, 0.15f}, {1.05f, 48, 0.9f}}, 2.3f, MarimbaVoice), 0.0f,
            0.7f);
    MixInto(out, PlayNotes({{1.05f, 72, 0.8f}, {1.05f, 76, 0.8f}, {1.05f, 79, 0.8f}}, 2.3f, BrassVoice), 0.0f, 0.35f);
    MixInto(out, PlayNotes({{1.1f, 96, 0.2f}, {1.2f, 100, 0.3f}}, 1.2f, BellVoice), 0.0f, 0.2f);
    return out;
}

Signal WinWithLaugh() {
    // A cheekier tune, then the goblins left on the board laugh at you.
    Signal out = PlayNotes({{0.0f, 72, 0.14f}, {0.15f, 75, 0.14f}, {0.3f, 79, 0.14f}, {0.45f, 78, 0.14f}, {0.6f, 77, 0.5f, 1.1f}},
                           2.3f, MarimbaVoice);
    // The second bass note (41) lies three octaves under the tune's last note (77) and starts with
    // it at 0.6 s, so the phrase lands on both together.
    MixInto(out, PlayNotes({{0.0f, 48, 0.4f}, {0.6f, 41, 0.6f}}, 2.3f, MarimbaVoice), 0.0f, 0.7f);
    MixInto(out, GoblinLaughs(1.0f, 2.3f, 61), 0.0f, 0.8f);
    return out;
}

// ---- Loops (seamless: every part either wraps around the end or repeats a whole number of times)

Signal RumbleLoop() {
    Rng rng(71);
    const float seconds = 4.0f;
    // The extra half second is the overhang CloseLoop blends into the start. The filters begin
    // empty, and the blend also hides their settling.
    Signal longer = Silence(seconds + 0.5f);
    // Deep rumble (40-150 Hz) with a little 300 Hz grit, so small phone speakers still carry it.
    Biquad high;
    Biquad low;
    Biquad low2;
    Biquad grit;
    high.HighPass(40.0f, 0.7f);
    low.LowPass(150.0f, 0.7f);
    low2.LowPass(150.0f, 0.7f);
    grit.BandPass(300.0f, 1.2f);
    for (size_t i = 0; i < longer.size(); ++i) {
        const float t = TimeOf(i);
        const float noise = rng.White();
        // Swells at 0.5 and 1.25 Hz: whole cycles in four seconds.
        const float swell = 0.7f + 0.2f * std::sin(TwoPi * 0.5f * t) + 0.1f * std::sin(TwoPi * 1.25f * t);
        // All the filters run on the same noise sample: 40 Hz high-pass, then two low-passes for
        // the rumble, with the grit taken in parallel so the low-passes can't remove it.
        longer[i] = swell * (low2.Process(low.Process(high.Process(noise))) + 0.15f * grit.Process(noise));
    }
    // The first sample out is the one that followed the last sample kept, so playback crosses the
    // seam as if the noise had just gone on.
    Signal out = CloseLoop(longer, IndexOf(seconds));
    // Added after closing, as AddGravel doesn't wrap. Ticks start by 3.9 s and last at most 90 ms,
    // so none is cut at the seam.
    AddGravel(out, 12, 0.1f, seconds - 0.1f, 300.0f, 900.0f, rng, 0.04f);
    return out;
}

Signal RouletteSpin() {
    // Not a loop: long enough for the whole spin at its slowing pitch, so a spin never left running
    // can go on for ever.
    Rng rng(101);
    const float seconds = 9.0f;
    const float ticksPerSecond = 14.0f;
    Signal out = Silence(seconds);
    Biquad band;
    band.BandPass(500.0f, 0.8f);
    for (size_t i = 0; i < out.size(); ++i) out[i] = 0.04f * band.Process(rng.White());
    // 9 s at 14 ticks makes 126; leaving one out puts the last at 124 / 14 = 8.86 s, and its 50 ms
    // click ends before the buffer does.
    for (int n = 0; n < static_cast<int>(seconds * ticksPerSecond) - 1; ++n) {
        MixInto(out, Click(2600.0f + rng.Range(-100.0f, 100.0f), 200u + static_cast<uint32_t>(n)),
                static_cast<float>(n) / ticksPerSecond, rng.Range(0.7f, 1.0f));
    }
    return out;
}

Signal XpBar() {
    // A full bar is 1.3 s: a pentatonic climb the game seeks into, then a ring-out.
    const std::array<int, 5> pentatonic{0, 2, 4, 7, 9};
    std::vector<Note> notes;
    const int steps = 16;
    for (int n = 0; n < steps; ++n) {
        // The scale has five notes, so every fifth step goes up an octave: step 7 is octave 1,
        // degree 2, giving 72 + 12 + 4 = 88. The last step, 15, reaches 108.
        const int octave = n / 5;
        notes.push_back({1.3f * static_cast<float>(n) / steps, static_cast<float>(72 + 12 * octave + pentatonic[n % 5]), 0.06f,
                         0.6f + 0.4f * static_cast<float>(n) / steps});
    }
    Signal out = PlayNotes(notes, 1.7f, BellVoice);
    Oscillator osc;
    for (size_t i = 0; i < IndexOf(1.3f); ++i) {
        const float u = TimeOf(i) / 1.3f;
        // A quiet glide under the bells, fading in over the first 0.13 s. The power of 4 makes it
        // climb two octaves evenly to the ear: 300 Hz, 600 Hz halfway, 1200 Hz at the end.
        out[i] += 0.12f * std::min(1.0f, u * 10.0f) * osc.Triangle(300.0f * std::pow(4.0f, u));
    }
    return out;
}

}  // namespace

std::vector<Recipe> EffectRecipes() {
    // Loudness targets (LUFS): interface under everything, the rock and the explosion on top, the
    // jingles near the rock, loops and talk under the action. Music plays at -18 LUFS integrated.
    struct Row {
        std::string name;
        bool loop;
        float lufs;
        std::function<Signal()> make;
    };
    // Seeds are fixed per row, so a variant sounds the same on every run. The `loop` flag decides
    // the treatment, not the name: "roulette_spin_loop_1" is false here and is handled as a
    // one-shot.
    const std::vector<Row> rows{
        {"button_click_1", false, -24.0f, [] { return Click(2200.0f, 1); }},
        {"button_click_2", false, -24.0f, [] { return Click(1950.0f, 2); }},
        {"button_click_failed_1", false, -21.0f, FailedClick},
        {"shop_kaching_1", false, -17.0f, Kaching},
        {"moneys_small_1", false, -21.0f, [] { return Coin(0.0f); }},
        {"moneys_small_2", false, -21.0f, [] { return Coin(2.0f); }},
        {"moneys_small_3", false, -21.0f, [] { return Coin(-1.0f); }},
        {"money_sack_1", false, -18.0f, [] { return CoinSack(11); }},
        {"money_sack_2", false, -18.0f, [] { return CoinSack(12); }},
        {"goblin_splat_1", false, -19.0f, [] { return Splat(21); }},
        {"goblin_splat_2", false, -19.0f, [] { return Splat(22); }},
        {"rock_stop_1", false, -16.0f, [] { return RockStop(95.0f, 31); }},
        {"rock_stop_2", false, -16.0f, [] { return RockStop(85.0f, 32); }},
        {"rock_stop_3", false, -16.0f, [] { return RockStop(105.0f, 33); }},
        {"roca rodando_1", false, -21.0f, [] { return RockRoll(41); }},
        {"roca rodando_2", false, -21.0f, [] { return RockRoll(42); }},
        {"rock_woosh_1", false, -21.0f, Whoosh},
        {"rock_crash_1", false, -14.0f, [] { return Crash(70.0f, 51); }},
        {"rock_crash_2", false, -14.0f, [] { return Crash(62.0f, 52); }},
        {"rock_debris1_1", false, -18.0f, Debris},
        {"level_explode_1", false, -12.0f, Explosion},
        {"win_goblin_new_1", false, -15.0f, LevelUpFanfare},
        {"item_got_1", false, -16.0f, RewardGot},
        {"win_sound_1", false, -15.0f, WinJingle},
        {"win_sound_laugh_1", false, -15.0f, WinWithLaugh},
        {"rumble_loop_1", true, -24.0f, RumbleLoop},
        {"roulette_spin_loop_1", false, -22.0f, RouletteSpin},
        {"level_bar_final_1", false, -20.0f, XpBar},
    };
    std::vector<Recipe> r;
    for (const Row& row : rows) {
        // Loops are judged by their loudness over the whole length, one-shots by their loudest 400
        // ms, so silence after a short hit doesn't count against it.
        const Loudness measure = row.loop ? Loudness::Integrated : Loudness::Peak;
        r.push_back({row.name, row.loop, row.lufs, measure, Mono(row.make)});
    }
    for (Recipe& voice : VoiceRecipes()) r.push_back(std::move(voice));
    return r;
}

}  // namespace sfx
