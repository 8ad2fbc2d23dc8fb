#pragma once
// Stereo for the music: a mix bus that places mono parts by equal-power panning, and a small stone
// room whose left and right tails are decorrelated so the reverb has width.

#include "tools/sfx/Dsp.h"

namespace sfx {

struct Stereo {
    Signal left;
    Signal right;
};

class StereoMix {
public:
    explicit StereoMix(float seconds) : mix_{Silence(seconds), Silence(seconds)} {}
    // `pan` from -1 (left) to 1 (right); `wrap` runs what passes the end round to the start.
    void Add(const Signal& part, float at, float gain, float pan, bool wrap) {
        const float angle = (std::clamp(pan, -1.0f, 1.0f) + 1.0f) * 0.25f * Pi;
        MixInto(mix_.left, part, at, gain * std::cos(angle), wrap);
        MixInto(mix_.right, part, at, gain * std::sin(angle), wrap);
    }
    Stereo Take() { return std::move(mix_); }

private:
    Stereo mix_;
};

// Schroeder's room (four damped combs, two all-passes) per side, with different delays left and
// right; run round the signal three times so the tail of the end is already ringing at the start.
Stereo StereoRoom(const Stereo& dry);

}  // namespace sfx
