#pragma once
// What a won level comes to, handed to the level-complete window in one piece.

#include <optional>

namespace game {

struct LevelResult {
    int stars = 0;                  // 0 to 3, from the timer's fill when the level was won
    bool enemiesRemaining = false;  // some enemies were left standing
    bool leveledUp = false;         // the level's experience reached a new player level
    int coins = 0;                  // the level's coins, star and all-clear bonuses included
    int flattened = 0;              // goblins flattened in the level
    int moves = 0;                  // rolls made
    int xp = 0;                     // experience the level gave
    std::optional<int> par;         // the level's fewest swipes, when known
};

}  // namespace game
