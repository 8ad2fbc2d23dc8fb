/*
 * Runs the game's audio component against a real sound manager that has no output device and is
 * filled with silent clips. A test creates the component, calls its cues, advances time in 1/60 s
 * frames and then reads voices, positions, gains and playlist volume back from the manager.
 * Delays, fades and timers move only with those frames, so the frame counts are chosen to land
 * just before, inside or just after each one. Creating the component also starts a one-second
 * countdown to the music, which matters to tests that run that long.
 */
#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Clips.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "game/audio/GameAudioManager.h"
#include "game/audio/SoundBank.h"
#include "support/EngineFixture.h"

using engine::SoundHandle;
using engine::SoundState;
using game::GameAudioManager;

namespace {

// The game's own groups and music, with plain clips of known length; the engine drives the sound
// manager at the end of every 1/60 s frame, as in the game.
class GameAudio : public testsupport::EngineFixture {
protected:
    // Clips are made with a frequency of 0, which gives silence: these tests look at which voice
    // plays and where it is, not at its samples. The sound manager joins the engine last, once its
    // groups and playlist are in place.
    GameAudio() {
        for (const engine::SoundGroupSettings& group : game::SoundBank::Groups()) {
            // As long as the bank's clips where the length matters: the bar's 1.7 s, the spin's 9 s.
            const float seconds = group.name == "level_bar_final" ? 1.7f : group.name == "roulette_spin_loop" ? 9.0f : 3.0f;
            const std::vector clip{audiotest::Tone(seconds, 0.0f)};
            sound.AddGroup(group, clip);
        }
        const std::array songs{audiotest::Tone(10.0f, 0.0f)};
        sound.AddPlaylist(game::SoundBank::Music(), songs);
        engine.AddSystem(sound);
    }
    // The sound manager is a member of this class and so is destroyed before the base fixture that
    // holds the engine. It has to leave the engine here, after the component that plays through it
    // is gone.
    ~GameAudio() override {
        scene().DestroyImmediate(audioObject);
        engine.RemoveSystem(sound);
    }
    // Separate from the constructor so that a test can first change the sound manager, for example
    // its playlist volume, and decide when the music countdown begins. The scene owns the object;
    // the pointer is kept for teardown.
    GameAudioManager& Create() {
        audioObject = scene().CreateObject("GameAudioManager");
        return *audioObject->AddComponent<GameAudioManager>();
    }

    engine::SoundManager sound{engine::AudioDevicePreference::None};
    engine::SceneObject* audioObject = nullptr;
};

}  // namespace

TEST_F(GameAudio, EachOneShotCuePlaysItsGroup) {
    GameAudioManager& audio = Create();
    const std::vector<std::pair<void (GameAudioManager::*)(), std::string>> cues{
        {&GameAudioManager::PlayButtonClick, "button_click"},
        {&GameAudioManager::PlayButtonFailedClick, "button_click_failed"},
        {&GameAudioManager::PlayCashSound, "shop_kaching"},
        {&GameAudioManager::PlayCoinSound, "moneys_small"},
        {&GameAudioManager::PlayCoinBagSpill, "money_sack"},
        {&GameAudioManager::PlayEnemySplat, "goblin_splat"},
        {&GameAudioManager::PlayRockBump, "rock_stop"},
        {&GameAudioManager::PlayRockRotate, "roca rodando"},
        {&GameAudioManager::PlayRockWoosh, "rock_woosh"},
        {&GameAudioManager::PlayRockCrash, "rock_crash"},
        {&GameAudioManager::PlayLevelExplosion, "level_explode"},
        {&GameAudioManager::PlayLevelUpFanfare, "win_goblin_new"},
        {&GameAudioManager::PlayRewardGotSound, "item_got"},
        {&GameAudioManager::WinLevel, "win_sound"},
        {&GameAudioManager::WinLevelWithEnemiesLeft, "win_sound_laugh"},
    };
    for (const auto& [cue, group] : cues) {
        // Clears the previous cue's voice, so that the total of one below also proves the cue
        // started nothing besides its own group.
        sound.StopAll();
        (audio.*cue)();
        EXPECT_EQ(sound.VoiceCount(group), 1) << group;
        EXPECT_EQ(sound.ActiveVoiceCount(), 1) << group;
    }
}

