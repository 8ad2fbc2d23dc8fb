/*
 * Brings rendered channels to their target loudness and stores them as Ogg Opus or WAV. Finish
 * removes DC, fades the edges of one-shots, measures, and applies one gain in place, held back by
 * a true-peak ceiling; the writers store the samples as given, so it has to run before them.
 * Channels are kept apart in memory and interleaved for the meters and the files. Loops are
 * treated differently on both sides: Finish leaves their edges alone, and WriteOpus adds a hidden
 * lead-in.
 */
#include "tools/sfx/Mastering.h"

#include <ebur128.h>
#include <ogg/ogg.h>
#include <opusenc.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <vector>

namespace sfx {
namespace {

struct CloseMeter {
    // ebur128_destroy wants the address of the pointer because it also clears it; here that is
    // just the local copy.
    void operator()(ebur128_state* state) const { ebur128_destroy(&state); }
};
using Meter = std::unique_ptr<ebur128_state, CloseMeter>;

// Frame by frame, as the libraries and WAV expect: in stereo, frame 2 of the right channel lands
// at index 5. The first channel sets the length, so there must be one and the others must be at
// least as long.
std::vector<float> Interleave(const Channels& channels) {
    const size_t frames = channels.front().size();
    std::vector<float> out(frames * channels.size());
    for (size_t i = 0; i < frames; ++i) {
        for (size_t c = 0; c < channels.size(); ++c) out[i * channels.size() + c] = channels[c][i];
    }
    return out;
}

// A mono effect counts as heard from both speakers, as the meters' dual-mono rule has it.
void MarkDualMono(ebur128_state* meter, const Channels& channels) {
    if (channels.size() == 1) ebur128_set_channel(meter, 0, EBUR128_DUAL_MONO);
}

float MeasureLoudness(const Channels& channels, Loudness measure) {
    const auto count = static_cast<unsigned>(channels.size());
    Meter meter(ebur128_init(count, SampleRate, EBUR128_MODE_M | EBUR128_MODE_I));
    MarkDualMono(meter.get(), channels);
    std::vector<float> samples = Interleave(channels);
    // A clip shorter than the 400 ms window is measured as itself followed by silence.
    const size_t window = IndexOf(0.4f);
    // The padding lowers the reading: a steady 0.1 s sound fills a quarter of the window and
    // measures about 6 dB quieter than the same sound held for 0.4 s.
    if (samples.size() / count < window) samples.resize(window * count, 0.0f);
    if (measure == Loudness::Integrated) {
        ebur128_add_frames_float(meter.get(), samples.data(), samples.size() / count);
        // Stays at minus infinity if the meter gives no value; Finish tests for that.
        double lufs = -HUGE_VAL;
        ebur128_loudness_global(meter.get(), &lufs);
        return static_cast<float>(lufs);
    }
    double loudest = -HUGE_VAL;
    const size_t step = IndexOf(0.01f);
    for (size_t at = 0; at < samples.size() / count; at += step) {
        const size_t frames = std::min(step, samples.size() / count - at);
        ebur128_add_frames_float(meter.get(), samples.data() + at * count, frames);
        double momentary = -HUGE_VAL;
        // Readings start once a full window has gone in, after 40 steps of 10 ms, and repeat at
        // each step, so the loudest stretch is found to within 10 ms.
        if (at + frames >= window && ebur128_loudness_momentary(meter.get(), &momentary) == EBUR128_SUCCESS) {
            loudest = std::max(loudest, momentary);
        }
    }
    return static_cast<float>(loudest);
}

float MeasureTruePeakDb(const Channels& channels) {
    const auto count = static_cast<unsigned>(channels.size());
    // True peak estimates the wave between the samples, which can be higher than any sample.
    Meter meter(ebur128_init(count, SampleRate, EBUR128_MODE_TRUE_PEAK));
    const std::vector<float> samples = Interleave(channels);
    ebur128_add_frames_float(meter.get(), samples.data(), samples.size() / count);
    double peak = 0.0;
    for (unsigned c = 0; c < count; ++c) {
        double p = 0.0;
        ebur128_true_peak(meter.get(), c, &p);
        peak = std::max(peak, p);
    }
    // The logarithm of zero is avoided; silence reports minus infinity.
    return peak > 0.0 ? static_cast<float>(20.0 * std::log10(peak)) : -HUGE_VALF;
}

void Scale(Channels& channels, float gain) {
    for (Signal& signal : channels) {
        for (float& v : signal) v *= gain;
    }
}

// A decoder starting cold gets its first frames wrong by several times the codec's usual error, which
// at a loop's seam is a click. So a loop is encoded with its own last 80 ms in front (the pre-roll the
// Ogg Opus rules give for a decoder to settle) and that lead is added to the stream's pre-skip: every
// decoder drops it and starts on the loop's first sample already settled, as if it had just played
// the end.
constexpr size_t LoopLead = 3840;

// Adds `extra` samples to the pre-skip in the OpusHead of the Ogg Opus file at `path` (the stream's
// first page) and fixes that page's checksum.
bool AddPreSkip(const std::filesystem::path& path, size_t extra) {
    // Opened for reading and writing so that the existing file is not truncated. The encoder must
    // have closed it by now.
    std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
    // The largest page Ogg allows: a 27-byte header, 255 segment sizes and 255 segments of 255
    // bytes.
    std::vector<unsigned char> page(27 + 255 + 255 * 255);
    file.read(reinterpret_cast<char*>(page.data()), static_cast<std::streamsize>(page.size()));
    const auto got = static_cast<size_t>(file.gcount());
    file.clear();  // a file shorter than the buffer ends the read at its end
    // Byte 26 holds the number of segments. The size table that follows is only read once it is
    // known to have been loaded.
    if (got < 27 || std::memcmp(page.data(), "OggS", 4) != 0 || got < 27 + size_t{page[26]}) return false;
    const size_t headerBytes = 27 + size_t{page[26]};
    size_t bodyBytes = 0;
    for (size_t i = 27; i < headerBytes; ++i) bodyBytes += page[i];
    unsigned char* head = page.data() + headerBytes;
    if (got < headerBytes + bodyBytes || bodyBytes < 19 || std::memcmp(head, "OpusHead", 8) != 0) return false;
    // A 16-bit little-endian count of 48 kHz samples. For example, 312 + 3840 = 4152 is stored as
    // 0x38, 0x10. A sum that doesn't fit is refused, not wrapped.
    const size_t preSkip = size_t{head[10]} | (size_t{head[11]} << 8);
    if (preSkip + extra > 0xffff) return false;
    head[10] = static_cast<unsigned char>(preSkip + extra);
    head[11] = static_cast<unsigned char>((preSkip + extra) >> 8);
    ogg_page og{page.data(), static_cast<long>(headerBytes), head, static_cast<long>(bodyBytes)};
    // The checksum covers the changed bytes and is written into the header inside `page`, so this
    // comes after the edit and before the write. The page keeps its size, so the rest of the file
    // stays in place.
    ogg_page_checksum_set(&og);
    file.seekp(0);
    file.write(reinterpret_cast<const char*>(page.data()), static_cast<std::streamsize>(headerBytes + bodyBytes));
    return static_cast<bool>(file);
}

void PutU32(std::ofstream& out, uint32_t v) {
    // Shifts fix the byte order to little-endian, as WAV requires, whatever the machine's own
    // order is.
    const char bytes[4] = {static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16),
                           static_cast<char>(v >> 24)};
    out.write(bytes, 4);
}

void PutU16(std::ofstream& out, uint16_t v) {
    const char bytes[2] = {static_cast<char>(v), static_cast<char>(v >> 8)};
    out.write(bytes, 2);
}

}  // namespace

