// sfx: writes the game's whole sound bank, synthesised from nothing, into one folder.
//   sfx [--wav] OUTPUT_DIR
// Clips are Ogg Opus; --wav also writes each as 16-bit WAV beside it, for listening and spectrograms.
// Old clips in that folder are removed first, so a variation taken out of the bank does not linger and
// get loaded. Recipes render in parallel: the songs are minutes long.

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <thread>

#include "tools/sfx/Mastering.h"
#include "tools/sfx/Recipes.h"

namespace {

// Average rates (the encoder's VBR). The songs are most of the install; at 32 kbit/s they stay full
// band with their stereo image and band energies within half a decibel of the masters, and lose about
// a decibel of signal-to-noise below 3 kHz against 40 kbit/s. The effects keep 32: their metal and
// coin highs are where lower rates audibly smear, and they are a sixth of the bank.
constexpr int EffectBitrate = 32000;  // mono
constexpr int MusicBitrate = 32000;   // stereo

bool IsClip(const std::filesystem::path& path) { return path.extension() == ".wav" || path.extension() == ".opus"; }

}  // namespace

int main(int argc, char** argv) {
    bool wav = false;
    const char* out = nullptr;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--wav") == 0) {
            wav = true;
        } else if (!out) {
            out = argv[i];
        } else {
            out = nullptr;
            break;
        }
    }
    if (!out) {
        std::fprintf(stderr, "usage: sfx [--wav] OUTPUT_DIR\n");
        return 2;
    }
    const std::filesystem::path folder = out;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        std::fprintf(stderr, "sfx: cannot create %s: %s\n", folder.string().c_str(), error.message().c_str());
        return 1;
    }
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (IsClip(entry.path())) std::filesystem::remove(entry.path(), error);
    }
    std::vector<sfx::Recipe> recipes = sfx::EffectRecipes();
    const size_t effects = recipes.size();
    for (sfx::Recipe& r : sfx::MusicRecipes()) recipes.push_back(std::move(r));

    // The songs first: they take longest, so they should not be the last ones started.
    std::vector<size_t> order(recipes.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = (i + effects) % recipes.size();
    std::atomic<size_t> next{0};
    std::atomic<bool> failed{false};
    auto work = [&] {
        for (size_t k = next++; k < order.size(); k = next++) {
            const sfx::Recipe& recipe = recipes[order[k]];
            sfx::Channels channels = recipe.make();
            const sfx::Mastered mastered = sfx::Finish(channels, recipe);
            const bool music = channels.size() == 2;
            if (!sfx::WriteOpus(folder / (recipe.name + ".opus"), channels, music ? MusicBitrate : EffectBitrate, music,
                                recipe.loop) ||
                (wav && !sfx::WriteWav(folder / (recipe.name + ".wav"), channels))) {
                failed = true;
            }
            if (mastered.ceilingLimited && recipe.measure == sfx::Loudness::Integrated) {
                std::printf("sfx: %s reaches only %.1f LUFS under the peak ceiling\n", recipe.name.c_str(), mastered.lufs);
            }
        }
    };
    std::vector<std::thread> workers(std::clamp<size_t>(std::thread::hardware_concurrency(), 1, 16));
    for (std::thread& worker : workers) worker = std::thread(work);
    for (std::thread& worker : workers) worker.join();
    if (failed) return 1;
    std::printf("sfx: %zu sounds written to %s\n", recipes.size(), folder.string().c_str());
    return 0;
}
