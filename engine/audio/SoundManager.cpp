#include "engine/audio/SoundManager.h"

#include <AL/al.h>

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {
namespace {

std::vector<WavData> ReadNumbered(const std::string& name, const std::filesystem::path& folder) {
    std::vector<WavData> clips;
    for (int n = 1;; ++n) {
        const std::filesystem::path path = folder / (name + "_" + std::to_string(n) + ".wav");
        std::error_code ignored;
        if (!std::filesystem::exists(path, ignored)) break;
        std::string error;
        if (auto data = WavFile::Read(path, &error)) {
            clips.push_back(std::move(*data));
        } else {
            Log::Warningf("audio: skipping clip: {}", error);
        }
    }
    if (clips.empty()) Log::Warningf("audio: no clips for \"{}\" in {}", name, folder.string());
    return clips;
}

}  // namespace

SoundManager::SoundManager(AudioDevicePreference preference) : device_(preference) {
    if (!current_) current_ = this;
    ApplyListenerGain();
}

SoundManager::~SoundManager() {
    StopAll();
    StopPlaylist();
    if (!allSources_.empty()) alDeleteSources(static_cast<ALsizei>(allSources_.size()), allSources_.data());
    // Clips free their buffers here, before the device goes.
    groups_.clear();
    playlists_.clear();
    if (current_ == this) current_ = nullptr;
}

// ---- Loading

int SoundManager::LoadGroup(const SoundGroupSettings& settings, const std::filesystem::path& folder) {
    const std::vector<WavData> clips = ReadNumbered(settings.name, folder);
    AddGroup(settings, clips);
    return static_cast<int>(clips.size());
}

void SoundManager::AddGroup(const SoundGroupSettings& settings, std::span<const WavData> clips) {
    if (Group* old = FindGroup(settings.name)) {
        // Voices point at the old clips: they go with them.
        const int index = static_cast<int>(std::find_if(groups_.begin(), groups_.end(),
                                                         [old](const auto& g) { return g.get() == old; }) -
                                            groups_.begin());
        for (SoundVoice& voice : voices_) {
            if (voice.Group() == index) voice.Stop();
        }
        RemoveStopped();
        old->settings = settings;
        old->clips.clear();
        old->nextVariation = 0;
    } else {
        groups_.push_back(std::make_unique<Group>());
        groups_.back()->settings = settings;
    }
    Group& group = *FindGroup(settings.name);
    int n = 1;
    for (const WavData& data : clips) {
        group.clips.emplace_back(settings.name + "_" + std::to_string(n++), data, device_.HasContext());
    }
}

int SoundManager::LoadPlaylist(const PlaylistSettings& settings, const std::filesystem::path& folder) {
    const std::vector<WavData> songs = ReadNumbered(settings.name, folder);
    AddPlaylist(settings, songs);
    return static_cast<int>(songs.size());
}

void SoundManager::AddPlaylist(const PlaylistSettings& settings, std::span<const WavData> songs) {
    auto playlist = std::make_unique<Playlist>();
    playlist->name = settings.name;
    playlist->volume = settings.volume;
    int n = 1;
    for (const WavData& data : songs) {
        playlist->songs.emplace_back(settings.name + "_" + std::to_string(n++), data, device_.HasContext());
    }
    for (auto& existing : playlists_) {
        if (existing->name == settings.name) {
            if (music_.Current() == existing.get()) StopPlaylist();
            existing = std::move(playlist);
            return;
        }
    }
    playlists_.push_back(std::move(playlist));
}

bool SoundManager::HasGroup(std::string_view group) const { return FindGroup(group) != nullptr; }

int SoundManager::VariationCount(std::string_view group) const {
    const Group* g = FindGroup(group);
    return g ? static_cast<int>(g->clips.size()) : 0;
}

float SoundManager::ClipDuration(std::string_view group, int variation) const {
    const Group* g = FindGroup(group);
    if (!g || variation < 0 || variation >= static_cast<int>(g->clips.size())) return 0.0f;
    return g->clips[static_cast<size_t>(variation)].Duration();
}

// ---- Playing

SoundHandle SoundManager::Play(std::string_view groupName, const PlayOptions& options) {
    Group* group = FindGroup(groupName);
    if (!group) {
        Log::Warningf("audio: unknown sound group \"{}\"", groupName);
        return {};
    }
    if (group->clips.empty()) return {};
    const int index = static_cast<int>(std::find_if(groups_.begin(), groups_.end(),
                                                     [group](const auto& g) { return g.get() == group; }) -
                                        groups_.begin());
    MakeRoom(index);
    const int variation = group->nextVariation;
    group->nextVariation = (variation + 1) % static_cast<int>(group->clips.size());

    VoiceStart start;
    start.volume = group->settings.volume * options.volume;
    start.pitch = options.pitch > 0.0f ? options.pitch : group->settings.pitch;
    start.delay = options.delay;
    start.loop = group->settings.loop;
    const SoundClip& clip = group->clips[static_cast<size_t>(variation)];
    // A clip that failed to upload still keeps time; it is simply not heard.
    const uint32_t source = clip.Buffer() != 0 ? TakeSource() : 0u;
    voices_.emplace_back(nextId_++, index, variation, clip, start, source);
    return SoundHandle{voices_.back().Id()};
}

void SoundManager::Pause(SoundHandle handle) {
    if (SoundVoice* voice = FindVoice(handle)) voice->Pause();
}

void SoundManager::Resume(SoundHandle handle) {
    if (SoundVoice* voice = FindVoice(handle)) voice->Resume();
}

void SoundManager::Stop(SoundHandle handle) {
    if (SoundVoice* voice = FindVoice(handle)) {
        voice->Stop();
        RemoveStopped();
    }
}

void SoundManager::FadeOut(SoundHandle handle, float seconds) {
    if (SoundVoice* voice = FindVoice(handle)) {
        voice->FadeOut(seconds);
        RemoveStopped();
    }
}

void SoundManager::Seek(SoundHandle handle, float seconds) {
    if (SoundVoice* voice = FindVoice(handle)) voice->Seek(seconds);
}

void SoundManager::GlidePitch(SoundHandle handle, float delta, float seconds) {
    if (SoundVoice* voice = FindVoice(handle)) voice->GlidePitch(delta, seconds);
}

void SoundManager::StopAll() {
    for (SoundVoice& voice : voices_) voice.Stop();
    RemoveStopped();
}

SoundState SoundManager::State(SoundHandle handle) const {
    const SoundVoice* voice = FindVoice(handle);
    return voice ? voice->State() : SoundState::Stopped;
}

float SoundManager::Position(SoundHandle handle) const {
    const SoundVoice* voice = FindVoice(handle);
    return voice ? voice->Position() : 0.0f;
}

float SoundManager::Pitch(SoundHandle handle) const {
    const SoundVoice* voice = FindVoice(handle);
    return voice ? voice->Pitch() : 0.0f;
}

float SoundManager::Gain(SoundHandle handle) const {
    const SoundVoice* voice = FindVoice(handle);
    return voice ? voice->Gain() : 0.0f;
}

std::string_view SoundManager::GroupOf(SoundHandle handle) const {
    const SoundVoice* voice = FindVoice(handle);
    return voice ? std::string_view(groups_[static_cast<size_t>(voice->Group())]->settings.name) : std::string_view();
}

int SoundManager::VariationOf(SoundHandle handle) const {
    const SoundVoice* voice = FindVoice(handle);
    return voice ? voice->Variation() : -1;
}

int SoundManager::VoiceCount(std::string_view group) const { return static_cast<int>(Voices(group).size()); }

std::vector<SoundHandle> SoundManager::Voices(std::string_view group) const {
    std::vector<SoundHandle> found;
    const Group* g = FindGroup(group);
    for (const SoundVoice& voice : voices_) {
        if (g && groups_[static_cast<size_t>(voice.Group())].get() == g) found.push_back(SoundHandle{voice.Id()});
    }
    return found;
}

// ---- Music

bool SoundManager::StartPlaylist(std::string_view name) {
    const auto found = std::find_if(playlists_.begin(), playlists_.end(), [name](const auto& p) { return p->name == name; });
    if (found == playlists_.end() || (*found)->songs.empty()) {
        Log::Warningf("audio: no playlist \"{}\"", name);
        return false;
    }
    if (music_.Current() == found->get()) return true;
    StopPlaylist();
    const bool audible = (*found)->songs.front().Buffer() != 0;
    music_.Start(**found, audible ? TakeSource() : 0u, (*found)->volume * playlistMasterVolume_);
    return true;
}

void SoundManager::StopPlaylist() { ReleaseSource(music_.Stop()); }

void SoundManager::SetPlaylistMasterVolume(float volume) {
    playlistMasterVolume_ = std::clamp(volume, 0.0f, 1.0f);
    ApplyMusicGain();
}

std::string_view SoundManager::CurrentPlaylist() const {
    return music_.Current() ? std::string_view(music_.Current()->name) : std::string_view();
}

// ---- Everything

void SoundManager::SetMuted(bool muted) {
    muted_ = muted;
    ApplyListenerGain();
}

void SoundManager::SetMasterVolume(float volume) {
    masterVolume_ = std::clamp(volume, 0.0f, 1.0f);
    ApplyListenerGain();
}

void SoundManager::Update(float dt) {
    for (SoundVoice& voice : voices_) voice.Advance(dt);
    RemoveStopped();
    music_.Advance(dt);
}

// ---- Internals

SoundManager::Group* SoundManager::FindGroup(std::string_view name) {
    for (auto& group : groups_) {
        if (group->settings.name == name) return group.get();
    }
    return nullptr;
}

const SoundManager::Group* SoundManager::FindGroup(std::string_view name) const {
    for (const auto& group : groups_) {
        if (group->settings.name == name) return group.get();
    }
    return nullptr;
}

SoundVoice* SoundManager::FindVoice(SoundHandle handle) {
    if (!handle) return nullptr;
    for (SoundVoice& voice : voices_) {
        if (voice.Id() == handle.id) return &voice;
    }
    return nullptr;
}

const SoundVoice* SoundManager::FindVoice(SoundHandle handle) const {
    return const_cast<SoundManager*>(this)->FindVoice(handle);
}

uint32_t SoundManager::TakeSource() {
    if (!device_.HasContext()) return 0;
    if (!freeSources_.empty()) {
        const uint32_t source = freeSources_.back();
        freeSources_.pop_back();
        return source;
    }
    alGetError();
    ALuint source = 0;
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR) {
        Log::Warning("audio: out of OpenAL sources; the sound keeps time but is not heard");
        return 0;
    }
    allSources_.push_back(source);
    return source;
}

