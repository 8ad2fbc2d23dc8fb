#include "game/scenes/HouseAds.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/i18n/Translations.h"
#include "game/content/SkinCatalogue.h"
#include "game/core/Constants.h"

namespace game {

std::vector<std::string> HouseAdLines(int playerLevel) {
    // An ad for a rock the player already owns, or passed long ago, reads as a mistake: only the next
    // two rocks up are offered.
    constexpr size_t RocksAhead = 2;
    std::vector<PlayerSkin> ahead;
    const std::vector<PlayerSkin> skins = content::SkinCatalogue();
    for (size_t i = 1; i < skins.size(); ++i) {
        if (skins[i].UnlockAtLevel() > playerLevel) ahead.push_back(skins[i]);
    }
    std::stable_sort(ahead.begin(), ahead.end(),
                     [](const PlayerSkin& a, const PlayerSkin& b) { return a.UnlockAtLevel() < b.UnlockAtLevel(); });
    std::vector<std::string> lines{engine::Tr("Hundreds of dungeons to paint: how few swipes can you do it in?")};
    for (size_t i = 0; i < ahead.size() && i < RocksAhead; ++i) {
        lines.push_back(engine::TrFormat("A rock that hits for {} waits at player level {}", ahead[i].Damage(), ahead[i].UnlockAtLevel()));
    }
    lines.push_back(engine::Tr("Three stars: paint the dungeon before the torches burn down"));
    return lines;
}

}  // namespace game
