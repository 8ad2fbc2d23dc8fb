/*
 * Keeps the books for every sound: groups of clips, the voices playing them, the playlists and the
 * pool of OpenAL sources they share. With a device, LoadGroup only queues; Update starts a
 * background decode, and AddDecoded turns the result into groups, either from Update or when
 * FindGroup is asked for a name still on its way. Play picks a variation, makes room, takes a
 * source and appends a voice, and RemoveStopped later returns that source to the pool. Voices
 * refer to their group by its index in groups_, so entries are replaced in place and not removed
 * before destruction. Without a device sources are 0 and only time is kept.
 */
#include "engine/audio/SoundManager.h"

#include <AL/al.h>

#include <algorithm>
#include <future>
#include <optional>

#include "engine/audio/OpusClip.h"
#include "engine/core/Workers.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// The numbered variations <name>_1, _2, ... up to the first missing one; a compressed ".opus" clip is
// preferred to a ".wav" of the same name.
std::vector<std::filesystem::path> NumberedPaths(const std::string& name, const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> paths;
    for (int n = 1;; ++n) {
        const std::string stem = name + "_" + std::to_string(n);
        // With an error code the check does not throw; a path that cannot be examined counts as
        // missing and ends the numbering.
        std::error_code ignored;
        std::filesystem::path path = folder / (stem + ".opus");
        if (!std::filesystem::exists(path, ignored)) path = folder / (stem + ".wav");
        if (!std::filesystem::exists(path, ignored)) break;
        paths.push_back(std::move(path));
    }
    return paths;
}

