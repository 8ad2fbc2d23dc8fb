#pragma once
// The game's sound: named groups of clip variations, each with a volume and pitch, played once or held
// through a handle; named playlists of music under a playlist master volume; a master volume and a
// mute switch over everything. Runs on OpenAL Soft, or silently with no device, keeping the same books.
//
// Time: `Update(dt)` advances every voice, fade and glide. As an engine system it gets the frame's
// unscaled time at the end of each frame, since OpenAL plays in real time whatever the time scale.
// Variations: each group plays its variations in turn (round-robin), so the shared game random stream
// that rebuilds levels from a seed is never drawn from by sound.

#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/PlaylistPlayer.h"
#include "engine/audio/SoundClip.h"
#include "engine/audio/SoundHandle.h"
#include "engine/audio/SoundVoice.h"
#include "engine/audio/WavFile.h"
#include "engine/core/EngineSystem.h"

namespace engine {

struct SoundGroupSettings {
    std::string name;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    int maxVoices = 0;  // voices of this group at once; the oldest gives way. 0: no limit of its own
};

struct PlayOptions {
    float volume = 1.0f;  // share of the group's volume
    float pitch = 0.0f;   // 0: the group's pitch
    float delay = 0.0f;   // seconds before it sounds
    float pan = 0.0f;     // -1 left .. 1 right; mono clips only (stereo clips play as they are)
    int variation = -1;   // a given variation (wrapped to the group's count); -1: the group's next in turn
};

struct PlaylistSettings {
    std::string name;
    float volume = 1.0f;
};

class SoundManager : public EngineSystem {
public:
    // The process-wide sound manager: the first one made, until it is destroyed.
    static SoundManager* Current() { return current_; }

    // More voices than this at once and the oldest paused one (else the oldest) is stopped.
    static constexpr int MaxVoices = 64;

    explicit SoundManager(AudioDevicePreference preference = AudioDevicePreference::Auto);
    ~SoundManager() override;
    SoundManager(const SoundManager&) = delete;
    SoundManager& operator=(const SoundManager&) = delete;

    // ---- Loading
    // Loads <folder>/<name>_1, _2, ... (".opus", else ".wav") up to the first missing one; returns how
    // many were found. With a device the clips decode in the background (the group waits for them when
    // first played or asked about); without one only their lengths are read, at once.
    int LoadGroup(const SoundGroupSettings& settings, const std::filesystem::path& folder);
    // Adds (or replaces) a group from clips already in memory.
    void AddGroup(const SoundGroupSettings& settings, std::span<const WavData> clips);
    // Compressed songs stay compressed in memory and stream as they play. Returns how many loaded.
    int LoadPlaylist(const PlaylistSettings& settings, const std::filesystem::path& folder);
    void AddPlaylist(const PlaylistSettings& settings, std::span<const WavData> songs);
    bool HasGroup(std::string_view group) const;
    int VariationCount(std::string_view group) const;
    float ClipDuration(std::string_view group, int variation) const;  // 0 if unknown

    // ---- Playing
    // Plays the group's next variation; an empty handle when the group is unknown or has no clips.
    SoundHandle Play(std::string_view group, const PlayOptions& options = {});
    void Pause(SoundHandle handle);
    void Resume(SoundHandle handle);
    void Stop(SoundHandle handle);
    void FadeOut(SoundHandle handle, float seconds);
    void Seek(SoundHandle handle, float seconds);
    void GlidePitch(SoundHandle handle, float delta, float seconds);
    void StopAll();

    SoundState State(SoundHandle handle) const;  // Stopped for an ended or empty handle
    float Position(SoundHandle handle) const;    // seconds into the clip; 0 for an ended handle
    float Pitch(SoundHandle handle) const;
    float Gain(SoundHandle handle) const;                // the voice's own gain, before master and mute
    std::string_view GroupOf(SoundHandle handle) const;  // empty for an ended handle
    int VariationOf(SoundHandle handle) const;           // -1 for an ended handle
    int ActiveVoiceCount() const { return static_cast<int>(voices_.size()); }
    int VoiceCount(std::string_view group) const;                   // playing or paused voices of the group
    std::vector<SoundHandle> Voices(std::string_view group) const;  // the same, oldest first

    // ---- Music
    // Starts the playlist from its first song; a playlist already playing goes on undisturbed.
    bool StartPlaylist(std::string_view name);
    void StopPlaylist();
    float PlaylistMasterVolume() const { return playlistMasterVolume_; }
    void SetPlaylistMasterVolume(float volume);
    std::string_view CurrentPlaylist() const;  // empty when no music plays
    int PlaylistSongIndex() const { return music_.SongIndex(); }
    float PlaylistPosition() const { return music_.Position(); }

    // ---- Everything
    void SetMuted(bool muted);
    bool IsMuted() const { return muted_; }
    void SetMasterVolume(float volume);
    float MasterVolume() const { return masterVolume_; }

    // Advances voices, fades, glides and music by `dt` seconds.
    void Update(float dt);
    void EndFrame(float unscaledDeltaTime) override { Update(unscaledDeltaTime); }

    AudioDeviceKind DeviceKind() const { return device_.Kind(); }
    // Loopback only: mixes interleaved stereo 16-bit frames at AudioDevice::MixRate into `out`.
    bool RenderSamples(std::span<int16_t> out) { return device_.Render(out); }

private:
    static inline SoundManager* current_ = nullptr;
    struct Group {
        SoundGroupSettings settings;
        std::vector<SoundClip> clips;
        int nextVariation = 0;
    };

    void AddSongs(const PlaylistSettings& settings, std::vector<PlaylistSong> songs);
    // Effects waiting to be decoded, then the batch being decoded in the background.
    struct QueuedGroup {
        SoundGroupSettings settings;
        std::filesystem::path folder;
    };

    void StartDecoding();
    // Adds the decoded batch once it is done, waiting for it (or decoding at once what has not been
    // started) when `waitFor` names a group still on its way. Const so queries can call it: it only
    // completes loads already asked for.
    void AddDecoded(std::string_view waitFor = {}) const;
    Group* FindGroup(std::string_view name);
    const Group* FindGroup(std::string_view name) const;
    SoundVoice* FindVoice(SoundHandle handle);
    const SoundVoice* FindVoice(SoundHandle handle) const;
    uint32_t TakeSource();
    void ReleaseSource(uint32_t source);
    void MakeRoom(int group);
    void RemoveStopped();
    void ApplyListenerGain();
    void ApplyMusicGain();

    AudioDevice device_;
    std::vector<std::unique_ptr<Group>> groups_;  // stable addresses: voices point at their clips
    std::vector<std::unique_ptr<Playlist>> playlists_;
    std::vector<QueuedGroup> queued_;
    std::vector<QueuedGroup> decodingBatch_;
    std::future<std::vector<std::vector<WavData>>> decoding_;
    bool addingDecoded_ = false;
    std::vector<SoundVoice> voices_;
    std::vector<uint32_t> freeSources_;
    std::vector<uint32_t> allSources_;
    PlaylistPlayer music_;
    uint32_t nextId_ = 1;
    float playlistMasterVolume_ = 1.0f;
    float masterVolume_ = 1.0f;
    bool muted_ = false;
};

}  // namespace engine
