/*
 * Checks what SoundManager reports about its sounds (state, position, gain, pitch, voices,
 * playlist) rather than what is heard. The fixture registers a few groups of known clip lengths, a
 * test plays one and keeps the handle, Advance feeds in time through Update, and the handle is
 * then asked for the result. No test waits for real time, so expected positions follow from the
 * update steps alone. The last test stands outside the fixture since it concerns one device
 * choice.
 */
#include <array>
#include <vector>

#include <gtest/gtest.h>

#include "Clips.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/Log.h"

using engine::AudioDevicePreference;
using engine::PlayOptions;
using engine::SoundGroupSettings;
using engine::SoundHandle;
using engine::SoundManager;
using engine::SoundState;

namespace {

// Every case runs with no device, on the loopback device and on whatever the machine opens by
// default: the books the game reads must not depend on which one we got.
class SoundManagerBooks : public ::testing::TestWithParam<AudioDevicePreference> {
protected:
    // The clips last 1, 2 and 3 s: "shot" has the first, "loop" the second, "three" all of them
    // and "capped" the third. The flag makes a group loop, and the last number limits its voices,
    // with 0 setting no limit of its own. The expected values below depend on these lengths.
    SoundManagerBooks() : sound(GetParam()) {
        const std::array clips{audiotest::Tone(1.0f), audiotest::Tone(2.0f), audiotest::Tone(3.0f)};
        sound.AddGroup({"shot", 0.8f, 1.0f, false, 0}, std::span(clips).first(1));
        sound.AddGroup({"loop", 1.0f, 1.0f, true, 0}, std::span(clips).subspan(1, 1));
        sound.AddGroup({"three", 1.0f, 1.0f, false, 0}, clips);
        sound.AddGroup({"capped", 1.0f, 1.0f, false, 2}, std::span(clips).subspan(2, 1));
        sound.AddGroup({"empty", 1.0f, 1.0f, false, 0}, {});
    }
    void Advance(float seconds, float step = 1.0f / 60.0f) {
        // The small slack keeps rounding in the summed time from adding a step: 0.25 s is 15
        // updates, not 16. A time that isn't a whole number of steps is rounded up to the next
        // one.
        for (float t = 0.0f; t < seconds - 1e-4f; t += step) sound.Update(step);
    }
    SoundManager sound;
};

INSTANTIATE_TEST_SUITE_P(Devices, SoundManagerBooks,
                         ::testing::Values(AudioDevicePreference::None, AudioDevicePreference::Loopback,
                                           AudioDevicePreference::Auto),
                         [](const ::testing::TestParamInfo<AudioDevicePreference>& tested) {
                             // The names become part of the test names, so they must be unique and
                             // made of letters, digits or underscores.
                             switch (tested.param) {
                                 case AudioDevicePreference::None: return std::string("NoDevice");
                                 case AudioDevicePreference::Loopback: return std::string("Loopback");
                                 case AudioDevicePreference::Auto: return std::string("Auto");
                             }
                             // Reached only by a value the switch doesn't list; without it the
                             // function would end with no result.
                             return std::string("Other");
                         });

}  // namespace

TEST_P(SoundManagerBooks, PositionFollowsUpdateTimeAndFreezesWhilePaused) {
    const SoundHandle h = sound.Play("shot");
    ASSERT_TRUE(h);
    EXPECT_EQ(sound.State(h), SoundState::Playing);
    Advance(0.25f);
    EXPECT_NEAR(sound.Position(h), 0.25f, 1e-3f);
    sound.Pause(h);
    // Thirty updates that must add nothing to the position while paused.
    Advance(0.5f);
    EXPECT_EQ(sound.State(h), SoundState::Paused);
    EXPECT_NEAR(sound.Position(h), 0.25f, 1e-3f);
    sound.Resume(h);
    Advance(0.25f);
    EXPECT_NEAR(sound.Position(h), 0.5f, 1e-3f);
}

TEST_P(SoundManagerBooks, AClipThatRunsOutStopsAndFreesItsVoiceWhileALoopWraps) {
    const SoundHandle shot = sound.Play("shot");
    const SoundHandle loop = sound.Play("loop");
    // The 1 s shot is over by now, while the 2 s loop has gone round once and stands at 2.5 - 2 =
    // 0.5 s.
    Advance(2.5f);
    EXPECT_EQ(sound.State(shot), SoundState::Stopped);
    EXPECT_EQ(sound.Position(shot), 0.0f);
    EXPECT_EQ(sound.GroupOf(shot), "");
    EXPECT_EQ(sound.State(loop), SoundState::Playing);
    EXPECT_NEAR(sound.Position(loop), 0.5f, 1e-2f);
    EXPECT_EQ(sound.ActiveVoiceCount(), 1);
}

