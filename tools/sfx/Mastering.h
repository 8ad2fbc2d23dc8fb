#pragma once
// The last step of every sound: no DC, no click at the ends, a peak at -1 dBFS, then 16-bit mono WAV.

#include <filesystem>

#include "tools/sfx/Dsp.h"

namespace sfx {

// One-shots get short fades at both ends; loops are left whole so their seam stays seamless.
void Finish(Signal& signal, bool loop);
// Writes 16-bit mono PCM at SampleRate; false (with a message on stderr) when the file cannot be written.
bool WriteWav(const std::filesystem::path& path, const Signal& signal);

}  // namespace sfx
