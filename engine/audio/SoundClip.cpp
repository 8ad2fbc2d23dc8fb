/*
 * Holds a clip's name, length and at most one OpenAL buffer, which it owns. The duration is taken
 * before any upload, so it is valid even when buffer_ stays 0.
 */
#include "engine/audio/SoundClip.h"

#include <AL/al.h>

#include <utility>

#include "engine/core/Log.h"

namespace engine {

SoundClip::SoundClip(std::string name, const WavData& data, bool upload) : name_(std::move(name)), duration_(data.Duration()) {
    if (!upload || data.samples.empty()) return;
    // Drops any error left by earlier calls, so the check below reports only this upload.
    alGetError();
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    const ALenum format = data.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
    alBufferData(buffer, format, data.samples.data(), static_cast<ALsizei>(data.samples.size() * sizeof(int16_t)),
                 data.sampleRate);
    if (alGetError() != AL_NO_ERROR) {
        Log::Warningf("audio: cannot upload clip {}", name_);
        alDeleteBuffers(1, &buffer);
        return;
    }
    buffer_ = buffer;
}

SoundClip::~SoundClip() {
    if (buffer_ != 0) alDeleteBuffers(1, &buffer_);
}

// The source is left with buffer 0, so its destructor does not delete the buffer now owned here.
SoundClip::SoundClip(SoundClip&& other) noexcept
    : name_(std::move(other.name_)), duration_(other.duration_), buffer_(std::exchange(other.buffer_, 0)) {}

SoundClip& SoundClip::operator=(SoundClip&& other) noexcept {
    if (this != &other) {
        // Its own buffer is freed before the other's is taken over; the self-check keeps that from
        // deleting the one being moved.
        if (buffer_ != 0) alDeleteBuffers(1, &buffer_);
        name_ = std::move(other.name_);
        duration_ = other.duration_;
        buffer_ = std::exchange(other.buffer_, 0);
    }
    return *this;
}

}  // namespace engine
