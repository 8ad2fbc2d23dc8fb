#pragma once
// The last step of every sound: no DC, no click at the ends, the recipe's loudness (measured as
// EBU R 128 loudness meters do) under a true-peak ceiling, then an Ogg Opus file.

#include <filesystem>
#include <string>

#include "tools/sfx/Recipes.h"

namespace sfx {

// True-peak ceiling before encoding; the codec's own overshoot stays under -1 dBTP.
constexpr float CeilingDbtp = -2.0f;

struct Mastered {
    float lufs = 0.0f;        // after mastering
    float truePeakDb = 0.0f;  // after mastering
    bool ceilingLimited = false;
};

// One-shots get short fades at both ends; loops are left whole so their seam stays seamless.
Mastered Finish(Channels& channels, const Recipe& recipe);
// Ogg Opus at `bitsPerSecond`; false (with a message on stderr) when the file cannot be written. A
// loop's stream starts with its own end as decoder pre-roll, so playing it round has no seam.
bool WriteOpus(const std::filesystem::path& path, const Channels& channels, int bitsPerSecond, bool music, bool loop);
// 16-bit PCM WAV, for looking at and listening to the bank while working on it.
bool WriteWav(const std::filesystem::path& path, const Channels& channels);

}  // namespace sfx
