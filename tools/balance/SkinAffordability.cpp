/*
 * Picks the first priced skin of each damage class, then scans the balance rows for the first
 * level that pays for it, that still pays after the lower classes' skins, and that reaches its
 * unlock level. PlayerLevelAfter turns a row's running XP into a player level for the last of
 * these. Rows have to come in level order, since the first match is kept.
 */
#include "SkinAffordability.h"

#include <map>

#include "game/progression/ExpManager.h"

namespace game::tools {

int PlayerLevelAfter(long long xp) {
    // Each player level's threshold taken whole, the surplus carried on, as the game levels up.
    int level = 1;
    // A requirement of zero or less ends the loop, which could otherwise run on without using up
    // XP.
    for (long long need = ExpManager::CalculateXPFromLevel(level); need > 0 && xp >= need;
         need = ExpManager::CalculateXPFromLevel(level)) {
        xp -= need;
        ++level;
    }
    return level;
}

std::vector<SkinAffordability> CheckSkins(const std::vector<CoinBalanceRow>& rows, const std::vector<PlayerSkin>& catalogue) {
    std::map<int, const PlayerSkin*> first;  // per damage class, its first skin on sale
    std::map<int, std::string> names;
    for (size_t id = 0; id < catalogue.size(); ++id) {
        const PlayerSkin& skin = catalogue[id];
        if (skin.Price() > 0 && first.count(skin.Damage()) == 0) {
            first[skin.Damage()] = &skin;
            names[skin.Damage()] = skin.ButtonSprite();
        }
    }
    std::vector<SkinAffordability> result;
    int spentBefore = 0;
    for (const auto& [damage, skin] : first) {
        SkinAffordability a{names[damage], damage, skin->Price(), skin->UnlockAtLevel()};
        for (const CoinBalanceRow& row : rows) {
            if (a.coinsAtLevel < 0 && row.accumulatedCoins >= a.price) a.coinsAtLevel = row.level;
            if (a.coinsAfterEarlierAtLevel < 0 && row.accumulatedCoins >= spentBefore + a.price) {
                a.coinsAfterEarlierAtLevel = row.level;
            }
            if (a.unlockedAtLevel < 0 && PlayerLevelAfter(row.accumulatedXP) >= a.unlockLevel) a.unlockedAtLevel = row.level;
        }
        // Added only after the rows are scanned: prices of 100 and 250 are tested against 100,
        // then 350.
        spentBefore += a.price;
        result.push_back(a);
    }
    return result;
}

}  // namespace game::tools
