#pragma once
// Reads the balance report against the shop: for the first skin on sale of each damage class, the
// level at which the report's running coins first cover its price, and the level at which its running
// XP first reaches the player level the skin unlocks at.

#include <string>
#include <vector>

#include "game/levels/CoinBalanceCalculator.h"
#include "game/progression/PlayerSkin.h"

namespace game::tools {

struct SkinAffordability {
    std::string skin;
    int damage = 0, price = 0, unlockLevel = 0;
    int coinsAtLevel = -1;              // first level whose running coins cover the price; -1 never
    int coinsAfterEarlierAtLevel = -1;  // the same when the cheaper classes' first skins were bought first
    int unlockedAtLevel = -1;           // first level whose running XP makes the player level
};

// One entry per damage class that has a skin for sale, lowest class first.
std::vector<SkinAffordability> CheckSkins(const std::vector<CoinBalanceRow>& rows, const std::vector<PlayerSkin>& catalogue);
// The player level reached with this much XP from a fresh start.
int PlayerLevelAfter(long long xp);

}  // namespace game::tools
