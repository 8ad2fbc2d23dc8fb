#pragma once
// What the level set pays along a whole run, from the game's own pools, catalogue and award rules: per
// level the enemies a player meets by kind, the coins they bring with three stars and every enemy
// flattened, and the experience; and along the run, the player level, the rocks each level-up
// unlocks, and the coins held by a player who buys every rock as soon as it is unlocked and paid for.

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace game::tools {

// Enemy kinds in the order the report prints them.
inline constexpr std::array<const char*, 5> EnemyKindNames{"soldier", "shield", "royal", "brute", "sack"};

struct LevelEconomy {
    int number = 0;
    int enemies = 0;                  // placed and drawn, as the loader marks them
    std::array<double, 5> byKind{};   // expected enemies of each kind (EnemyKindNames order)
    double enemyCoins = 0;            // expected coins the enemies drop
    int coins = 0;                    // with the 3-star and all-clear bonuses, as the win applies them
    int xp = 0;                       // with three stars
    // Along the run, after this level:
    int playerLevel = 1;
    long long coinsHeld = 0;             // by the player who buys each rock once it is in reach
    std::vector<std::string> unlocked;   // rocks sold in the shop that this level's level-ups unlock
    std::vector<std::string> bought;     // rocks that player buys after this level
};

// Levels 1 to `last` of the folder (fewer when a file is missing); empty when the game's roster
// cannot be built.
std::vector<LevelEconomy> SurveyEconomy(const std::filesystem::path& folder, int last);

}  // namespace game::tools
