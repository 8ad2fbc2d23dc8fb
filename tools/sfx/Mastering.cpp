#include "tools/sfx/Mastering.h"

#include <cstdio>
#include <fstream>

namespace sfx {
namespace {

constexpr float PeakTarget = 0.891f;  // -1 dBFS

void PutU32(std::ofstream& out, uint32_t v) {
    const char bytes[4] = {static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16),
                           static_cast<char>(v >> 24)};
    out.write(bytes, 4);
}

void PutU16(std::ofstream& out, uint16_t v) {
    const char bytes[2] = {static_cast<char>(v), static_cast<char>(v >> 8)};
    out.write(bytes, 2);
}

}  // namespace

void Finish(Signal& signal, bool loop) {
    if (signal.empty()) return;
    if (loop) {
        // A constant offset is the only DC a loop can lose without touching its seam.
        double sum = 0.0;
        for (float v : signal) sum += v;
        const auto mean = static_cast<float>(sum / static_cast<double>(signal.size()));
        for (float& v : signal) v -= mean;
    } else {
        Biquad dc;
        dc.HighPass(25.0f, 0.707f);
        for (float& v : signal) v = dc.Process(v);
        const size_t in = std::min(signal.size() / 4, IndexOf(0.002f));
        const size_t out = std::min(signal.size() / 4, IndexOf(0.012f));
        for (size_t i = 0; i < in; ++i) signal[i] *= static_cast<float>(i) / static_cast<float>(in);
        for (size_t i = 0; i < out; ++i) signal[signal.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(out);
    }
    float peak = 0.0f;
    for (float v : signal) peak = std::max(peak, std::abs(v));
    if (peak > 0.0f) {
        const float gain = PeakTarget / peak;
        for (float& v : signal) v *= gain;
    }
}

bool WriteWav(const std::filesystem::path& path, const Signal& signal) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) {
        std::fprintf(stderr, "sfx: cannot write %s\n", path.string().c_str());
        return false;
    }
    const auto dataBytes = static_cast<uint32_t>(signal.size() * 2);
    out.write("RIFF", 4);
    PutU32(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    PutU32(out, 16);
    PutU16(out, 1);  // PCM
    PutU16(out, 1);  // mono
    PutU32(out, SampleRate);
    PutU32(out, SampleRate * 2);
    PutU16(out, 2);
    PutU16(out, 16);
    out.write("data", 4);
    PutU32(out, dataBytes);
    for (float v : signal) {
        const float clamped = std::clamp(v, -1.0f, 1.0f);
        PutU16(out, static_cast<uint16_t>(static_cast<int16_t>(std::lround(clamped * 32767.0f))));
    }
    return static_cast<bool>(out);
}

}  // namespace sfx
