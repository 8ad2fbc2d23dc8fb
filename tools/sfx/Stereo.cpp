/*
 * Gives the music its reverb by sending each side through its own room, with different delays so
 * the two tails do not match. The result is the tail alone, as long as the input; the caller adds
 * the direct sound.
 */
#include "tools/sfx/Stereo.h"

#include <array>

namespace sfx {
namespace {

Signal Room(const Signal& dry, const std::array<size_t, 4>& combDelays, const std::array<size_t, 2>& allpassDelays) {
    std::array<std::vector<float>, 4> combs;
    std::array<float, 4> damp{};
    std::array<size_t, 4> combAt{};
    std::array<std::vector<float>, 2> allpasses;
    std::array<size_t, 2> allpassAt{};
    for (size_t k = 0; k < 4; ++k) combs[k].assign(combDelays[k] * 2, 0.0f);
    for (size_t k = 0; k < 2; ++k) allpasses[k].assign(allpassDelays[k], 0.0f);
    Signal wet(dry.size(), 0.0f);
    // The delay lines keep their contents from lap to lap while `wet` is overwritten, so the last
    // lap is what comes back.
    for (int lap = 0; lap < 3; ++lap) {
        for (size_t i = 0; i < dry.size(); ++i) {
            float sum = 0.0f;
            for (size_t k = 0; k < 4; ++k) {
                std::vector<float>& line = combs[k];
                const float out = line[combAt[k]];
                // Smoothing dulls the highs on each trip round, and the 0.8 below makes the echoes
                // die away.
                damp[k] = 0.6f * damp[k] + 0.4f * out;
                line[combAt[k]] = dry[i] + 0.8f * damp[k];
                combAt[k] = (combAt[k] + 1) % line.size();
                sum += out;
            }
            for (size_t k = 0; k < 2; ++k) {
                std::vector<float>& line = allpasses[k];
                const float delayed = line[allpassAt[k]];
                line[allpassAt[k]] = sum + 0.5f * delayed;
                sum = delayed - 0.5f * sum;
                allpassAt[k] = (allpassAt[k] + 1) % line.size();
            }
            wet[i] = 0.25f * sum;
        }
    }
    return wet;
}

}  // namespace

Stereo StereoRoom(const Stereo& dry) {
    return {Room(dry.left, {1695, 1759, 1623, 1548}, {605, 480}), Room(dry.right, {1718, 1782, 1646, 1571}, {628, 503})};
}

}  // namespace sfx
