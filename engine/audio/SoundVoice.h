#pragma once
// One playing variation: the sound manager's own clock for it (position, pause, fade, pitch glide) and
// the OpenAL source that makes it heard. The clock is the truth the game reads, so a run without a
// device, or on a device that mixes at its own pace, answers the same.

#include <cstdint>

#include "engine/audio/SoundClip.h"
#include "engine/audio/SoundHandle.h"

namespace engine {

struct VoiceStart {
    float volume = 1.0f;  // group volume times the request's share
    float pitch = 1.0f;
    float delay = 0.0f;  // seconds before it starts sounding
    float pan = 0.0f;    // -1 left .. 1 right
    bool loop = false;
};

class SoundVoice {
public:
    // `source` 0 means no OpenAL: the voice only keeps time.
    SoundVoice(uint32_t id, int group, int variation, const SoundClip& clip, const VoiceStart& start, uint32_t source);

    uint32_t Id() const { return id_; }
    int Group() const { return group_; }
    int Variation() const { return variation_; }
    uint32_t Source() const { return source_; }
    SoundState State() const { return state_; }
    float Position() const { return position_; }
    float Pitch() const { return pitch_; }
    float Gain() const { return volume_ * fade_; }
    bool IsFading() const { return fadeDuration_ > 0.0f; }

    void Pause();
    void Resume();
    void Stop();
    // Linear fade from the current gain to silence over `seconds`, then stop.
    void FadeOut(float seconds);
    // Jumps to `seconds` into the clip (wrapped for loops, clamped otherwise).
    void Seek(float seconds);
    // Moves the pitch by `delta` linearly over `seconds` (never below a small positive floor).
    void GlidePitch(float delta, float seconds);
    // Advances the clock by `dt` seconds of sound time; a clip that runs out stops.
    void Advance(float dt);

private:
    void BeginSounding();
    void ApplyGain() const;
    void ApplyPitch() const;

    uint32_t id_;
    int group_;
    int variation_;
    const SoundClip* clip_;
    uint32_t source_;
    SoundState state_ = SoundState::Playing;
    bool loop_;
    float volume_;
    float delay_;
    float position_ = 0.0f;
    float pitch_;
    float fade_ = 1.0f;
    float fadeFrom_ = 1.0f;
    float fadeElapsed_ = 0.0f;
    float fadeDuration_ = 0.0f;
    float glideFrom_ = 1.0f;
    float glideTo_ = 1.0f;
    float glideElapsed_ = 0.0f;
    float glideDuration_ = 0.0f;
};

}  // namespace engine
