/*
 * Decodes Ogg Opus into 16-bit PCM through opusfile, or reads only its length, and sends other
 * extensions to the WAV reader. Read loads the file and hands its bytes to Parse, which does the
 * decoding; ReadClipLength opens the file directly and never decodes. Failures return an empty
 * optional, with the reason passed through Fail.
 */
#include "engine/audio/OpusClip.h"

#include <opusfile.h>

#include <memory>
#include <vector>

namespace engine {
namespace {

std::optional<WavData> Fail(std::string* error, std::string message) {
    if (error) *error = std::move(message);
    return std::nullopt;
}

// Lets unique_ptr free the opusfile handle on every return path, including the early failures.
struct CloseOpus {
    void operator()(OggOpusFile* file) const { op_free(file); }
};

}  // namespace

std::optional<WavData> OpusClip::Read(const std::filesystem::path& path, std::string* error) {
    const std::optional<std::vector<uint8_t>> bytes = ReadFileBytes(path, error);
    if (!bytes) return std::nullopt;
    std::string reason;
    auto data = Parse(*bytes, &reason);
    // Parse knows nothing of the path, so its reason is collected separately and prefixed here.
    if (!data) return Fail(error, path.string() + ": " + reason);
    return data;
}

std::optional<WavData> OpusClip::Parse(std::span<const uint8_t> bytes, std::string* error) {
    if (bytes.empty()) return Fail(error, "empty file");
    int status = 0;
    // The handle reads from the caller's bytes without copying them, so they must stay alive until
    // it is freed at the end of this function.
    std::unique_ptr<OggOpusFile, CloseOpus> file(op_open_memory(bytes.data(), bytes.size(), &status));
    if (!file) return Fail(error, "not an Ogg Opus stream (opusfile error " + std::to_string(status) + ")");
    const int channels = op_channel_count(file.get(), -1);
    if (channels != 1 && channels != 2) return Fail(error, "only mono and stereo clips are played");
    WavData data;
    data.sampleRate = SampleRate;
    data.channels = channels;
    // The stream knows its exact length (pre-skip and end trimming applied), so one allocation.
    const ogg_int64_t total = op_pcm_total(file.get(), -1);
    if (total > 0) data.samples.reserve(static_cast<size_t>(total) * static_cast<size_t>(channels));
    std::vector<opus_int16> chunk(static_cast<size_t>(5760 * channels));  // 120 ms, the largest Opus frame
    while (true) {
        // op_read takes the buffer size in values but returns frames per channel, hence the
        // multiplication below: 960 stereo frames append 1920 values.
        const int frames = op_read(file.get(), chunk.data(), static_cast<int>(chunk.size()), nullptr);
        if (frames == OP_HOLE) continue;  // a gap in a damaged stream: keep what follows
        if (frames < 0) return Fail(error, "damaged Opus data (opusfile error " + std::to_string(frames) + ")");
        if (frames == 0) break;
        data.samples.insert(data.samples.end(), chunk.begin(), chunk.begin() + frames * channels);
    }
    if (data.samples.empty()) return Fail(error, "no samples");
    return data;
}

std::optional<WavData> ReadClipLength(const std::filesystem::path& path, std::string* error) {
    // The comparison is case-sensitive, so "a.OPUS" goes to the WAV reader, here as in ReadClip.
    if (path.extension() != ".opus") return WavFile::Read(path, error);
    int status = 0;
    std::unique_ptr<OggOpusFile, CloseOpus> file(op_open_file(path.string().c_str(), &status));
    if (!file) return Fail(error, path.string() + ": not an Ogg Opus stream (opusfile error " + std::to_string(status) + ")");
    WavData data;
    data.sampleRate = OpusClip::SampleRate;
    data.channels = op_channel_count(file.get(), -1);
    const ogg_int64_t total = op_pcm_total(file.get(), -1);
    if (total <= 0) return Fail(error, path.string() + ": no samples");
    // With samples empty, the length is carried by this count: 96000 frames at 48000 Hz are 2 s.
    data.lengthOnlyFrames = static_cast<int>(total);
    return data;
}

std::optional<WavData> ReadClip(const std::filesystem::path& path, std::string* error) {
    if (path.extension() == ".opus") return OpusClip::Read(path, error);
    return WavFile::Read(path, error);
}

}  // namespace engine