TEST_P(SoundManagerBooks, StopEndsTheSoundAndLaterCallsOnItsHandleDoNothing) {
    const SoundHandle h = sound.Play("loop");
    sound.Stop(h);
    // Neither call may bring the stopped sound back or take up a voice.
    sound.Resume(h);
    sound.Seek(h, 1.0f);
    EXPECT_EQ(sound.State(h), SoundState::Stopped);
    EXPECT_EQ(sound.ActiveVoiceCount(), 0);
    // Ids are not reused: the next sound is not reachable through the old handle.
    const SoundHandle next = sound.Play("loop");
    EXPECT_NE(next, h);
    sound.Stop(h);
    EXPECT_EQ(sound.State(next), SoundState::Playing);
}

TEST_P(SoundManagerBooks, UnknownOrEmptyGroupsGiveNoHandle) {
    engine::LogCapture log;
    EXPECT_FALSE(sound.Play("nothing"));
    // This group is registered but has no clips, so it is refused as well.
    EXPECT_FALSE(sound.Play("empty"));
    EXPECT_TRUE(log.Contains("unknown sound group \"nothing\""));
    EXPECT_EQ(sound.ActiveVoiceCount(), 0);
}

TEST_P(SoundManagerBooks, SeekWrapsInLoopsAndClampsOtherwise) {
    struct Case {
        const char* group;
        float to;
        float expected;
    };
    // The loop's clip is 2 s long, so 2.5 wraps to 0.5; the shot doesn't loop, so -1 is held at 0.
    for (const Case& c : {Case{"shot", 0.4f, 0.4f}, Case{"shot", -1.0f, 0.0f}, Case{"loop", 2.5f, 0.5f}}) {
        const SoundHandle h = sound.Play(c.group);
        sound.Seek(h, c.to);
        EXPECT_NEAR(sound.Position(h), c.expected, 1e-4f) << c.group << " to " << c.to;
    }
    const SoundHandle h = sound.Play("shot");
    sound.Seek(h, 5.0f);  // past the end: the clip is over at the next update
    sound.Update(0.01f);
    EXPECT_EQ(sound.State(h), SoundState::Stopped);
}

TEST_P(SoundManagerBooks, FadeOutFallsLinearlyAndThenStops) {
    const SoundHandle h = sound.Play("loop");
    EXPECT_FLOAT_EQ(sound.Gain(h), 1.0f);
    sound.FadeOut(h, 0.2f);
    Advance(0.1f);
    EXPECT_NEAR(sound.Gain(h), 0.5f, 0.02f);
    EXPECT_EQ(sound.State(h), SoundState::Playing);
    // Six more steps complete the 0.2 s fade, and one spare step keeps rounding from leaving it
    // just short of its end.
    Advance(0.1f + 1.0f / 60.0f);
    EXPECT_EQ(sound.State(h), SoundState::Stopped);
}

TEST_P(SoundManagerBooks, PitchGlideMovesLinearlyAndTheClipRunsAtItsRate) {
    const SoundHandle h = sound.Play("loop");
    // The second argument is a change, not a target: 1 - 0.5 ends at 0.5, and halfway through the
    // one second the pitch is 0.75.
    sound.GlidePitch(h, -0.5f, 1.0f);
    Advance(0.5f);
    EXPECT_NEAR(sound.Pitch(h), 0.75f, 1e-3f);
    Advance(1.0f);
    EXPECT_NEAR(sound.Pitch(h), 0.5f, 1e-4f);
    // 1 s falling from 1 to 0.5 covers 0.75 s of clip, then 0.5 s at 0.5 covers 0.25 s.
    EXPECT_NEAR(sound.Position(h), 1.0f, 1e-2f);
}

TEST_P(SoundManagerBooks, ADelayedSoundKeepsItsPlaceUntilTheDelayIsOver) {
    PlayOptions options;
    options.delay = 0.15f;
    const SoundHandle h = sound.Play("shot", options);
    Advance(0.1f);
    EXPECT_EQ(sound.Position(h), 0.0f);
    // 0.25 s have passed in all, 0.15 of them spent on the delay, which leaves 0.1 s of clip
    // played.
    Advance(0.15f);
    EXPECT_NEAR(sound.Position(h), 0.1f, 1e-2f);
}