// With 600 draws over six groups each is expected about 100 times, and the accepted range is 61 to
// 139. The fixed seed makes the outcome repeatable.
TEST_F(GameAudio, EnemyKillZeroDrawsEachOfTheSixDeathsAlikeAndANumberPicksOne) {
    GameAudioManager& audio = Create();
    engine::Random::InitState(12345);
    std::map<std::string, int> counts;
    for (int i = 0; i < 600; ++i) {
        sound.StopAll();
        audio.PlayEnemyKill(0);
        // Adding a count of zero still creates the key, so a group that is never drawn appears as
        // 0 and fails the range check instead of going unnoticed.
        for (int n = 1; n <= 6; ++n)
            counts["GOBLIN_DEAD_" + std::to_string(n)] += sound.VoiceCount("GOBLIN_DEAD_" + std::to_string(n));
    }
    ASSERT_EQ(counts.size(), 6u);
    for (const auto& [group, count] : counts) EXPECT_TRUE(count > 60 && count < 140) << group << ": " << count;
    // Repeated because a random choice could hit group 2 once by luck; five times in a row would
    // happen about once in 7776 tries.
    for (int i = 0; i < 5; ++i) {
        sound.StopAll();
        audio.PlayEnemyKill(2);
        EXPECT_EQ(sound.VoiceCount("GOBLIN_DEAD_2"), 1);
    }
}

// The voice exists from the call on, but its position holds at 0 during the delay. A position of
// 0.15 s after 0.3 s of frames means the delay was 0.15 s.
TEST_F(GameAudio, LevelUpFanfareSoundsAfterItsShortDelay) {
    Create().PlayLevelUpFanfare();
    const std::vector<SoundHandle> fanfare = sound.Voices("win_goblin_new");
    ASSERT_EQ(fanfare.size(), 1u);
    Frames(6);  // 0.1 s
    EXPECT_EQ(sound.Position(fanfare[0]), 0.0f);
    Frames(12);  // 0.3 s
    EXPECT_NEAR(sound.Position(fanfare[0]), 0.15f, 0.01f);
}

TEST_F(GameAudio, HeldLoopsResumeWhereTheyPausedExceptTheGolemWhoStartsAgain) {
    struct Case {
        const char* name;
        void (GameAudioManager::*play)();
        void (GameAudioManager::*stop)();
        SoundHandle (GameAudioManager::*held)() const;
        // True when stopping pauses the voice and playing again continues the same handle; false
        // when stopping ends it and playing again makes a new one.
        bool resumes;
    };
    const std::vector<Case> cases{
        {"rumble", &GameAudioManager::PlayRumbleLoop, &GameAudioManager::StopRumbleLoop, &GameAudioManager::RumbleLoop, true},
        {"goblin", &GameAudioManager::PlayGoblinTalkLoop, &GameAudioManager::StopGoblinTalkLoop,
         &GameAudioManager::GoblinTalkLoop, true},
        {"golem", &GameAudioManager::PlayGolemTalkLoop, &GameAudioManager::StopGolemTalkLoop, &GameAudioManager::GolemTalkLoop,
         false},
    };
    GameAudioManager& audio = Create();
    for (const Case& c : cases) {
        (audio.*c.play)();
        const SoundHandle first = (audio.*c.held)();
        ASSERT_TRUE(first) << c.name;
        Frames(30);
        (audio.*c.stop)();
        EXPECT_EQ(sound.State(first), c.resumes ? SoundState::Paused : SoundState::Stopped) << c.name;
        // A second spent stopped must not count: the resumed loops still stand at the 0.5 s played
        // before, not at 1.5 s.
        Frames(60);
        (audio.*c.play)();
        const SoundHandle second = (audio.*c.held)();
        EXPECT_EQ(sound.State(second), SoundState::Playing) << c.name;
        if (c.resumes) {
            EXPECT_EQ(second, first) << c.name;
            EXPECT_NEAR(sound.Position(second), 0.5f, 0.02f) << c.name;
        } else {
            EXPECT_NE(second, first) << c.name;
            EXPECT_EQ(sound.Position(second), 0.0f) << c.name;
        }
    }
}

TEST_F(GameAudio, StopsWithNothingHeldDoNothing) {
    GameAudioManager& audio = Create();
    audio.StopRumbleLoop();
    audio.StopGoblinTalkLoop();
    audio.StopGolemTalkLoop();
    audio.StopRouletteLoop();
    audio.StopXPBarSound();
    EXPECT_EQ(sound.ActiveVoiceCount(), 0);
}

