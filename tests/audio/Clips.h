#pragma once
// Clips made in memory, so the sound tests do not depend on what the sound bank sounds like.

#include <cmath>
#include <cstdint>

#include "engine/audio/WavFile.h"

namespace audiotest {

// A mono clip `seconds` long: a sine at `hz`, or silence when `hz` is 0.
inline engine::WavData Tone(float seconds, float hz = 440.0f, int rate = 44100) {
    engine::WavData data;
    data.sampleRate = rate;
    data.channels = 1;
    data.samples.resize(static_cast<size_t>(seconds * static_cast<float>(rate)));
    for (size_t i = 0; i < data.samples.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        data.samples[i] = static_cast<int16_t>(hz > 0.0f ? 20000.0 * std::sin(2.0 * 3.14159265358979 * hz * t) : 0.0);
    }
    return data;
}

}  // namespace audiotest
