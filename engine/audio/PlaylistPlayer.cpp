#include "engine/audio/PlaylistPlayer.h"

#include <AL/al.h>

#include <utility>
#include <vector>

namespace engine {

void PlaylistPlayer::Start(const Playlist& playlist, uint32_t source, float gain) {
    playlist_ = &playlist;
    source_ = source;
    song_ = 0;
    position_ = 0.0f;
    if (source_ == 0 || playlist.songs.empty()) return;
    alSourceStop(source_);
    alSourcei(source_, AL_BUFFER, 0);
    alSourcei(source_, AL_LOOPING, AL_FALSE);
    alSourcei(source_, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(source_, AL_POSITION, 0.0f, 0.0f, 0.0f);
    alSourcef(source_, AL_PITCH, 1.0f);
    SetGain(gain);
    nextQueued_ = 0;
    // Two songs queued: the source always has the next one before the current one ends.
    QueueFrom(0, 2);
    alSourcePlay(source_);
}

uint32_t PlaylistPlayer::Stop() {
    if (source_ != 0) {
        alSourceStop(source_);
        alSourcei(source_, AL_BUFFER, 0);
    }
    playlist_ = nullptr;
    return std::exchange(source_, 0u);
}

void PlaylistPlayer::SetGain(float gain) {
    if (source_ != 0) alSourcef(source_, AL_GAIN, gain);
}

void PlaylistPlayer::QueueFrom(int song, int count) {
    const auto size = static_cast<int>(playlist_->songs.size());
    for (int i = 0; i < count; ++i) {
        const ALuint buffer = playlist_->songs[static_cast<size_t>((song + i) % size)].Buffer();
        if (buffer != 0) alSourceQueueBuffers(source_, 1, &buffer);
    }
    nextQueued_ = (song + count) % size;
}

void PlaylistPlayer::Advance(float dt) {
    if (!playlist_ || playlist_->songs.empty()) return;
    const auto size = static_cast<int>(playlist_->songs.size());
    position_ += dt;
    // A zero-length song must not hold the loop forever: give up after one round of the list.
    for (int guard = 0; guard <= size && position_ >= playlist_->songs[static_cast<size_t>(song_)].Duration(); ++guard) {
        position_ -= playlist_->songs[static_cast<size_t>(song_)].Duration();
        song_ = (song_ + 1) % size;
    }
    if (source_ == 0) return;

    ALint processed = 0;
    alGetSourcei(source_, AL_BUFFERS_PROCESSED, &processed);
    for (; processed > 0; --processed) {
        ALuint done = 0;
        alSourceUnqueueBuffers(source_, 1, &done);
        QueueFrom(nextQueued_, 1);
    }
    // A long stall (the process stopped in a debugger, say) can drain the queue: start again from our clock.
    ALint state = AL_STOPPED;
    alGetSourcei(source_, AL_SOURCE_STATE, &state);
    if (state == AL_STOPPED) {
        alSourcei(source_, AL_BUFFER, 0);
        QueueFrom(song_, 2);
        alSourcef(source_, AL_SEC_OFFSET, position_);
        alSourcePlay(source_);
    }
}

}  // namespace engine
