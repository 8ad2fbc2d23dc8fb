#include "game/audio/SoundBank.h"

#include <array>

#include "engine/core/Log.h"

namespace game {
namespace {

using engine::SoundGroupSettings;

// The bank is mastered to its mix (each clip at its own loudness, the music at -18 LUFS), so the groups
// play at full volume; a volume here trims a group against that mix.
const std::array<SoundGroupSettings, 27> GroupTable{{
    {"button_click", 1.0f, 1.0f, false, 4},
    {"button_click_failed", 1.0f, 1.0f, false, 2},
    {"shop_kaching", 1.0f, 1.0f, false, 2},
    {"moneys_small", 1.0f, 1.0f, false, 6},
    {"money_sack", 1.0f, 1.0f, false, 3},
    {"GOBLIN_DEAD_1", 1.0f, 1.0f, false, 2},
    {"GOBLIN_DEAD_2", 1.0f, 1.0f, false, 2},
    {"GOBLIN_DEAD_3", 1.0f, 1.0f, false, 2},
    {"GOBLIN_DEAD_4", 1.0f, 1.0f, false, 2},
    {"GOBLIN_DEAD_5", 1.0f, 1.0f, false, 2},
    {"GOBLIN_DEAD_6", 1.0f, 1.0f, false, 2},
    {"goblin_splat", 1.0f, 1.0f, false, 4},
    {"rock_stop", 1.0f, 1.0f, false, 3},
    {"roca rodando", 1.0f, 1.0f, false, 2},
    {"rock_woosh", 1.0f, 1.0f, false, 2},
    {"rock_crash", 1.0f, 1.0f, false, 4},
    {"rock_debris1", 1.0f, 1.0f, false, 3},
    {"level_explode", 1.0f, 1.0f, false, 1},
    {"win_goblin_new", 1.0f, 1.0f, false, 2},
    {"item_got", 1.0f, 1.0f, false, 2},
    {"win_sound", 1.0f, 1.0f, false, 1},
    {"win_sound_laugh", 1.0f, 1.0f, false, 1},
    {"rumble_loop", 1.0f, 1.0f, true, 0},
    {"goblin_speech", 1.0f, 1.0f, true, 0},
    {"golem_speech", 1.0f, 1.0f, true, 0},
    // Not a loop: the clip outlasts the spin, so a spin sound replaced without a stop still ends.
    {"roulette_spin_loop", 1.0f, 1.0f, false, 0},
    {"level_bar_final", 1.0f, 1.0f, false, 0},
}};

const engine::PlaylistSettings MusicSettings{"Music", 1.0f};

}  // namespace

std::span<const SoundGroupSettings> SoundBank::Groups() { return GroupTable; }

const engine::PlaylistSettings& SoundBank::Music() { return MusicSettings; }

int SoundBank::Load(engine::SoundManager& sound, const std::filesystem::path& folder) {
    int clips = 0;
    for (const SoundGroupSettings& group : GroupTable) clips += sound.LoadGroup(group, folder);
    clips += sound.LoadPlaylist(MusicSettings, folder);
    engine::Log::Infof("audio: {} clips loaded from {}", clips, folder.string());
    return clips;
}

}  // namespace game