TEST_F(GameAudio, AGroupThatPlaysNothingLeavesNoHandleAndSkipsItsFollowUps) {
    GameAudioManager& audio = Create();
    for (const char* group : {"rumble_loop", "roulette_spin_loop", "level_bar_final"}) {
        // Registers the name again with no clips, so that playing it yields no voice and the
        // component gets an empty handle.
        sound.AddGroup({group, 1.0f, 1.0f, false, 0}, {});
    }
    audio.PlayRumbleLoop();
    audio.PlaySlowingRouletteLoop(7.0f);
    audio.PlayXPBarSound(0.25f, 0.75f);
    EXPECT_FALSE(audio.RumbleLoop());
    EXPECT_FALSE(audio.RouletteSpinLoop());
    EXPECT_FALSE(audio.XPBarSound());
    // Longer than the 0.65 s after which a fill from 0.25 to 0.75 would start its fade, so a
    // follow-up scheduled despite the empty handle would have run by now.
    Seconds(1.0f);
    audio.StopXPBarSound();
    EXPECT_EQ(sound.ActiveVoiceCount(), 0);
}

// The pitch falls evenly from 1 to 0.3 over the seven seconds, so halfway it is (1 + 0.3) / 2 =
// 0.65. No frame runs between the stop and the last check, which rules out a fade.
TEST_F(GameAudio, RouletteLoopSlowsOverTheSpinAndStopsAtOnce) {
    GameAudioManager& audio = Create();
    audio.PlaySlowingRouletteLoop(7.0f);
    const SoundHandle spin = audio.RouletteSpinLoop();
    Frames(210);  // 3.5 s
    EXPECT_NEAR(sound.Pitch(spin), 0.65f, 0.01f);
    Frames(210);
    EXPECT_NEAR(sound.Pitch(spin), 0.3f, 0.01f);
    audio.StopRouletteLoop();
    EXPECT_EQ(sound.State(spin), SoundState::Stopped);
}

// The component holds one spin handle, the latest. Stopping therefore ends the second spin, and
// the first plays on with nothing in the component pointing to it.
TEST_F(GameAudio, AFreshRouletteSpinReplacesTheHandleAndLeavesTheEarlierSoundPlaying) {
    GameAudioManager& audio = Create();
    audio.PlaySlowingRouletteLoop(7.0f);
    const SoundHandle first = audio.RouletteSpinLoop();
    audio.PlaySlowingRouletteLoop(7.0f);
    EXPECT_NE(audio.RouletteSpinLoop(), first);
    audio.StopRouletteLoop();
    EXPECT_EQ(sound.State(first), SoundState::Playing);
}

// A full bar counts as 1.3 s of sound. Starting at a fill of 0.25 means position 0.25 * 1.3 =
// 0.325 s, and reaching 0.75 takes 0.5 * 1.3 = 0.65 s, after which the fade begins and ends at
// 0.85 s.
TEST_F(GameAudio, PartialBarSoundStartsAtItsFillAndFadesOutWhenTheFillIsReached) {
    GameAudioManager& audio = Create();
    audio.PlayXPBarSound(0.25f, 0.75f);
    const SoundHandle bar = audio.XPBarSound();
    EXPECT_NEAR(sound.Position(bar), 0.325f, 1e-4f);
    Frames(36);                              // 0.6 s: before the 0.65 s timer
    EXPECT_FLOAT_EQ(sound.Gain(bar), 1.0f);  // the group's full volume
    Frames(9);                               // 0.75 s: fading over 0.2 s
    EXPECT_EQ(sound.State(bar), SoundState::Playing);
    EXPECT_GT(sound.Gain(bar), 0.0f);
    EXPECT_LT(sound.Gain(bar), 1.0f);
    Frames(12);  // 0.95 s
    EXPECT_EQ(sound.State(bar), SoundState::Stopped);
}

// A target of 1 sets no timer. If it did, it would fire after 0.75 * 1.3 = 0.975 s, and the gain
// would already be falling at the 60th frame.
TEST_F(GameAudio, BarSoundToALevelUpLastsUntilItIsStopped) {
    GameAudioManager& audio = Create();
    audio.PlayXPBarSound(0.25f, 1.0f);
    const SoundHandle bar = audio.XPBarSound();
    Frames(60);
    EXPECT_EQ(sound.State(bar), SoundState::Playing);
    EXPECT_FLOAT_EQ(sound.Gain(bar), 1.0f);
    audio.StopXPBarSound();
    Frames(6);
    EXPECT_LT(sound.Gain(bar), 1.0f);
    // Thirteen frames in all are about 0.22 s, just past the 0.2 s fade. The voice is then near
    // 1.54 s of its 1.7 s clip, so it was the fade that stopped it and not the clip's end.
    Frames(7);
    EXPECT_EQ(sound.State(bar), SoundState::Stopped);
}

