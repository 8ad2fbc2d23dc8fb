/*
 * Streams a playlist through one OpenAL source while keeping a clock of its own. Two places in the
 * list are tracked: song_ and position_ follow the time given to Advance, while readerSong_ and
 * reader_ mark what is being decoded, ahead of the clock by what is queued. Restart empties the
 * queue and opens the reader, Refill hands free buffers to Fill, and Fill decodes into scratch_,
 * uploads and queues. Advance collects played buffers into free_ and refills. Without a source
 * only the clock runs.
 */
#include "engine/audio/PlaylistPlayer.h"

#include <AL/al.h>
#include <opusfile.h>

#include <algorithm>
#include <utility>

namespace engine {

// ---- SongReader

SongReader::~SongReader() { Close(); }

void SongReader::Close() {
    if (opus_) op_free(opus_);
    opus_ = nullptr;
    song_ = nullptr;
    frame_ = 0;
}

void SongReader::Open(const PlaylistSong& song, float seconds) {
    Close();
    // The reader borrows the song, and opusfile reads the compressed bytes in place, so the song
    // must stay alive while it is being read.
    song_ = &song;
    if (song.opus) {
        int error = 0;
        opus_ = op_open_memory(song.opus->data(), song.opus->size(), &error);
        // Opus positions count at 48 kHz whatever the source material's rate: 2.5 seconds is frame
        // 120000.
        if (opus_ && seconds > 0.0f) op_pcm_seek(opus_, static_cast<ogg_int64_t>(seconds * 48000.0f));
        return;
    }
    frame_ = static_cast<size_t>(std::max(0.0f, seconds) * static_cast<float>(song.pcm.sampleRate));
}

int SongReader::Read(int16_t* out, int frames) {
    if (!song_ || frames <= 0) return 0;
    if (song_->opus) {
        if (!opus_) return 0;
        int done = 0;
        while (done < frames) {
            // The size passed counts samples over both channels while the result counts frames,
            // hence the factor of 2. One call may give fewer frames than asked for, so the loop
            // goes on; a hole in the data is passed over, and 0 or another error ends the song.
            const int n = op_read_stereo(opus_, out + done * 2, (frames - done) * 2);
            if (n == OP_HOLE) continue;
            if (n <= 0) break;
            done += n;
        }
        return done;
    }
    const WavData& pcm = song_->pcm;
    const auto total = static_cast<size_t>(pcm.FrameCount());
    // The inner min keeps the unsigned subtraction from wrapping when the start lies past the end:
    // 100 frames with frame_ at 120 leave 0 to read.
    const size_t n = std::min(static_cast<size_t>(frames), total - std::min(total, frame_));
    for (size_t i = 0; i < n; ++i) {
        const size_t at = (frame_ + i) * static_cast<size_t>(pcm.channels);
        out[i * 2] = pcm.samples[at];
        out[i * 2 + 1] = pcm.channels == 2 ? pcm.samples[at + 1] : pcm.samples[at];
    }
    frame_ += n;
    return static_cast<int>(n);
}

// ---- PlaylistPlayer

PlaylistPlayer::~PlaylistPlayer() {
    // OpenAL refuses to delete a buffer that is still queued, so the source is emptied first.
    Stop();
    if (buffers_[0] != 0) alDeleteBuffers(BufferCount, buffers_.data());
}

void PlaylistPlayer::Start(const Playlist& playlist, uint32_t source, float gain) {
    // The clock is reset before the early return, so a player without a source still keeps time in
    // Advance.
    playlist_ = &playlist;
    source_ = source;
    song_ = 0;
    position_ = 0.0f;
    if (source_ == 0 || playlist.songs.empty()) return;
    if (buffers_[0] == 0) alGenBuffers(BufferCount, buffers_.data());
    alSourcei(source_, AL_LOOPING, AL_FALSE);
    alSourcei(source_, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(source_, AL_POSITION, 0.0f, 0.0f, 0.0f);
    alSourcef(source_, AL_PITCH, 1.0f);
    SetGain(gain);
    Restart(0, 0.0f);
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

void PlaylistPlayer::Restart(int song, float seconds) {
    alSourceStop(source_);
    // Detaching needs a stopped source and drops the whole queue, played or not; that is why every
    // buffer counts as free below.
    alSourcei(source_, AL_BUFFER, 0);
    readerSong_ = song;
    reader_.Open(playlist_->songs[static_cast<size_t>(song)], seconds);
    free_ = buffers_;
    freeCount_ = BufferCount;
    Refill(StartBuffers);
    alSourcePlay(source_);
}

void PlaylistPlayer::Refill(int queued) {
    while (freeCount_ > 0 && BufferCount - freeCount_ < queued) {
        // The count drops only after a successful Fill, so a buffer that got no data stays free
        // for the next try.
        if (!Fill(free_[static_cast<size_t>(freeCount_ - 1)])) break;
        --freeCount_;
    }
}

bool PlaylistPlayer::Fill(uint32_t buffer) {
    const auto size = static_cast<int>(playlist_->songs.size());
    const int rate = reader_.SampleRate();
    const int frames = static_cast<int>(BufferSeconds * static_cast<float>(rate));
    scratch_.resize(static_cast<size_t>(frames) * 2);
    int done = 0;
    // Runs on into the next song in the same buffer, so there is no gap between songs; a song with
    // another sample rate starts a buffer of its own. A list of empty songs gives up after one round.
    for (int guard = 0; done < frames && guard <= size; ++guard) {
        done += reader_.Read(scratch_.data() + done * 2, frames - done);
        if (done >= frames) break;
        readerSong_ = (readerSong_ + 1) % size;
        reader_.Open(playlist_->songs[static_cast<size_t>(readerSong_)], 0.0f);
        if (reader_.SampleRate() != rate) break;
    }
    if (done == 0) return false;
    alBufferData(buffer, AL_FORMAT_STEREO16, scratch_.data(), static_cast<ALsizei>(done * 2 * sizeof(int16_t)), rate);
    alSourceQueueBuffers(source_, 1, &buffer);
    return true;
}

void PlaylistPlayer::Advance(float dt) {
    if (!playlist_ || playlist_->songs.empty()) return;
    const auto size = static_cast<int>(playlist_->songs.size());
    position_ += dt;
    // A zero-length song must not hold the loop forever: give up after one round of the list.
    for (int guard = 0; guard <= size && position_ >= playlist_->songs[static_cast<size_t>(song_)].duration; ++guard) {
        // The remainder carries over: 10.01 seconds into a 10-second song becomes 0.01 seconds
        // into the next.
        position_ -= playlist_->songs[static_cast<size_t>(song_)].duration;
        song_ = (song_ + 1) % size;
    }
    if (source_ == 0) return;

    ALint processed = 0;
    alGetSourcei(source_, AL_BUFFERS_PROCESSED, &processed);
    for (; processed > 0 && freeCount_ < BufferCount; --processed) {
        ALuint done = 0;
        alSourceUnqueueBuffers(source_, 1, &done);
        free_[static_cast<size_t>(freeCount_++)] = done;
    }
    Refill();
    // A long stall (the process stopped in a debugger, say) can drain the queue: start again from our clock.
    ALint state = AL_STOPPED;
    alGetSourcei(source_, AL_SOURCE_STATE, &state);
    if (state == AL_STOPPED) Restart(song_, position_);
}

}  // namespace engine
