#pragma once
// Plays the songs of one playlist in order, going on to the next when a song ends and back to the first
// after the last. The songs are queued on one OpenAL source so the change of song has no gap, and a
// one-song playlist loops seamlessly.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/SoundClip.h"

namespace engine {

struct Playlist {
    std::string name;
    float volume = 1.0f;  // the songs' own level, under the playlist master volume
    std::vector<SoundClip> songs;
};

class PlaylistPlayer {
public:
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
    void QueueFrom(int song, int count);

    const Playlist* playlist_ = nullptr;
    uint32_t source_ = 0;
    int song_ = 0;
    float position_ = 0.0f;
    int nextQueued_ = 0;  // the song the source gets after what it already holds
};

}  // namespace engine