TEST_F(GameAudio, AnEarlierBarTimerDoesNotCutANewerBarSoundShort) {
    GameAudioManager& audio = Create();
    audio.PlayXPBarSound(0.0f, 0.5f);  // its timer fires at 0.65 s
    Frames(18);
    audio.PlayXPBarSound(0.5f, 1.0f);
    const SoundHandle newer = audio.XPBarSound();
    // By now the first timer and its 0.2 s fade, over at 0.85 s, have passed. The newer sound has
    // no timer of its own because its target is 1, so full gain shows the old timer left it alone.
    Frames(42);  // 1.0 s in all
    EXPECT_FLOAT_EQ(sound.Gain(newer), 1.0f);
}

TEST_F(GameAudio, MusicStartsOneSecondAfterCreation) {
    Create();
    Frames(59);
    EXPECT_EQ(sound.CurrentPlaylist(), "");
    Frames(1);
    EXPECT_EQ(sound.CurrentPlaylist(), "Music");
}

// The second component does not take over when the first is destroyed: Instance becomes null and
// stays so. No frame has run before that, so any music heard later could come only from the
// second.
TEST_F(GameAudio, ASecondInstanceStaysInertAndStartsNoMusic) {
    GameAudioManager& first = Create();
    engine::SceneObject* other = scene().CreateObject("SecondAudio");
    other->AddComponent<GameAudioManager>();
    EXPECT_EQ(GameAudioManager::Instance, &first);
    scene().DestroyImmediate(audioObject);
    // Teardown destroys whatever this points to, and the first object is already gone.
    audioObject = other;
    Seconds(2.0f);
    EXPECT_EQ(GameAudioManager::Instance, nullptr);
    EXPECT_EQ(sound.CurrentPlaylist(), "");
}

TEST_F(GameAudio, AWinDucksTheMusicAtOnceAndRestoresItFourSecondsLater) {
    // A value other than 1 shows that the restore returns to the volume in use before the win and
    // not to a fixed full volume.
    sound.SetPlaylistMasterVolume(0.8f);
    GameAudioManager& audio = Create();
    Seconds(1.0f);
    audio.WinLevel();
    EXPECT_FLOAT_EQ(sound.PlaylistMasterVolume(), 0.35f);
    Frames(239);
    EXPECT_FLOAT_EQ(sound.PlaylistMasterVolume(), 0.35f);
    Frames(1);
    EXPECT_FLOAT_EQ(sound.PlaylistMasterVolume(), 0.8f);
}

// The second win comes while the music is still ducked, yet both restores go back to 1 and not to
// the ducked 0.35. The first restore also ends the second win's duck two seconds early.
TEST_F(GameAudio, EachOfTwoCloseWinsRestoresTheMusicFourSecondsAfterItsOwnStart) {
    GameAudioManager& audio = Create();
    audio.WinLevel();
    Frames(120);
    audio.WinLevelWithEnemiesLeft();
    Frames(120);  // 4 s after the first
    EXPECT_FLOAT_EQ(sound.PlaylistMasterVolume(), 1.0f);
    // Lowered by hand, since the volume is already back at 1 and the second restore would
    // otherwise leave no trace.
    sound.SetPlaylistMasterVolume(0.35f);
    Frames(120);  // 4 s after the second
    EXPECT_FLOAT_EQ(sound.PlaylistMasterVolume(), 1.0f);
}

TEST_F(GameAudio, AudioVolumeOfOneTurnsSoundOnAndAnythingLessTurnsItOff) {
    GameAudioManager& audio = Create();
    struct Case {
        float amount;
        bool muted;
    };
    for (const Case& c : {Case{0.99f, true}, Case{1.0f, false}, Case{0.0f, true}, Case{1.5f, false}}) {
        // Starts from the opposite state, so the call has to change it for the case to pass.
        sound.SetMuted(!c.muted);
        audio.SetAudioVolume(c.amount);
        EXPECT_EQ(sound.IsMuted(), c.muted) << c.amount;
    }
}

