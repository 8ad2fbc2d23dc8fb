#pragma once
// Reads the PCM WAV files of the sound bank into memory. Only what our own bank and ordinary editors
// write is accepted (8- or 16-bit PCM, mono or stereo); anything else is refused with a message.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

// Decoded PCM: interleaved signed 16-bit samples.
struct WavData {
    int sampleRate = 44100;
    int channels = 1;
    std::vector<int16_t> samples;
    int lengthOnlyFrames = 0;  // the length read from a header when the samples were not decoded

    int FrameCount() const {
        if (samples.empty()) return lengthOnlyFrames;
        return channels > 0 ? static_cast<int>(samples.size()) / channels : 0;
    }
    float Duration() const { return sampleRate > 0 ? static_cast<float>(FrameCount()) / sampleRate : 0.0f; }
};

// A whole file's bytes; empty with a reason in `error` when it cannot be read.
std::optional<std::vector<uint8_t>> ReadFileBytes(const std::filesystem::path& path, std::string* error);

class WavFile {
public:
    // Empty on failure, with the reason in `error` (when given).
    static std::optional<WavData> Read(const std::filesystem::path& path, std::string* error = nullptr);
    static std::optional<WavData> Parse(std::span<const uint8_t> bytes, std::string* error = nullptr);
};

}  // namespace engine