Mastered Finish(Channels& channels, const Recipe& recipe) {
    Mastered result;
    // Nothing to measure: the default result goes back.
    if (channels.empty() || channels.front().empty()) return result;
    for (Signal& signal : channels) {
        if (recipe.loop) {
            // A constant offset is the only DC a loop can lose without touching its seam.
            double sum = 0.0;
            for (float v : signal) sum += v;
            const auto mean = static_cast<float>(sum / static_cast<double>(signal.size()));
            for (float& v : signal) v -= mean;
        } else {
            // One filter per channel, so no channel starts with another's history.
            Biquad dc;
            dc.HighPass(25.0f, 0.707f);
            for (float& v : signal) v = dc.Process(v);
            // At most a quarter of the clip per fade, so the two never overlap. Under four samples
            // both lengths are 0 and the loops, with their divisions, don't run.
            const size_t in = std::min(signal.size() / 4, IndexOf(0.002f));
            const size_t out = std::min(signal.size() / 4, IndexOf(0.012f));
            for (size_t i = 0; i < in; ++i) signal[i] *= static_cast<float>(i) / static_cast<float>(in);
            for (size_t i = 0; i < out; ++i) signal[signal.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(out);
        }
    }
    const float measured = MeasureLoudness(channels, recipe.measure);
    // Silence measures as minus infinity and would ask for infinite gain. The channels are then
    // left unscaled.
    if (!std::isfinite(measured)) return result;
    float gainDb = recipe.lufs - measured;
    const float peakDb = MeasureTruePeakDb(channels) + gainDb;
    if (peakDb > CeilingDbtp) {
        // The ceiling wins over the loudness target: a peak 2 dB too high takes 2 dB off the gain,
        // and the clip ends 2 dB under its target.
        gainDb -= peakDb - CeilingDbtp;
        result.ceilingLimited = true;
    }
    // One gain for all channels keeps the stereo balance.
    Scale(channels, std::pow(10.0f, gainDb / 20.0f));
    result.lufs = measured + gainDb;
    result.truePeakDb = MeasureTruePeakDb(channels);
    return result;
}

bool WriteOpus(const std::filesystem::path& path, const Channels& channels, int bitsPerSecond, bool music, bool loop) {
    int error = 0;
    OggOpusComments* comments = ope_comments_create();
    OggOpusEnc* encoder =
        ope_encoder_create_file(path.string().c_str(), comments, SampleRate, static_cast<int>(channels.size()), 0, &error);
    if (!encoder) {
        ope_comments_destroy(comments);
        std::fprintf(stderr, "sfx: cannot write %s: %s\n", path.string().c_str(), ope_strerror(error));
        return false;
    }
    ope_encoder_ctl(encoder, OPUS_SET_BITRATE(bitsPerSecond));
    ope_encoder_ctl(encoder, OPUS_SET_COMPLEXITY(10));
    ope_encoder_ctl(encoder, OPUS_SET_SIGNAL(music ? OPUS_SIGNAL_MUSIC : OPUS_AUTO));
    const size_t frames = channels.front().size();
    // A loop shorter than the lead can only give its own length.
    const size_t lead = loop ? std::min(LoopLead, frames) : 0;
    const std::vector<float> samples = Interleave(channels);
    if (lead > 0) {
        const size_t count = channels.size();
        // The offset counts interleaved samples, the length counts frames. A 4 s loop (192000
        // frames) starts its lead at frame 188160.
        error = ope_encoder_write_float(encoder, samples.data() + (frames - lead) * count, static_cast<int>(lead));
    }
    if (error == OPE_OK) error = ope_encoder_write_float(encoder, samples.data(), static_cast<int>(frames));
    if (error == OPE_OK) error = ope_encoder_drain(encoder);
    // Runs after a failed write too, and it has to come before AddPreSkip reopens the file.
    ope_encoder_destroy(encoder);
    ope_comments_destroy(comments);
    if (error != OPE_OK) {
        std::fprintf(stderr, "sfx: cannot encode %s: %s\n", path.string().c_str(), ope_strerror(error));
        return false;
    }
    if (lead > 0 && !AddPreSkip(path, lead)) {
        std::fprintf(stderr, "sfx: cannot mark the loop's lead in %s\n", path.string().c_str());
        return false;
    }
    return true;
}

bool WriteWav(const std::filesystem::path& path, const Channels& channels) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) {
        std::fprintf(stderr, "sfx: cannot write %s\n", path.string().c_str());
        return false;
    }
    const auto count = static_cast<uint16_t>(channels.size());
    const std::vector<float> samples = Interleave(channels);
    const auto dataBytes = static_cast<uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8
    // for the data chunk's header make 36.
    PutU32(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    PutU32(out, 16);
    PutU16(out, 1);  // PCM
    PutU16(out, count);
    PutU32(out, SampleRate);
    // Bytes per second: two per sample and channel, so 192000 for stereo.
    PutU32(out, SampleRate * 2u * count);
    PutU16(out, static_cast<uint16_t>(2 * count));
    PutU16(out, 16);
    out.write("data", 4);
    PutU32(out, dataBytes);
    for (float v : samples) {
        // Without the clamp, a sample beyond full scale would not fit 16 bits and could wrap to
        // the opposite sign.
        const float clamped = std::clamp(v, -1.0f, 1.0f);
        PutU16(out, static_cast<uint16_t>(static_cast<int16_t>(std::lround(clamped * 32767.0f))));
    }
    return static_cast<bool>(out);
}

}  // namespace sfx
