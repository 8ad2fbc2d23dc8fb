#pragma once
// Reads the Ogg Opus clips the sound bank ships (compressed, so the install stays small) into the same
// 16-bit PCM the WAV reader gives. Opus always decodes at 48 kHz; mono and stereo files are accepted.

#include <filesystem>
#include <optional>
#include <span>
#include <string>

#include "engine/audio/WavFile.h"

namespace engine {

class OpusClip {
public:
    static constexpr int SampleRate = 48000;

    // Empty on failure, with the reason in `error` (when given).
    static std::optional<WavData> Read(const std::filesystem::path& path, std::string* error = nullptr);
    static std::optional<WavData> Parse(std::span<const uint8_t> bytes, std::string* error = nullptr);
};

// Reads a clip by its extension: ".opus" through OpusClip, anything else as WAV.
std::optional<WavData> ReadClip(const std::filesystem::path& path, std::string* error = nullptr);
// The same, but an Opus clip's samples are left undecoded: only its channels and length are filled in
// (for runs without a sound device, which keep time but play nothing).
std::optional<WavData> ReadClipLength(const std::filesystem::path& path, std::string* error = nullptr);

}  // namespace engine
