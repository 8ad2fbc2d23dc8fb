#pragma once
// The voices the sound bank plays: tuned percussion, plucks, brass, impacts and a small formant
// "creature" voice for the goblins and the golem. Each returns a fresh signal starting at time 0.

#include <vector>

#include "tools/sfx/Dsp.h"

namespace sfx {

// Inharmonic struck metal (coins, bells); `ring` scales every partial's decay.
Signal Bell(float hz, float seconds, float ring = 1.0f);
// Warm wooden bar: a sine with quickly fading overtones.
Signal Marimba(float hz, float seconds);
// Plucked string (Karplus-Strong); `damping` 0..1, higher is duller.
Signal Pluck(float hz, float seconds, Rng& rng, float damping = 0.5f);
// Saw through a low-pass that opens with the note, like a short horn.
Signal Brass(float hz, float seconds, float brightness = 1.0f);
// A body hitting the floor: a falling sine with a burst of low noise.
Signal Thud(float fromHz, float toHz, float decay, float seconds, Rng& rng, float noise = 0.5f);
// Grit: `count` short band-passed noise ticks spread over [from, to] seconds, getting quieter.
void AddGravel(Signal& target, int count, float from, float to, float lowHz, float highHz, Rng& rng, float gain);

enum class Vowel { A, E, I, O, U };

struct Syllable {
    float start = 0.0f;      // seconds
    float length = 0.2f;     // seconds
    float fromHz = 300.0f;   // pitch at the start
    float toHz = 300.0f;     // pitch at the end
    Vowel fromVowel = Vowel::A;
    Vowel toVowel = Vowel::A;
    float consonant = 0.0f;  // 0..1: a noisy onset ("k", "t") before the vowel
};

struct VoiceStyle {
    float formantScale = 1.0f;  // >1 smaller throat (goblin), <1 bigger (golem)
    float vibratoHz = 6.0f;
    float vibratoDepth = 0.02f; // fraction of the pitch
    float growl = 0.0f;         // 0..1 rough amplitude wobble
    float breath = 0.05f;       // noise in the source
};

// Renders the syllables through three vowel formants into a signal `seconds` long.
Signal Speak(const std::vector<Syllable>& syllables, const VoiceStyle& style, float seconds, Rng& rng, bool wrap = false);

}  // namespace sfx
