#include "game/audio/SoundBank.h"

#include <array>

#include "engine/core/Log.h"

namespace game {
namespace {

using engine::SoundGroupSettings;

// Levels balance the peak-normalised clips: interface and coins sit under the rock and the jingles.
const std::array<SoundGroupSettings, 27> GroupTable{{
    {"button_click", 0.5f, 1.0f, false, 4},
    {"button_click_failed", 0.55f, 1.0f, false, 2},
    {"shop_kaching", 0.7f, 1.0f, false, 2},
    {"moneys_small", 0.35f, 1.0f, false, 6},
    {"money_sack", 0.7f, 1.0f, false, 3},
    {"GOBLIN_DEAD_1", 0.7f, 1.0f, false, 2},
    {"GOBLIN_DEAD_2", 0.7f, 1.0f, false, 2},
    {"GOBLIN_DEAD_3", 0.7f, 1.0f, false, 2},
    {"GOBLIN_DEAD_4", 0.7f, 1.0f, false, 2},
    {"GOBLIN_DEAD_5", 0.7f, 1.0f, false, 2},
    {"GOBLIN_DEAD_6", 0.7f, 1.0f, false, 2},
    {"goblin_splat", 0.6f, 1.0f, false, 4},
    {"rock_stop", 0.8f, 1.0f, false, 3},
    {"roca rodando", 0.55f, 1.0f, false, 2},
    {"rock_woosh", 0.5f, 1.0f, false, 2},
    {"rock_crash", 0.85f, 1.0f, false, 4},
    {"rock_debris1", 0.7f, 1.0f, false, 3},
    {"level_explode", 0.9f, 1.0f, false, 1},
    {"win_goblin_new", 0.7f, 1.0f, false, 2},
    {"item_got", 0.7f, 1.0f, false, 2},
    {"win_sound", 0.8f, 1.0f, false, 1},
    {"win_sound_laugh", 0.8f, 1.0f, false, 1},
    {"rumble_loop", 0.55f, 1.0f, true, 0},
    {"goblin_speech", 0.6f, 1.0f, true, 0},
    {"golem_speech", 0.7f, 1.0f, true, 0},
    // Not a loop: the clip outlasts the spin, so a spin sound replaced without a stop still ends.
    {"roulette_spin_loop", 0.5f, 1.0f, false, 0},
    {"level_bar_final", 0.6f, 1.0f, false, 0},
}};

const engine::PlaylistSettings MusicSettings{"Music", 0.45f};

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