// Decodes every clip on its own thread: decoding is most of the start-up cost of a compressed bank.
// Without a context only the lengths are read, since nothing will be heard.
std::vector<WavData> ReadNumbered(const std::string& name, const std::filesystem::path& folder, bool decode) {
    const std::vector<std::filesystem::path> paths = NumberedPaths(name, folder);
    std::vector<std::future<std::optional<WavData>>> pending;
    // Sized before any task starts, so each one writes its own slot without a lock and the strings
    // never move. Both vectors are captured by reference and must stay in place until every result
    // has been collected below.
    std::vector<std::string> errors(paths.size());
    for (size_t i = 0; i < paths.size(); ++i) {
        pending.push_back(std::async(kWorkerLaunch, [&paths, &errors, i, decode] {
            return decode ? ReadClip(paths[i], &errors[i]) : ReadClipLength(paths[i], &errors[i]);
        }));
    }
    std::vector<WavData> clips;
    for (size_t i = 0; i < pending.size(); ++i) {
        // Results are collected in file order, whichever finished first. A clip that fails is left
        // out and the later ones move up: if the second of three cannot be read, the third file
        // becomes variation 1, counted from 0.
        if (std::optional<WavData> data = pending[i].get()) {
            clips.push_back(std::move(*data));
        } else {
            Log::Warningf("audio: skipping clip: {}", errors[i]);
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
    if (decoding_.valid()) decoding_.wait();  // the decoder thread must not outlive us
    // Stopping voices and music detaches the clips' buffers from their sources. Sources go next
    // and the clips last, since OpenAL will not delete a buffer that a source still holds. device_
    // is declared before the other members, so it is destroyed after them.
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
    // Reading lengths alone is cheap enough to do at once, so without a context the group exists
    // as soon as this returns.
    if (!device_.HasContext()) {
        const std::vector<WavData> clips = ReadNumbered(settings.name, folder, false);
        AddGroup(settings, clips);
        return static_cast<int>(clips.size());
    }
    // Decoding waits until the first frame is out, then goes on behind the game on one thread; a group
    // asked for before it is done is decoded (or waited for) there and then. Only effects decode
    // whole: songs stream, see LoadPlaylist.
    queued_.push_back({settings, folder});
    // Nothing is decoded yet, so this counts files; one that later fails to decode is still
    // included here but not in VariationCount.
    return static_cast<int>(NumberedPaths(settings.name, folder).size());
}

void SoundManager::AddGroup(const SoundGroupSettings& settings, std::span<const WavData> clips) {
    // The lookup first completes a pending load of the same name, so that the clips given here
    // replace it rather than being replaced by it later.
    if (Group* old = FindGroup(settings.name)) {
        // Voices point at the old clips: they go with them.
        const int index = static_cast<int>(
            std::find_if(groups_.begin(), groups_.end(), [old](const auto& g) { return g.get() == old; }) - groups_.begin());
        for (SoundVoice& voice : voices_) {
            if (voice.Group() == index) voice.Stop();
        }
        // Returns the voices' sources to the pool, which detaches the old clips' buffers before
        // the clips are destroyed.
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
        // The clip list grows only here, when no voice of the group is left, because growing it
        // can move clips that voices point at.
        group.clips.emplace_back(settings.name + "_" + std::to_string(n++), data, device_.HasContext());
    }
}

void SoundManager::StartDecoding() {
    // One batch at a time: groups queued while a batch is decoding stay in queued_ until its
    // result has been taken and a later update calls this again.
    if (queued_.empty() || decoding_.valid()) return;
    decodingBatch_ = std::move(queued_);
    queued_.clear();
    // The task works on its own copy of the batch, so it never touches the manager's members while
    // the game thread uses them.
    decoding_ = std::async(kWorkerLaunch, [batch = decodingBatch_] {
        std::vector<std::vector<WavData>> decoded;
        for (const QueuedGroup& group : batch) decoded.push_back(ReadNumbered(group.settings.name, group.folder, true));
        return decoded;
    });
}

void SoundManager::AddDecoded(std::string_view waitFor) const {
    auto* self = const_cast<SoundManager*>(this);
    // Adding a group looks groups up, which would come back here: one pass at a time.
    if (self->addingDecoded_) return;
    self->addingDecoded_ = true;
    const auto inBatch = [waitFor](const std::vector<QueuedGroup>& groups) {
        return std::any_of(groups.begin(), groups.end(), [waitFor](const QueuedGroup& g) { return g.settings.name == waitFor; });
    };
    if (decoding_.valid()) {
        // A zero wait only asks whether the batch is done. Without a name to wait for, an
        // unfinished batch is left alone and the frame is not held up.
        const bool ready = decoding_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        if (ready || (!waitFor.empty() && inBatch(decodingBatch_))) {
            // Blocks if the batch is still decoding. The whole batch is then added, not just the
            // group asked for, with decoded[i] belonging to batch[i]. Taking the result also makes
            // decoding_ invalid, which lets the next batch start.
            std::vector<std::vector<WavData>> decoded = self->decoding_.get();
            const std::vector<QueuedGroup> batch = std::move(self->decodingBatch_);
            self->decodingBatch_.clear();
            for (size_t i = 0; i < batch.size(); ++i) self->AddGroup(batch[i].settings, decoded[i]);
        }
    }
    if (!waitFor.empty() && inBatch(queued_)) {
        auto& queued = self->queued_;
        const auto it =
            std::find_if(queued.begin(), queued.end(), [waitFor](const QueuedGroup& g) { return g.settings.name == waitFor; });
        // Copied out and taken off the queue before decoding, so the group is not picked up again
        // by StartDecoding. The caller waits here while its clips are read.
        const QueuedGroup group = *it;
        queued.erase(it);
        self->AddGroup(group.settings, ReadNumbered(group.settings.name, group.folder, true));
    }
    self->addingDecoded_ = false;
}

int SoundManager::LoadPlaylist(const PlaylistSettings& settings, const std::filesystem::path& folder) {
    // Compressed songs are kept compressed and decoded as they play; only their length is read now.
    std::vector<PlaylistSong> songs;
    for (const std::filesystem::path& path : NumberedPaths(settings.name, folder)) {
        std::string error;
        PlaylistSong song;
        song.name = path.stem().string();
        if (path.extension() == ".opus") {
            const std::optional<WavData> length = ReadClipLength(path, &error);
            std::optional<std::vector<uint8_t>> bytes = ReadFileBytes(path, &error);
            // Both the length and the bytes are needed; if either is missing the duration stays 0
            // and the song is skipped below.
            if (length && bytes) {
                song.duration = length->Duration();
                song.opus = std::make_shared<const std::vector<uint8_t>>(std::move(*bytes));
            }
        } else if (std::optional<WavData> pcm = WavFile::Read(path, &error)) {
            song.duration = pcm->Duration();
            song.pcm = std::move(*pcm);
        }
        // A song without length would give the playlist clock nothing to count, so it is dropped
        // along with those that failed to load.
        if (song.duration <= 0.0f) {
            Log::Warningf("audio: skipping song: {}", error);
            continue;
        }
        songs.push_back(std::move(song));
    }
    if (songs.empty()) Log::Warningf("audio: no clips for \"{}\" in {}", settings.name, folder.string());
    const int count = static_cast<int>(songs.size());
    AddSongs(settings, std::move(songs));
    return count;
}

void SoundManager::AddPlaylist(const PlaylistSettings& settings, std::span<const WavData> songs) {
    std::vector<PlaylistSong> list;
    int n = 1;
    for (const WavData& data : songs) {
        PlaylistSong song;
        song.name = settings.name + "_" + std::to_string(n++);
        song.duration = data.Duration();
        song.pcm = data;
        list.push_back(std::move(song));
    }
    AddSongs(settings, std::move(list));
}

void SoundManager::AddSongs(const PlaylistSettings& settings, std::vector<PlaylistSong> songs) {
    auto playlist = std::make_unique<Playlist>();
    playlist->name = settings.name;
    playlist->volume = settings.volume;
    playlist->songs = std::move(songs);
    for (auto& existing : playlists_) {
        if (existing->name == settings.name) {
            // The player holds a plain pointer to its playlist, so it must let go before the old
            // one is destroyed. Music stopped this way is not started again with the new songs.
            if (music_.Current() == existing.get()) StopPlaylist();
            existing = std::move(playlist);
            return;
        }
    }
    playlists_.push_back(std::move(playlist));
}

bool SoundManager::HasGroup(std::string_view group) const { return FindGroup(group) != nullptr; }

int SoundManager::VariationCount(std::string_view group) const {
    // Like every lookup by group name, this can block while a group still on its way finishes
    // decoding.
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
    const int index = static_cast<int>(
        std::find_if(groups_.begin(), groups_.end(), [group](const auto& g) { return g.get() == group; }) - groups_.begin());
    // Done before a source is taken, so that the source of a voice stopped to make room can serve
    // the new one.
    MakeRoom(index);
    const int count = static_cast<int>(group->clips.size());
    // Taking turns, a group of 3 at variation 2 plays 2 and goes back to 0. A requested variation
    // wraps, so 7 of 3 plays 1, and leaves the turn where it was.
    int variation = group->nextVariation;
    if (options.variation >= 0) {
        variation = options.variation % count;
    } else {
        group->nextVariation = (variation + 1) % count;
    }

    VoiceStart start;
    // Volumes multiply: a group at 0.8 played at 0.5 starts at 0.4. Pitch does not: a positive
    // option replaces the group's pitch.
    start.volume = group->settings.volume * options.volume;
    start.pitch = options.pitch > 0.0f ? options.pitch : group->settings.pitch;
    start.delay = options.delay;
    start.pan = options.pan;
    start.loop = group->settings.loop;
    const SoundClip& clip = group->clips[static_cast<size_t>(variation)];
    // A clip that failed to upload still keeps time; it is simply not heard.
    const uint32_t source = clip.Buffer() != 0 ? TakeSource() : 0u;
    // Appending keeps voices_ in start order, which MakeRoom and Voices rely on. Ids count up from
    // 1, leaving 0 for the empty handle.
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
        // Erases the voice, so the pointer found above must not be used after this.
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
    // Only voices from groups are stopped; the playlist plays on.
    for (SoundVoice& voice : voices_) voice.Stop();
    RemoveStopped();
}

SoundState SoundManager::State(SoundHandle handle) const {
    // Ended voices are erased from voices_, so a handle that finds nothing is a sound that has
    // stopped. The queries below give their empty values on the same grounds.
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
    // The view points into the group's own settings, so it should be copied if it has to survive
    // the group being replaced.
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
        // With an unknown group g is null and the list stays empty.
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
    // Puts the old playlist's source back in the pool first, so the next line can take it again.
    // If none is to be had, the source is 0 and the playlist only keeps time.
    StopPlaylist();
    music_.Start(**found, TakeSource(), (*found)->volume * playlistMasterVolume_);
    return true;
}

void SoundManager::StopPlaylist() { ReleaseSource(music_.Stop()); }

void SoundManager::SetPlaylistMasterVolume(float volume) {
    // Kept even when no music plays, since StartPlaylist multiplies it in: a playlist at 0.5 under
    // a master of 0.4 plays at 0.2.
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
    // The first update comes at the end of the first frame: the bank starts decoding then.
    StartDecoding();
    // No name is given, so this takes in a finished batch but never waits for one.
    if (decoding_.valid()) AddDecoded();
    for (SoundVoice& voice : voices_) voice.Advance(dt);
    // Voices that ended during this step give back their sources at once, before anything new is
    // played.
    RemoveStopped();
    music_.Advance(dt);
}

// ---- Internals

SoundManager::Group* SoundManager::FindGroup(std::string_view name) {
    // Skipped when nothing is pending. A name that is not on its way does not block, though a
    // batch that happens to be finished is still taken in.
    if (!queued_.empty() || decoding_.valid()) AddDecoded(name);
    for (auto& group : groups_) {
        if (group->settings.name == name) return group.get();
    }
    return nullptr;
}

const SoundManager::Group* SoundManager::FindGroup(std::string_view name) const {
    if (!queued_.empty() || decoding_.valid()) AddDecoded(name);
    for (const auto& group : groups_) {
        if (group->settings.name == name) return group.get();
    }
    return nullptr;
}

SoundVoice* SoundManager::FindVoice(SoundHandle handle) {
    // The pointer returned is good only until voices_ grows or loses an entry; callers keep the
    // handle instead.
    if (!handle) return nullptr;
    for (SoundVoice& voice : voices_) {
        if (voice.Id() == handle.id) return &voice;
    }
    return nullptr;
}

const SoundVoice* SoundManager::FindVoice(SoundHandle handle) const { return const_cast<SoundManager*>(this)->FindVoice(handle); }

uint32_t SoundManager::TakeSource() {
    if (!device_.HasContext()) return 0;
    if (!freeSources_.empty()) {
        const uint32_t source = freeSources_.back();
        freeSources_.pop_back();
        return source;
    }
    // Clears any error left by an earlier call, so the check below speaks only of alGenSources.
    alGetError();
    ALuint source = 0;
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR) {
        Log::Warning("audio: out of OpenAL sources; the sound keeps time but is not heard");
        return 0;
    }
    // allSources_ lists every source made, for deletion at the end; freeSources_ holds just the
    // idle ones. Sources are reused rather than deleted, so the pool grows only to the highest
    // number in use at once.
    allSources_.push_back(source);
    return source;
}

void SoundManager::ReleaseSource(uint32_t source) {
    if (source == 0) return;
    // A source must be stopped before its buffer can be detached. The offset is cleared too, since
    // one set on a source that is not playing takes effect at its next play.
    alSourceStop(source);
    alSourcei(source, AL_BUFFER, 0);
    alSourcef(source, AL_SEC_OFFSET, 0.0f);
    freeSources_.push_back(source);
}

void SoundManager::MakeRoom(int group) {
    const int limit = groups_[static_cast<size_t>(group)]->settings.maxVoices;
    if (limit > 0) {
        const auto ofGroup =
            std::count_if(voices_.begin(), voices_.end(), [group](const SoundVoice& v) { return v.Group() == group; });
        // Play adds one voice after this, so reaching the limit is already too many: with a limit
        // of 3 and 3 voices held, the first is stopped.
        if (ofGroup >= limit) {
            // Voices are kept in start order: the first of the group is its oldest.
            std::find_if(voices_.begin(), voices_.end(), [group](const SoundVoice& v) { return v.Group() == group; })->Stop();
        }
    }
    if (static_cast<int>(voices_.size()) >= MaxVoices) {
        auto victim =
            std::find_if(voices_.begin(), voices_.end(), [](const SoundVoice& v) { return v.State() == SoundState::Paused; });
        if (victim == voices_.end()) victim = voices_.begin();
        victim->Stop();
    }
    // Frees the sources of the voices stopped above, ready for TakeSource in Play.
    RemoveStopped();
}

void SoundManager::RemoveStopped() {
    // Sources are released before the erase, because the voice is the only record of which one it
    // held. Erasing keeps the order of the rest.
    for (const SoundVoice& voice : voices_) {
        if (voice.State() == SoundState::Stopped) ReleaseSource(voice.Source());
    }
    std::erase_if(voices_, [](const SoundVoice& v) { return v.State() == SoundState::Stopped; });
}

void SoundManager::ApplyListenerGain() {
    // Muting sets the listener's gain to 0 and leaves masterVolume_ alone, so unmuting restores
    // the level. The listener's gain covers voices and music alike.
    if (device_.HasContext()) alListenerf(AL_GAIN, muted_ ? 0.0f : masterVolume_);
}

void SoundManager::ApplyMusicGain() {
    if (const Playlist* playlist = music_.Current()) music_.SetGain(playlist->volume * playlistMasterVolume_);
}

}  // namespace engine
