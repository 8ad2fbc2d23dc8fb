/*
 * Plays one clip from start to end, with delay, pause, seek, pitch glide and fade. Advance keeps
 * the position by its own arithmetic instead of asking OpenAL, so a voice with source 0 runs and
 * ends on time, unheard. Stop only marks the voice and silences the source; the manager then takes
 * the source back and removes the voice.
 */
#include "engine/audio/SoundVoice.h"

#include <AL/al.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// OpenAL refuses a pitch of zero, and a glide far down should slow a sound, not freeze it.
constexpr float MinPitch = 0.05f;

}  // namespace

SoundVoice::SoundVoice(uint32_t id, int group, int variation, const SoundClip& clip, const VoiceStart& start, uint32_t source)
    : id_(id), group_(group), variation_(variation), clip_(&clip), source_(source), loop_(start.loop), volume_(start.volume),
      delay_(std::max(0.0f, start.delay)), pitch_(std::max(MinPitch, start.pitch)) {
    if (source_ != 0) {
        alSourcei(source_, AL_BUFFER, static_cast<ALint>(clip.Buffer()));
        alSourcei(source_, AL_LOOPING, loop_ ? AL_TRUE : AL_FALSE);
        alSourcei(source_, AL_SOURCE_RELATIVE, AL_TRUE);
        // On the unit circle in front of the listener, so panning never changes the distance gain.
        const float pan = std::clamp(start.pan, -1.0f, 1.0f);
        // A pan of 0.6 gives a depth of -0.8, which is distance 1. The clamp above keeps the
        // root's argument from going negative.
        alSource3f(source_, AL_POSITION, pan, 0.0f, -std::sqrt(1.0f - pan * pan));
        ApplyGain();
        ApplyPitch();
    }
    if (delay_ <= 0.0f) BeginSounding();
}

void SoundVoice::BeginSounding() {
    if (source_ != 0) alSourcePlay(source_);
}

void SoundVoice::ApplyGain() const {
    if (source_ != 0) alSourcef(source_, AL_GAIN, Gain());
}

void SoundVoice::ApplyPitch() const {
    if (source_ != 0) alSourcef(source_, AL_PITCH, pitch_);
}

void SoundVoice::Pause() {
    if (state_ != SoundState::Playing) return;
    state_ = SoundState::Paused;
    // During the delay the source has not started, so only the state changes; Advance skips a
    // paused voice, which holds the delay too.
    if (source_ != 0 && delay_ <= 0.0f) alSourcePause(source_);
}

void SoundVoice::Resume() {
    if (state_ != SoundState::Paused) return;
    state_ = SoundState::Playing;
    if (delay_ <= 0.0f) BeginSounding();
}

void SoundVoice::Stop() {
    state_ = SoundState::Stopped;
    if (source_ != 0) alSourceStop(source_);
}

void SoundVoice::FadeOut(float seconds) {
    if (state_ == SoundState::Stopped) return;
    if (seconds <= 0.0f) {
        Stop();
        return;
    }
    // Starts from the present fade, so a second call does not jump back to full volume: from 0.5
    // over 2 seconds, it is at 0.25 after one.
    fadeFrom_ = fade_;
    fadeElapsed_ = 0.0f;
    fadeDuration_ = seconds;
}

void SoundVoice::Seek(float seconds) {
    if (state_ == SoundState::Stopped) return;
    const float length = clip_->Duration();
    if (loop_ && length > 0.0f) {
        // A loop wraps: 9 seconds into a 4 second clip lands at 1.
        position_ = std::fmod(std::max(0.0f, seconds), length);
    } else {
        position_ = std::clamp(seconds, 0.0f, length);
    }
    if (source_ != 0) alSourcef(source_, AL_SEC_OFFSET, position_);
}

void SoundVoice::GlidePitch(float delta, float seconds) {
    if (state_ == SoundState::Stopped) return;
    glideFrom_ = pitch_;
    glideTo_ = std::max(MinPitch, pitch_ + delta);
    glideElapsed_ = 0.0f;
    glideDuration_ = seconds;
    if (seconds <= 0.0f) {
        pitch_ = glideTo_;
        glideDuration_ = 0.0f;
        ApplyPitch();
    }
}

void SoundVoice::Advance(float dt) {
    if (state_ != SoundState::Playing || dt <= 0.0f) return;
    if (delay_ > 0.0f) {
        // What is left of the step after the delay moves the clip: a delay of 0.05 and a step of
        // 0.08 play 0.03 seconds.
        const float waited = std::min(delay_, dt);
        delay_ -= waited;
        dt -= waited;
        if (delay_ > 0.0f) return;
        BeginSounding();
    }

    // The clip runs at the pitch's rate; over a glide the mean of the step's two ends is exact.
    float pitchBefore = pitch_;
    if (glideDuration_ > 0.0f) {
        glideElapsed_ = std::min(glideDuration_, glideElapsed_ + dt);
        pitch_ = glideFrom_ + (glideTo_ - glideFrom_) * (glideElapsed_ / glideDuration_);
        if (glideElapsed_ >= glideDuration_) glideDuration_ = 0.0f;
        ApplyPitch();
    }
    // Gliding from 1 to 2 over one second, a step of 0.1 ends at pitch 1.1 and moves the position
    // by 0.105.
    position_ += dt * 0.5f * (pitchBefore + pitch_);

    const float length = clip_->Duration();
    if (position_ >= length) {
        // A looped clip of zero length stops like any other, since fmod by zero has no usable
        // result.
        if (loop_ && length > 0.0f) {
            position_ = std::fmod(position_, length);
        } else {
            position_ = length;
            Stop();
            return;
        }
    }

    if (fadeDuration_ > 0.0f) {
        // Capped at the duration, so the fade ends at exactly 0 and never turns negative.
        fadeElapsed_ = std::min(fadeDuration_, fadeElapsed_ + dt);
        fade_ = fadeFrom_ * (1.0f - fadeElapsed_ / fadeDuration_);
        ApplyGain();
        if (fadeElapsed_ >= fadeDuration_) Stop();
    }
}

}  // namespace engine
