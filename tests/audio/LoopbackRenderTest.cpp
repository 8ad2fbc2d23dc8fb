#include <algorithm>
#include <cstdlib>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "Clips.h"
#include "engine/audio/SoundManager.h"
#include "engine/platform/FramePacer.h"

using engine::SoundHandle;
using engine::SoundManager;

namespace {

// Mixes `frames` frames in small steps, as a sound card would ask for them, and returns the peak.
int Peak(SoundManager& sound, int frames) {
    constexpr int Step = 256;
    std::vector<int16_t> out(Step * 2);
    int peak = 0;
    for (int done = 0; done < frames; done += Step) {
        EXPECT_TRUE(sound.RenderSamples(out));
        for (int16_t s : out) peak = std::max(peak, std::abs(static_cast<int>(s)));
    }
    return peak;
}

}  // namespace

// What OpenAL actually mixes: a playing tone is heard, and each way of silencing it is silent.
TEST(LoopbackRender, APlayingToneIsHeardAndEachWayOfSilencingItIsSilent) {
    struct Case {
        const char* name;
        std::function<void(SoundManager&, SoundHandle)> silence;
    };
    const std::vector<Case> cases{
        {"mute all", [](SoundManager& s, SoundHandle) { s.SetMuted(true); }},
        {"master volume 0", [](SoundManager& s, SoundHandle) { s.SetMasterVolume(0.0f); }},
        {"pause", [](SoundManager& s, SoundHandle h) { s.Pause(h); }},
        {"stop", [](SoundManager& s, SoundHandle h) { s.Stop(h); }},
    };
    for (const Case& c : cases) {
        SoundManager sound(engine::AudioDevicePreference::Loopback);
        if (sound.DeviceKind() != engine::AudioDeviceKind::Loopback) GTEST_SKIP() << "no loopback device";
        const std::vector clip{audiotest::Tone(2.0f, 440.0f)};
        sound.AddGroup({"tone", 1.0f, 1.0f, true, 0}, clip);
        const SoundHandle h = sound.Play("tone");
        EXPECT_GT(Peak(sound, 4410), 3000) << c.name;
        c.silence(sound, h);
        Peak(sound, 2048);  // OpenAL ramps gain changes over its first mixing steps
        // Silence, give or take the one-step dither OpenAL Soft adds to 16-bit output.
        EXPECT_LE(Peak(sound, 4410), 2) << c.name;
    }
}

TEST(LoopbackRender, MusicGoesOnPastTheEndOfItsSongAndItsMasterVolumeScalesIt) {
    SoundManager sound(engine::AudioDevicePreference::Loopback);
    if (sound.DeviceKind() != engine::AudioDeviceKind::Loopback) GTEST_SKIP() << "no loopback device";
    const std::vector song{audiotest::Tone(0.5f, 220.0f)};
    sound.AddPlaylist({"Music", 1.0f}, song);
    sound.StartPlaylist("Music");
    const int full = Peak(sound, 4410);
    EXPECT_GT(full, 3000);
    // Three times round the half-second song, with the frame updates that keep its queue filled.
    for (int frame = 0; frame < 90; ++frame) {
        sound.Update(1.0f / 60.0f);
        Peak(sound, engine::AudioDevice::MixRate / 60);
    }
    EXPECT_GT(Peak(sound, 2048), 3000);
    sound.SetPlaylistMasterVolume(0.35f);
    Peak(sound, 2048);
    EXPECT_NEAR(Peak(sound, 4410), full * 0.35, full * 0.05);
}

// An idle window updates the game only every couple of seconds: the music queued between two updates
// must last until the next one, or it falls silent until the stream is started again.
TEST(LoopbackRender, MusicPlaysOnWithoutAGapWhenUpdatesComeOnlyAtTheIdleRate) {
    SoundManager sound(engine::AudioDevicePreference::Loopback);
    if (sound.DeviceKind() != engine::AudioDeviceKind::Loopback) GTEST_SKIP() << "no loopback device";
    const std::vector song{audiotest::Tone(1.5f, 220.0f)};
    sound.AddPlaylist({"Music", 1.0f}, song);
    sound.StartPlaylist("Music");
    const float idle = static_cast<float>(engine::PaceSettings{}.idlePeriod);
    constexpr int Window = engine::AudioDevice::MixRate / 10;
    for (int update = 0; update < 5; ++update) {
        sound.Update(idle);
        const int windows = static_cast<int>(idle * 10.0f);
        for (int w = 0; w < windows; ++w) EXPECT_GT(Peak(sound, Window), 3000) << "update " << update << ", at " << w / 10.0 << " s";
    }
}

// A panned effect is louder on its own side, by an amount that grows with the pan, and a centred one is
// even; a stereo song is never moved.
TEST(LoopbackRender, PannedVoicesLeanToTheirSide) {
    struct Case {
        const char* name;
        float pan;
    };
    const std::vector<Case> cases{{"hard left", -1.0f}, {"left", -0.5f}, {"centre", 0.0f}, {"right", 0.5f}, {"hard right", 1.0f}};
    std::vector<double> balance;  // right minus left energy, over their sum
    for (const Case& c : cases) {
        SoundManager sound(engine::AudioDevicePreference::Loopback);
        if (sound.DeviceKind() != engine::AudioDeviceKind::Loopback) GTEST_SKIP() << "no loopback device";
        const std::vector clip{audiotest::Tone(1.0f, 440.0f)};
        sound.AddGroup({"tone", 1.0f, 1.0f, true, 0}, clip);
        engine::PlayOptions options;
        options.pan = c.pan;
        sound.Play("tone", options);
        std::vector<int16_t> out(8192 * 2);
        ASSERT_TRUE(sound.RenderSamples(out));
        double left = 0.0;
        double right = 0.0;
        for (size_t i = 2048 * 2; i < out.size(); i += 2) {
            left += static_cast<double>(out[i]) * out[i];
            right += static_cast<double>(out[i + 1]) * out[i + 1];
        }
        ASSERT_GT(left + right, 0.0) << c.name;
        balance.push_back((right - left) / (right + left));
    }
    EXPECT_NEAR(balance[2], 0.0, 0.02);
    EXPECT_LT(balance[0], -0.5);
    EXPECT_GT(balance[4], 0.5);
    EXPECT_TRUE(std::is_sorted(balance.begin(), balance.end()));
    EXPECT_NEAR(balance[1], -balance[3], 0.02);
}