void SoundManager::ReleaseSource(uint32_t source) {
    if (source == 0) return;
    alSourceStop(source);
    alSourcei(source, AL_BUFFER, 0);
    alSourcef(source, AL_SEC_OFFSET, 0.0f);
    freeSources_.push_back(source);
}

void SoundManager::MakeRoom(int group) {
    const int limit = groups_[static_cast<size_t>(group)]->settings.maxVoices;
    if (limit > 0) {
        const auto ofGroup = std::count_if(voices_.begin(), voices_.end(), [group](const SoundVoice& v) { return v.Group() == group; });
        if (ofGroup >= limit) {
            // Voices are kept in start order: the first of the group is its oldest.
            std::find_if(voices_.begin(), voices_.end(), [group](const SoundVoice& v) { return v.Group() == group; })->Stop();
        }
    }
    if (static_cast<int>(voices_.size()) >= MaxVoices) {
        auto victim = std::find_if(voices_.begin(), voices_.end(),
                                   [](const SoundVoice& v) { return v.State() == SoundState::Paused; });
        if (victim == voices_.end()) victim = voices_.begin();
        victim->Stop();
    }
    RemoveStopped();
}

void SoundManager::RemoveStopped() {
    for (const SoundVoice& voice : voices_) {
        if (voice.State() == SoundState::Stopped) ReleaseSource(voice.Source());
    }
    std::erase_if(voices_, [](const SoundVoice& v) { return v.State() == SoundState::Stopped; });
}

void SoundManager::ApplyListenerGain() {
    if (device_.HasContext()) alListenerf(AL_GAIN, muted_ ? 0.0f : masterVolume_);
}

void SoundManager::ApplyMusicGain() {
    if (const Playlist* playlist = music_.Current()) music_.SetGain(playlist->volume * playlistMasterVolume_);
}

}  // namespace engine
