#include "game/scenes/HouseAds.h"

#include <fmt/format.h>

#include "engine/i18n/Translations.h"
#include "game/content/SkinCatalogue.h"
#include "game/core/Constants.h"

namespace game {

std::vector<std::string> HouseAdLines() {
    std::vector<std::string> lines{engine::Tr("Hundreds of dungeons to paint: how few swipes can you do it in?")};
    const std::vector<PlayerSkin> skins = content::SkinCatalogue();
    for (size_t i = 1; i < skins.size(); ++i) {
        lines.push_back(
            engine::TrFormat("A rock that hits for {} waits at player level {}", skins[i].Damage(), skins[i].UnlockAtLevel()));
    }
    lines.push_back(engine::Tr("Three stars: paint the dungeon before the torches burn down"));
    return lines;
}

}  // namespace game