TEST_P(SoundManagerBooks, VariationsPlayInTurn) {
    std::vector<int> order;
    // The turn moves on with each Play and returns to the first clip after the third.
    for (int i = 0; i < 4; ++i) order.push_back(sound.VariationOf(sound.Play("three")));
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 0}));
}

TEST_P(SoundManagerBooks, AGroupAtItsVoiceLimitStopsItsOldestVoice) {
    const SoundHandle first = sound.Play("capped");
    const SoundHandle second = sound.Play("capped");
    // The limit is two, so the third sound is still played and the first one gives way.
    const SoundHandle third = sound.Play("capped");
    EXPECT_EQ(sound.State(first), SoundState::Stopped);
    EXPECT_EQ(sound.State(second), SoundState::Playing);
    EXPECT_EQ(sound.State(third), SoundState::Playing);
    EXPECT_EQ(sound.VoiceCount("capped"), 2);
}

TEST_P(SoundManagerBooks, TooManyVoicesGiveUpAPausedOneFirst) {
    const SoundHandle playing = sound.Play("loop");
    const SoundHandle paused = sound.Play("loop");
    sound.Pause(paused);
    // Starts at 2 because two voices are already held; the loop fills the rest, and the Play after
    // it is one too many. The paused voice is younger than `playing`, so giving up simply the
    // oldest would fail here.
    for (int i = 2; i < SoundManager::MaxVoices; ++i) sound.Play("loop");
    sound.Play("loop");
    EXPECT_EQ(sound.State(paused), SoundState::Stopped);
    EXPECT_EQ(sound.State(playing), SoundState::Playing);
    EXPECT_EQ(sound.ActiveVoiceCount(), SoundManager::MaxVoices);
}

TEST_P(SoundManagerBooks, APlaylistGoesOnToTheNextSongAndBackToTheFirst) {
    const std::array songs{audiotest::Tone(1.0f), audiotest::Tone(0.5f)};
    sound.AddPlaylist({"Music", 0.5f}, songs);
    EXPECT_FALSE(sound.StartPlaylist("Nope"));
    ASSERT_TRUE(sound.StartPlaylist("Music"));
    EXPECT_EQ(sound.CurrentPlaylist(), "Music");
    // The songs last 1 and 0.5 s: 1.25 s is 0.25 s into the second, and 0.5 s later, at 1.75 s,
    // the list is 0.25 s into the first again.
    Advance(1.25f);
    EXPECT_EQ(sound.PlaylistSongIndex(), 1);
    EXPECT_NEAR(sound.PlaylistPosition(), 0.25f, 1e-2f);
    Advance(0.5f);
    EXPECT_EQ(sound.PlaylistSongIndex(), 0);
    // Asking again for the playlist that plays does not restart it.
    sound.StartPlaylist("Music");
    EXPECT_NEAR(sound.PlaylistPosition(), 0.25f, 1e-2f);
    sound.StopPlaylist();
    EXPECT_EQ(sound.CurrentPlaylist(), "");
}

TEST_P(SoundManagerBooks, VolumesAreKeptWithinZeroAndOne) {
    struct Case {
        float set;
        float expected;
    };
    // One value in range must come back unchanged, and one on each side is held at the nearer end.
    for (const Case& c : {Case{0.35f, 0.35f}, Case{-1.0f, 0.0f}, Case{3.0f, 1.0f}}) {
        sound.SetPlaylistMasterVolume(c.set);
        sound.SetMasterVolume(c.set);
        EXPECT_FLOAT_EQ(sound.PlaylistMasterVolume(), c.expected);
        EXPECT_FLOAT_EQ(sound.MasterVolume(), c.expected);
    }
}

TEST(SoundManagerDevice, FallsBackToASilentDeviceWhenAskedForNone) {
    SoundManager sound(AudioDevicePreference::None);
    EXPECT_EQ(sound.DeviceKind(), engine::AudioDeviceKind::None);
    std::vector<int16_t> out(64);
    // With no device there is nothing to mix, and the call says so by returning false.
    EXPECT_FALSE(sound.RenderSamples(out));
}
