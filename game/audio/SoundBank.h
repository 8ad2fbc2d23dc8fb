#pragma once
// The game's sound groups and music as the sound manager holds them: which groups exist, how loud
// each plays against the others, which loop. The clips come from the bundle's sounds folder.

#include <filesystem>
#include <span>

#include "engine/audio/SoundManager.h"

namespace game {

class SoundBank {
public:
    static std::span<const engine::SoundGroupSettings> Groups();
    static const engine::PlaylistSettings& Music();
    // Loads every group and the music from `folder` (<bundle>/data/sounds); missing clips are logged
    // and their groups stay silent. Returns the number of clips loaded.
    static int Load(engine::SoundManager& sound, const std::filesystem::path& folder);
};

}  // namespace game
