/*
 * Turns the game's cues into calls on the engine's sound manager, which is looked up for each call
 * and may be absent. One-shot cues all end in PlayOnce and leave no handle behind. Held sounds
 * keep their handle in a member so that a later call reaches the same voice, to pause it (rumble,
 * goblin talk) or to end it (golem talk, roulette, XP bar). Playlist volume changes all pass
 * through SetMusicVolume, which applies the music switch. Delayed steps run as routines that read
 * the members again when they wake, so they act on the state of that moment.
 */
#include "game/audio/GameAudioManager.h"

#include <string>

#include <algorithm>

#include "engine/audio/SoundManager.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"

namespace game {
namespace {

engine::SoundManager* Sound() { return engine::SoundManager::Current(); }

}  // namespace

// ---- Lifecycle

void GameAudioManager::Awake() {
    // Read before any win jingle ducks the playlist, because this is the level that restores go
    // back to. Without a sound manager it keeps its default of 1.
    if (engine::SoundManager* sound = Sound()) initialPlaylistVolume_ = sound->PlaylistMasterVolume();
    StartRoutine(DelayedStartMusic());
}

engine::Routine GameAudioManager::DelayedStartMusic() {
    co_await engine::WaitForSeconds(MusicStartDelay);
    // The manager is looked up after the wait, so no pointer is held across the suspension.
    if (engine::SoundManager* sound = Sound()) sound->StartPlaylist("Music");
}

// ---- One-shot cues

void GameAudioManager::PlayOnce(const char* group, float delay, float pan, int variation) const {
    engine::SoundManager* sound = Sound();
    if (!sound) return;
    engine::PlayOptions options;
    options.delay = delay;
    options.pan = pan;
    options.variation = variation;
    sound->Play(group, options);
}

float GameAudioManager::PanAt(const glm::vec3& world) {
    const engine::Camera* camera = engine::Camera::Main();
    const int width = engine::Screen::Width();
    if (!camera || width <= 0) return 0.0f;
    const glm::vec3 screen = camera->WorldToScreenPoint(world);
    if (screen.z <= 0.0f) return 0.0f;  // behind the camera: no side to come from
    // Maps 0..width to -1..1 and then scales by MaxPan: on a screen 1000 wide, x 750 gives 0.5 and
    // a pan of 0.35. Points beyond the edges are clamped to the edge's pan.
    const float x = screen.x / static_cast<float>(width) * 2.0f - 1.0f;
    return std::clamp(x, -1.0f, 1.0f) * MaxPan;
}

void GameAudioManager::PlayAtRock(const char* group) {
    // Searched for only while no rock is held. If the scene has none, the cue still plays, in the
    // centre.
    if (!rock_) rock_ = GetScene().FindWithTag("Player");
    PlayOnce(group, 0.0f, rock_ ? PanAt(rock_->GetTransform().Position()) : 0.0f);
}

void GameAudioManager::PlayButtonClick() { PlayOnce("button_click"); }
void GameAudioManager::PlayButtonFailedClick() { PlayOnce("button_click_failed"); }
void GameAudioManager::PlayCashSound() { PlayOnce("shop_kaching"); }
void GameAudioManager::PlayCoinSound() { PlayOnce("moneys_small"); }
void GameAudioManager::PlayCoinBagSpill() { PlayOnce("money_sack"); }
void GameAudioManager::PlayCoinBagSpill(const glm::vec3& at) { PlayOnce("money_sack", 0.0f, PanAt(at)); }
void GameAudioManager::PlayEnemySplat() { PlayOnce("goblin_splat"); }
void GameAudioManager::PlayEnemySplat(const glm::vec3& at) { PlayOnce("goblin_splat", 0.0f, PanAt(at)); }
void GameAudioManager::PlayRockBump() { PlayAtRock("rock_stop"); }
void GameAudioManager::PlayRockRotate() { PlayAtRock("roca rodando"); }
void GameAudioManager::PlayRockWoosh() { PlayAtRock("rock_woosh"); }
void GameAudioManager::PlayRockCrash() { PlayAtRock("rock_crash"); }
void GameAudioManager::PlayLevelExplosion() { PlayOnce("level_explode"); }
void GameAudioManager::PlayLevelUpFanfare() { PlayOnce("win_goblin_new", LevelUpFanfareDelay); }
void GameAudioManager::PlayRewardGotSound() { PlayOnce("item_got"); }

void GameAudioManager::PlayEnemyKill(int number) {
    // The upper bound is exclusive, so this draws 1 to 6, the numbers that have a group in the
    // bank.
    if (number == 0) number = engine::Random::Range(1, 7);
    // The temporary string lives until the end of this statement, which keeps the c_str pointer
    // valid for the whole PlayOnce call.
    PlayOnce(("GOBLIN_DEAD_" + std::to_string(number)).c_str());
}

void GameAudioManager::PlayEnemyKill(int number, EnemyType kind, const glm::vec3& at) {
    if (number == 0) number = engine::Random::Range(1, 7);
    // Soldier, royal, shield, brute: the variations' order. A coin sack has no voice of its own here.
    const int voice = std::clamp(static_cast<int>(kind) - static_cast<int>(EnemyType::Soldier), 0, 3);
    PlayOnce(("GOBLIN_DEAD_" + std::to_string(number)).c_str(), 0.0f, PanAt(at), voice);
}

// ---- Win jingles

void GameAudioManager::WinLevel() { PlayWinJingle("win_sound"); }
void GameAudioManager::WinLevelWithEnemiesLeft() { PlayWinJingle("win_sound_laugh"); }

void GameAudioManager::PlayWinJingle(const char* group) {
    SetMusicVolume(WinDuckVolume);
    PlayOnce(group);
    // One restore per win: two wins close together each bring the music back 4 s after their own start.
    StartRoutine(DelayedRestorePlaylistVolume());
}

engine::Routine GameAudioManager::DelayedRestorePlaylistVolume() {
    co_await engine::WaitForSeconds(WinDuckTime);
    // Goes through the music switch again, so music turned off during the wait stays silent.
    SetMusicVolume(initialPlaylistVolume_);
}

// While music is off, whatever volume is asked for becomes 0, so neither a duck to 0.35 nor its
// restore can make the playlist heard.
void GameAudioManager::SetMusicVolume(float volume) const {
    if (engine::SoundManager* sound = Sound()) sound->SetPlaylistMasterVolume(musicOn_ ? volume : 0.0f);
}

// ---- Held sounds

engine::SoundHandle GameAudioManager::PlayHeld(const char* group) const {
    engine::SoundManager* sound = Sound();
    return sound ? sound->Play(group) : engine::SoundHandle{};
}

// Takes the handle by reference because a fresh start must be stored in the caller's member, where
// the matching stop call will look for it.
void GameAudioManager::ResumeOrPlay(engine::SoundHandle& held, const char* group) {
    engine::SoundManager* sound = Sound();
    if (!sound) return;
    // A held sound the manager has since ended (taken for a newer voice) cannot be resumed: start again.
    if (held && sound->State(held) != engine::SoundState::Stopped) {
        sound->Resume(held);
        return;
    }
    held = sound->Play(group);
}

// Leaves the member's handle in place, which is what lets the next ResumeOrPlay continue the same
// voice.
void GameAudioManager::PauseHeld(engine::SoundHandle held) const {
    engine::SoundManager* sound = Sound();
    if (sound && held) sound->Pause(held);
}

void GameAudioManager::PlayRumbleLoop() { ResumeOrPlay(rumbleLoop_, "rumble_loop"); }
void GameAudioManager::StopRumbleLoop() { PauseHeld(rumbleLoop_); }
void GameAudioManager::PlayGoblinTalkLoop() { ResumeOrPlay(goblinTalkLoop_, "goblin_speech"); }
void GameAudioManager::StopGoblinTalkLoop() { PauseHeld(goblinTalkLoop_); }
void GameAudioManager::PlayGolemTalkLoop() { ResumeOrPlay(golemTalkLoop_, "golem_speech"); }

void GameAudioManager::StopGolemTalkLoop() {
    // Stopped rather than paused: once forgotten, a paused voice could never be reached again and
    // would hold its source for the rest of the session. Heard, the two are the same.
    engine::SoundManager* sound = Sound();
    if (sound && golemTalkLoop_) sound->Stop(golemTalkLoop_);
    golemTalkLoop_ = {};
}

void GameAudioManager::PlaySlowingRouletteLoop(float time) {
    rouletteSpinLoop_ = PlayHeld("roulette_spin_loop");
    // A non-empty handle means PlayHeld has just found a sound manager, so Sound() is used here
    // without a null test.
    if (rouletteSpinLoop_) Sound()->GlidePitch(rouletteSpinLoop_, RoulettePitchDrop, time);
}

void GameAudioManager::StopRouletteLoop() {
    engine::SoundManager* sound = Sound();
    if (sound && rouletteSpinLoop_) sound->Stop(rouletteSpinLoop_);
}

void GameAudioManager::PlayXPBarSound(float startOffset, float endOffset) {
    xpBarSound_ = PlayHeld("level_bar_final");
    if (!xpBarSound_) return;
    // Fills become clip seconds: from 0.25 to 0.75, playback starts at 0.325 s and the timer below
    // runs for 0.65 s. A bar that ends at exactly 1 gets no timer and plays on.
    Sound()->Seek(xpBarSound_, startOffset * XPBarSoundLength);
    if (endOffset != 1.0f) {
        StartRoutine(DelayedStopXPBarSound((endOffset - startOffset) * XPBarSoundLength, xpBarSound_));
    }
}

// The handle is passed by value, so the routine keeps its own copy to compare with the member
// after the wait.
engine::Routine GameAudioManager::DelayedStopXPBarSound(float delay, engine::SoundHandle sound) {
    co_await engine::WaitForSeconds(delay);
    // A later bar sound replaced this one: its timer must not cut the new sound short.
    if (xpBarSound_ == sound) StopXPBarSound();
}

void GameAudioManager::StopXPBarSound() {
    engine::SoundManager* sound = Sound();
    // Fades over XPBarFadeTime instead of cutting, so a timed stop is still faintly heard for 0.2
    // s after the bar reaches its end.
    if (sound && xpBarSound_) sound->FadeOut(xpBarSound_, XPBarFadeTime);
}

// ---- Settings

void GameAudioManager::SetAudioVolume(float amount) {
    // The cast makes this a switch rather than a level: 0.99 becomes 0 and mutes, 1.0 unmutes.
    if (static_cast<int>(amount) == 1) {
        UnmuteAudio();
    } else {
        MuteAudio();
    }
}

void GameAudioManager::MuteAudio() {
    // Muting leaves musicOn_ and the playlist volume untouched, so unmuting does not switch on
    // music the player had turned off.
    if (engine::SoundManager* sound = Sound()) sound->SetMuted(true);
}

void GameAudioManager::UnmuteAudio() {
    if (engine::SoundManager* sound = Sound()) sound->SetMuted(false);
}

void GameAudioManager::SetMusicOn(bool on) {
    // Must be set before the call below, which reads it to choose between the remembered volume
    // and 0.
    musicOn_ = on;
    SetMusicVolume(initialPlaylistVolume_);
}

}  // namespace game
