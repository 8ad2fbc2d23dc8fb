#pragma once
// The instruments the sound bank plays: tuned percussion, plucks, brass, impacts. Each returns a fresh
// signal starting at time 0. The creatures' voices are in Voice.h.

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

}  // namespace sfx
