#pragma once
// A small creature voice: a glottal pulse source with jitter, shimmer and breath, shaped by five
// cascaded formant resonators that glide between vowels. Who speaks (a squeaky soldier goblin, a
// pompous royal, a bulky shield bearer, the deep slow golem) is a `Speaker`; what they say is a list of
// `Syllable`s with pitch contours and consonant onsets.

#include <vector>

#include "tools/sfx/Dsp.h"

namespace sfx {

enum class Vowel { A, E, I, O, U, Uh, Ae };

enum class Onset {
    None,
    H,      // breathy: aspiration through the vowel's formants (laughs, sighs)
    K,      // a dry burst, then voicing
    G,      // a short voiced burst
    Squeak  // the pitch starts a fifth high and snaps down
};

struct Syllable {
    float start = 0.0f;      // seconds
    float length = 0.2f;     // seconds of voicing after the onset
    float fromPitch = 1.0f;  // multiples of the speaker's base pitch
    float peakPitch = 1.0f;  // reached at `peakAt` of the length
    float toPitch = 1.0f;
    float peakAt = 0.3f;
    Vowel fromVowel = Vowel::A;
    Vowel toVowel = Vowel::A;
    Onset onset = Onset::None;
    float gain = 1.0f;
};

struct Speaker {
    float baseHz = 300.0f;
    float formantScale = 1.0f;  // >1 a smaller throat (goblins), <1 a bigger one (the golem)
    float vibratoHz = 5.5f;
    float vibratoDepth = 0.02f;  // fraction of the pitch
    float jitter = 0.01f;        // random pitch wander, fraction of the pitch
    float shimmer = 0.08f;       // random loudness wander from period to period
    float breath = 0.08f;        // aspiration mixed into the voicing
    float fry = 0.0f;            // 0..1 creak: every other period weaker, a rough low edge
    float muffle = 0.0f;         // 0..1: heard through cloth (a coin sack)
};

// The registers of the game's creatures.
Speaker SoldierGoblin();
Speaker RoyalGoblin();
Speaker ShieldGoblin();
Speaker BruteGoblin();
Speaker SackCreature();
Speaker Golem();

// Renders the syllables into a signal `seconds` long; with `wrap`, tails run round to the start.
Signal Speak(const std::vector<Syllable>& syllables, const Speaker& speaker, float seconds, Rng& rng, bool wrap = false);

}  // namespace sfx