// Music switched off stays silent through a win's duck and its restore, whatever sound does; back on
// it plays at its own volume again.
TEST_F(GameAudio, MusicOffKeepsThePlaylistSilentThroughAWinAndOnBringsItBack) {
    sound.SetPlaylistMasterVolume(0.8f);
    GameAudioManager& audio = Create();
    Seconds(1.0f);
    audio.SetMusicOn(false);
    EXPECT_FLOAT_EQ(sound.PlaylistMasterVolume(), 0.0f);
    audio.WinLevel();
    EXPECT_FLOAT_EQ(sound.PlaylistMasterVolume(), 0.0f);
    // Runs past the four-second restore, which must leave the volume at 0 while the music is off.
    Seconds(4.5f);
    EXPECT_FLOAT_EQ(sound.PlaylistMasterVolume(), 0.0f) << "the win's restore brought the music back";
    audio.SetAudioVolume(1.0f);
    EXPECT_FALSE(sound.IsMuted()) << "sounds stay on with the music off";
    EXPECT_FLOAT_EQ(sound.PlaylistMasterVolume(), 0.0f);
    audio.SetMusicOn(true);
    EXPECT_FLOAT_EQ(sound.PlaylistMasterVolume(), 0.8f);
    audio.SetAudioVolume(0.0f);
    EXPECT_TRUE(sound.IsMuted()) << "sound off still silences everything";
}

// Sounds come from where they happen on screen: left of the camera's view leans left, the centre is
// even, the screen's edge is as far as a sound leans; each goblin kind dies in its own voice.
TEST_F(GameAudio, LevelSoundsLeanToTheirSideOfTheScreenAndGoblinsDieInTheirOwnVoice) {
    GameAudioManager& audio = Create();
    EXPECT_EQ(GameAudioManager::PanAt({5.0f, 0.0f, 0.0f}), 0.0f) << "no camera, no side";
    engine::SceneObject* cameraObject = scene().CreateObject("Main Camera");
    cameraObject->AddComponent<engine::Camera>();
    cameraObject->GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
    const std::vector<float> xs{-40.0f, -3.0f, -1.0f, 0.0f, 1.0f, 3.0f, 40.0f};
    std::vector<float> pans;
    for (float x : xs) pans.push_back(GameAudioManager::PanAt({x, 0.0f, 0.0f}));
    // Equal neighbours count as sorted, so positions held at the edge do not break the order.
    EXPECT_TRUE(std::is_sorted(pans.begin(), pans.end()));
    EXPECT_NEAR(pans[3], 0.0f, 1e-4f);
    EXPECT_LT(pans[2], 0.0f);
    EXPECT_NEAR(pans[1], -pans[5], 1e-4f);
    EXPECT_FLOAT_EQ(pans.front(), -GameAudioManager::MaxPan);  // far off screen: held at the edge
    EXPECT_FLOAT_EQ(pans.back(), GameAudioManager::MaxPan);

    // Three clips per group, so that each enemy kind can have its own variation index. They are
    // registered over the fixture's single-clip groups.
    std::vector<engine::WavData> voices{audiotest::Tone(0.5f, 0.0f), audiotest::Tone(0.5f, 0.0f), audiotest::Tone(0.5f, 0.0f)};
    for (int n = 1; n <= 6; ++n) sound.AddGroup({"GOBLIN_DEAD_" + std::to_string(n)}, voices);
    const std::vector<std::pair<game::EnemyType, int>> kinds{
        {game::EnemyType::Soldier, 0}, {game::EnemyType::Royal, 1}, {game::EnemyType::Shield, 2}};
    for (const auto& [kind, variation] : kinds) {
        for (int round = 0; round < 3; ++round) {
            sound.StopAll();
            // The number 0 still leaves the choice among the six groups random; the kind fixes
            // which clip within the group is played. That is why the search below goes through all
            // six.
            audio.PlayEnemyKill(0, kind, {0.0f, 0.0f, 0.0f});
            ASSERT_EQ(sound.ActiveVoiceCount(), 1);
            int found = -1;
            for (int n = 1; n <= 6; ++n) {
                for (const SoundHandle h : sound.Voices("GOBLIN_DEAD_" + std::to_string(n))) found = sound.VariationOf(h);
            }
            EXPECT_EQ(found, variation) << game::ToString(kind);
        }
    }
    scene().DestroyImmediate(cameraObject);
}
