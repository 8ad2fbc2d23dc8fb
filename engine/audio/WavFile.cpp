/*
 * Turns a RIFF/WAVE byte buffer into interleaved signed 16-bit samples. Read loads the whole file,
 * hands the bytes to Parse and puts the path in front of a parse error; Parse works on memory
 * alone, walking the chunks from offset 12 and returning as soon as it has converted a data chunk.
 * The format chunk has to come first, because its fields decide how the samples are read. Failures
 * return an empty optional and set the error string if the caller passed one.
 */
#include "engine/audio/WavFile.h"

#include <cstring>
#include <fstream>
#include <iterator>

namespace engine {
namespace {

// Assembles the value byte by byte, low byte first, so neither the host's byte order nor the
// alignment of `p` matters. The casts come before the shifts because a byte of 0x80 or more
// shifted by 24 would not fit a signed int.
uint32_t ReadU32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
           (static_cast<uint32_t>(p[3]) << 24);
}

uint16_t ReadU16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

std::optional<WavData> Fail(std::string* error, std::string message) {
    if (error) *error = std::move(message);
    return std::nullopt;
}

}  // namespace

std::optional<std::vector<uint8_t>> ReadFileBytes(const std::filesystem::path& path, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error) *error = "cannot open " + path.string();
        return std::nullopt;
    }
    return std::vector<uint8_t>{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::optional<WavData> WavFile::Read(const std::filesystem::path& path, std::string* error) {
    const std::optional<std::vector<uint8_t>> bytes = ReadFileBytes(path, error);
    if (!bytes) return std::nullopt;
    std::string reason;
    auto data = Parse(*bytes, &reason);
    if (!data) return Fail(error, path.string() + ": " + reason);
    return data;
}

std::optional<WavData> WavFile::Parse(std::span<const uint8_t> bytes, std::string* error) {
    // The length test must stay first: it keeps the two compares inside a short buffer.
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
        return Fail(error, "not a RIFF/WAVE file");
    }
    uint16_t format = 0;
    uint16_t channels = 0;
    uint32_t sampleRate = 0;
    uint16_t bits = 0;
    bool haveFormat = false;
    size_t offset = 12;
    // Needs a full 8-byte chunk header, so fewer trailing bytes are ignored and `available` below
    // cannot wrap under zero.
    while (offset + 8 <= bytes.size()) {
        const uint8_t* chunk = bytes.data() + offset;
        const uint32_t size = ReadU32(chunk + 4);
        const size_t body = offset + 8;
        const size_t available = bytes.size() - body;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (size < 16 || available < 16) return Fail(error, "truncated format chunk");
            format = ReadU16(chunk + 8);
            channels = ReadU16(chunk + 10);
            sampleRate = ReadU32(chunk + 12);
            bits = ReadU16(chunk + 22);
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            if (!haveFormat) return Fail(error, "data chunk before format chunk");
            // 0xFFFE (extensible) carries plain PCM for what we accept; the bit depth check guards the rest.
            if (format != 1 && format != 0xFFFE) return Fail(error, "not PCM (format " + std::to_string(format) + ")");
            if (channels < 1 || channels > 2) return Fail(error, std::to_string(channels) + " channels; mono or stereo only");
            if (bits != 8 && bits != 16) return Fail(error, std::to_string(bits) + "-bit samples; 8 or 16 only");
            if (sampleRate < 1000 || sampleRate > 192000) return Fail(error, "sample rate " + std::to_string(sampleRate));
            // A writer that crashed mid-file leaves a size larger than the file: keep what is there.
            const size_t length = std::min<size_t>(size, available);
            WavData data;
            data.sampleRate = static_cast<int>(sampleRate);
            data.channels = channels;
            const uint8_t* pcm = bytes.data() + body;
            if (bits == 16) {
                // Keeps whole frames only: 10 bytes of 16-bit stereo hold 5 samples, of which 4
                // are kept.
                const size_t count = length / 2 / channels * channels;
                data.samples.resize(count);
                for (size_t i = 0; i < count; ++i) data.samples[i] = static_cast<int16_t>(ReadU16(pcm + 2 * i));
            } else {
                const size_t count = length / channels * channels;
                data.samples.resize(count);
                // 8-bit WAV samples are unsigned with silence at 128: 0 becomes -32768, 128
                // becomes 0 and 255 becomes 32512.
                for (size_t i = 0; i < count; ++i) data.samples[i] = static_cast<int16_t>((pcm[i] - 128) << 8);
            }
            return data;
        }
        offset = body + size + (size & 1u);  // chunks are padded to an even length
    }
    return Fail(error, haveFormat ? "no data chunk" : "no format chunk");
}

}  // namespace engine
