#pragma once
// Plays the songs of one playlist in order, going on to the next when a song ends and back to the first
// after the last. Songs are streamed: a few short buffers are decoded ahead and queued on one OpenAL
// source, refilled as they play, so minutes of compressed music cost neither start-up time nor memory
// and the change of song has no gap (the stream runs straight on into the next song).

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/WavFile.h"

struct OggOpusFile;

namespace engine {

// One song: its compressed Opus bytes (decoded as it plays) or, for songs made in memory, its PCM.
struct PlaylistSong {
    std::string name;
    float duration = 0.0f;  // seconds
    std::shared_ptr<const std::vector<uint8_t>> opus;
    WavData pcm;
};

struct Playlist {
    std::string name;
    float volume = 1.0f;  // the songs' own level, under the playlist master volume
    std::vector<PlaylistSong> songs;
};

// Reads one song as interleaved stereo 16-bit frames from any point.
class SongReader {
public:
    SongReader() = default;
    ~SongReader();
    SongReader(const SongReader&) = delete;
    SongReader& operator=(const SongReader&) = delete;

    void Open(const PlaylistSong& song, float seconds);
    // Up to `frames` frames into `out` (2 samples each); 0 at the song's end.
    int Read(int16_t* out, int frames);
    int SampleRate() const { return song_ ? (song_->opus ? 48000 : song_->pcm.sampleRate) : 48000; }

private:
    void Close();

    const PlaylistSong* song_ = nullptr;
    OggOpusFile* opus_ = nullptr;
    size_t frame_ = 0;  // next frame of a PCM song
};

class PlaylistPlayer {
public:
    PlaylistPlayer() = default;
    ~PlaylistPlayer();
    PlaylistPlayer(const PlaylistPlayer&) = delete;
    PlaylistPlayer& operator=(const PlaylistPlayer&) = delete;

    // `source` 0 means no OpenAL: the player only keeps time.
    void Start(const Playlist& playlist, uint32_t source, float gain);
    // Returns the source it held (0 if none) so the owner can reuse it.
    uint32_t Stop();
    void SetGain(float gain);
    void Advance(float dt);

    bool IsPlaying() const { return playlist_ != nullptr; }
    const Playlist* Current() const { return playlist_; }
    int SongIndex() const { return song_; }
    float Position() const { return position_; }  // seconds into the current song

private:
    // The queue outlasts the slowest updates the game makes (an idle window's frame every two seconds)
    // with room to spare, and is decoded in few, long stretches rather than many short ones.
    static constexpr int BufferCount = 3;
    static constexpr float BufferSeconds = 1.25f;
    // Stretches a (re)start decodes at once, enough to outlast an idle frame; the next update queues
    // the rest, so a song's start does not decode the whole queue in one frame.
    static constexpr int StartBuffers = 2;

    // Queues the stream from (song, seconds) on an emptied source.
    void Restart(int song, float seconds);
    // Queues freed buffers until `queued` are queued (or the stream gives nothing more).
    void Refill(int queued = BufferCount);
    // Decodes the stream's next stretch into `buffer` and queues it; false when nothing could be read.
    bool Fill(uint32_t buffer);

    const Playlist* playlist_ = nullptr;
    uint32_t source_ = 0;
    int song_ = 0;
    float position_ = 0.0f;
    std::array<uint32_t, BufferCount> buffers_{};
    std::array<uint32_t, BufferCount> free_{};  // buffers not queued, the first freeCount_ of them
    int freeCount_ = 0;
    SongReader reader_;
    int readerSong_ = 0;  // the song the stream is decoding, ahead of the clock's
    std::vector<int16_t> scratch_;
};

}  // namespace engine
