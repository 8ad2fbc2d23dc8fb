#pragma once
// Where the game asks for sound. Other components call the cues (the rock crashed, a goblin died, the
// roulette spins) and never name sound groups themselves. It holds the few long sounds that are later
// paused, resumed, faded or stopped, starts the music, ducks it under the win jingles and applies the
// sound on/off setting. Every cue is silent when there is no sound manager.

#include <glm/vec3.hpp>

#include "engine/audio/SoundHandle.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SingleInstance.h"
#include "game/core/Constants.h"

namespace engine {
class SoundManager;
}

namespace game {

class GameAudioManager : public engine::SingleInstance<GameAudioManager> {
public:
    static constexpr float MusicStartDelay = 1.0f;  // seconds after creation
    static constexpr float WinDuckVolume = 0.35f;   // playlist master volume under a win jingle
    static constexpr float WinDuckTime = 4.0f;      // seconds until the music comes back up
    static constexpr float LevelUpFanfareDelay = 0.15f;
    static constexpr float RoulettePitchDrop = -0.7f;
    static constexpr float XPBarSoundLength = 1.3f;  // seconds of clip for a full bar
    static constexpr float XPBarFadeTime = 0.2f;
    // How far a sound at the screen's edge leans to its side: not all the way, so a phone's one
    // speaker or a player on headphones still hears both.
    static constexpr float MaxPan = 0.7f;

    // The stereo side of a point of the level as the main camera sees it: -MaxPan at the left edge of
    // the screen, MaxPan at the right, 0 without a camera.
    static float PanAt(const glm::vec3& world);

    // ---- One-shot cues
    void PlayButtonClick();
    void PlayButtonFailedClick();
    void PlayCashSound();
    void PlayCoinSound();
    void PlayCoinBagSpill();
    void PlayCoinBagSpill(const glm::vec3& at);
    // "GOBLIN_DEAD_<number>"; 0 draws 1..6 from the shared random generator. Each group holds one
    // variation per goblin kind, in the kinds' order (soldier, royal, shield): its voice.
    void PlayEnemyKill(int number);
    void PlayEnemyKill(int number, EnemyType kind, const glm::vec3& at);
    void PlayEnemySplat();
    void PlayEnemySplat(const glm::vec3& at);
    // The rock's cues come from the rock's side of the screen (the object tagged "Player").
    void PlayRockBump();
    void PlayRockRotate();
    void PlayRockWoosh();
    void PlayRockCrash();
    void PlayLevelExplosion();
    void PlayLevelUpFanfare();
    void PlayRewardGotSound();

    // ---- Win jingles: duck the music to WinDuckVolume, restore it WinDuckTime later
    void WinLevel();
    void WinLevelWithEnemiesLeft();

    // ---- Held sounds
    void PlayRumbleLoop();  // resumes the held rumble where it paused, else starts one
    void StopRumbleLoop();  // pauses and keeps it
    void PlayGoblinTalkLoop();
    void StopGoblinTalkLoop();
    void PlayGolemTalkLoop();
    void StopGolemTalkLoop();  // ends it: the next start is from the beginning
    // Starts afresh and glides the pitch down by 0.7 over `time` seconds as the wheel slows.
    void PlaySlowingRouletteLoop(float time);
    void StopRouletteLoop();
    // Offsets are bar fills 0..1; a full bar is XPBarSoundLength seconds of the clip. Below 1, the
    // sound stops by itself when the fill reaches `endOffset`.
    void PlayXPBarSound(float startOffset, float endOffset);
    void StopXPBarSound();

    // ---- Settings
    // Sound on when `amount` truncates to 1, off for anything below (the slider's 0..1 value).
    void SetAudioVolume(float amount);
    void MuteAudio();
    void UnmuteAudio();
    // Music apart from the rest: off keeps the playlist silent through win ducks and their restores,
    // on brings it back at its own volume. Sound off (above) still silences everything.
    void SetMusicOn(bool on);
    bool MusicOn() const { return musicOn_; }

    // ---- What is held (for the screens' tests and debugging)
    engine::SoundHandle RumbleLoop() const { return rumbleLoop_; }
    engine::SoundHandle RouletteSpinLoop() const { return rouletteSpinLoop_; }
    engine::SoundHandle GoblinTalkLoop() const { return goblinTalkLoop_; }
    engine::SoundHandle GolemTalkLoop() const { return golemTalkLoop_; }
    engine::SoundHandle XPBarSound() const { return xpBarSound_; }
    float InitialPlaylistVolume() const { return initialPlaylistVolume_; }

protected:
    void Awake() override;

private:
    void SetMusicVolume(float volume) const;  // the playlist's volume when music is on
    engine::Routine DelayedStartMusic();
    engine::Routine DelayedRestorePlaylistVolume();
    engine::Routine DelayedStopXPBarSound(float delay, engine::SoundHandle sound);

    void PlayOnce(const char* group, float delay = 0.0f, float pan = 0.0f, int variation = -1) const;
    void PlayAtRock(const char* group);
    engine::SoundHandle PlayHeld(const char* group) const;
    void PlayWinJingle(const char* group);
    // Resumes `held` if it is still there, else starts `group` afresh into it.
    void ResumeOrPlay(engine::SoundHandle& held, const char* group);
    void PauseHeld(engine::SoundHandle held) const;

    engine::SoundHandle rumbleLoop_;
    engine::SoundHandle rouletteSpinLoop_;
    engine::SoundHandle goblinTalkLoop_;
    engine::SoundHandle golemTalkLoop_;
    engine::SoundHandle xpBarSound_;
    float initialPlaylistVolume_ = 1.0f;
    bool musicOn_ = true;
    engine::Ref<engine::SceneObject> rock_;
};

}  // namespace game
