// The mix of the sound bank the build made, measured as a loudness meter would (EBU R 128, through
// libebur128) on the decoded clips the game plays: the music sits at its level, every effect group
// in its band around it, nothing passes the true-peak ceiling, and the songs last and loop.

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <ebur128.h>
#include <gtest/gtest.h>

#include "engine/audio/OpusClip.h"
#include "game/audio/SoundBank.h"

namespace fs = std::filesystem;

namespace {

const fs::path SoundsFolder{GAME_SOUNDS_DIR};

struct CloseMeter {
    void operator()(ebur128_state* state) const { ebur128_destroy(&state); }
};

struct Measured {
    double integrated = -HUGE_VAL;  // LUFS over the whole clip
    double loudest = -HUGE_VAL;     // the loudest 400 ms window, LUFS
    double truePeakDb = -HUGE_VAL;  // dBTP
    double seconds = 0.0;
};

Measured Measure(const engine::WavData& clip) {
    const auto channels = static_cast<unsigned>(clip.channels);
    std::unique_ptr<ebur128_state, CloseMeter> meter(ebur128_init(channels, static_cast<unsigned long>(clip.sampleRate),
                                                                  EBUR128_MODE_M | EBUR128_MODE_I | EBUR128_MODE_TRUE_PEAK));
    if (channels == 1) ebur128_set_channel(meter.get(), 0, EBUR128_DUAL_MONO);
    std::vector<int16_t> samples = clip.samples;
    const size_t window = static_cast<size_t>(clip.sampleRate) * 4 / 10;
    if (samples.size() / channels < window) samples.resize(window * channels, 0);  // short clips: padded with silence
    Measured m;
    const size_t step = static_cast<size_t>(clip.sampleRate) / 100;
    const size_t frames = samples.size() / channels;
    for (size_t at = 0; at < frames; at += step) {
        const size_t n = std::min(step, frames - at);
        ebur128_add_frames_short(meter.get(), samples.data() + at * channels, n);
        double momentary = -HUGE_VAL;
        if (at + n >= window && ebur128_loudness_momentary(meter.get(), &momentary) == EBUR128_SUCCESS) {
            m.loudest = std::max(m.loudest, momentary);
        }
    }
    ebur128_loudness_global(meter.get(), &m.integrated);
    double peak = 0.0;
    for (unsigned c = 0; c < channels; ++c) {
        double p = 0.0;
        ebur128_true_peak(meter.get(), c, &p);
        peak = std::max(peak, p);
    }
    m.truePeakDb = 20.0 * std::log10(std::max(peak, 1e-9));
    m.seconds = clip.Duration();
    return m;
}

struct Band {
    double low;
    double high;
    bool whole;  // measured over the whole clip (loops) rather than its loudest moment
};

// Where each group belongs against music at -18 LUFS: the interface under everything, coins and
// voices around the music, the rock's impacts and the jingles above it, loops underneath.
Band BandOf(const std::string& group) {
    static const std::map<std::string, Band> bands{
        {"button_click", {-30, -19, false}},    {"button_click_failed", {-27, -17, false}},
        {"shop_kaching", {-22, -13, false}},    {"moneys_small", {-26, -16, false}},
        {"money_sack", {-23, -14, false}},      {"goblin_splat", {-24, -15, false}},
        {"rock_stop", {-21, -12, false}},       {"roca rodando", {-26, -16, false}},
        {"rock_woosh", {-26, -16, false}},      {"rock_crash", {-19, -10, false}},
        {"rock_debris1", {-23, -14, false}},    {"level_explode", {-17, -8, false}},
        {"win_goblin_new", {-20, -11, false}},  {"item_got", {-21, -12, false}},
        {"win_sound", {-20, -11, false}},       {"win_sound_laugh", {-20, -11, false}},
        {"level_bar_final", {-25, -15, false}}, {"roulette_spin_loop", {-27, -17, true}},
        {"rumble_loop", {-29, -19, true}},      {"goblin_speech", {-24, -15, true}},
        {"golem_speech", {-23, -14, true}},
    };
    if (group.starts_with("GOBLIN_DEAD_")) return {-22, -13, false};
    const auto found = bands.find(group);
    return found != bands.end() ? found->second : Band{-HUGE_VAL, HUGE_VAL, false};
}

std::vector<fs::path> Clips(const std::string& group) {
    std::vector<fs::path> paths;
    for (int n = 1;; ++n) {
        const fs::path path = SoundsFolder / (group + "_" + std::to_string(n) + ".opus");
        if (!fs::exists(path)) break;
        paths.push_back(path);
    }
    return paths;
}

}  // namespace

TEST(BankLoudness, EveryEffectGroupSitsInItsBandAndUnderTheCeiling) {
    for (const engine::SoundGroupSettings& group : game::SoundBank::Groups()) {
        const Band band = BandOf(group.name);
        ASSERT_TRUE(std::isfinite(band.low)) << "no loudness band for " << group.name;
        const std::vector<fs::path> clips = Clips(group.name);
        ASSERT_FALSE(clips.empty()) << group.name;
        for (const fs::path& path : clips) {
            const auto clip = engine::OpusClip::Read(path);
            ASSERT_TRUE(clip) << path;
            const Measured m = Measure(*clip);
            // What the player hears is the clip under its group's volume.
            const double heard = (band.whole ? m.integrated : m.loudest) + 20.0 * std::log10(group.volume);
            EXPECT_GE(heard, band.low) << path.filename() << " is too quiet";
            EXPECT_LE(heard, band.high) << path.filename() << " is too loud";
            EXPECT_LE(m.truePeakDb, -1.0) << path.filename();
        }
    }
}

TEST(BankLoudness, TheMusicIsMinutesOfStereoAtTheMusicLevelAndEachSongLoopsWithoutAJump) {
    const std::vector<fs::path> songs = Clips(game::SoundBank::Music().name);
    ASSERT_GE(songs.size(), 2u);
    double total = 0.0;
    for (const fs::path& path : songs) {
        const auto song = engine::OpusClip::Read(path);
        ASSERT_TRUE(song) << path;
        EXPECT_EQ(song->channels, 2) << path;
        const Measured m = Measure(*song);
        total += m.seconds;
        const double heard = m.integrated + 20.0 * std::log10(game::SoundBank::Music().volume);
        EXPECT_NEAR(heard, -18.0, 1.0) << path.filename();
        EXPECT_LE(m.truePeakDb, -1.0) << path.filename();
        // The seam: the step from the last frame to the first is one of the song's ordinary steps (a
        // note starting on the downbeat is fine), not a click far beyond any step inside the song.
        const auto& s = song->samples;
        for (size_t c = 0; c < 2; ++c) {
            std::vector<int> steps;
            for (size_t i = 2 + c; i < s.size(); i += 2) steps.push_back(std::abs(s[i] - s[i - 2]));
            std::nth_element(steps.begin(), steps.begin() + static_cast<long>(steps.size() * 999 / 1000), steps.end());
            const int rare = steps[steps.size() * 999 / 1000];
            const int seam = std::abs(s[c] - s[s.size() - 2 + c]);
            EXPECT_LE(seam, rare * 3 / 2) << path.filename() << " channel " << c;
        }
    }
    // Three minutes before the playlist comes round.
    EXPECT_GE(total, 180.0);
}
