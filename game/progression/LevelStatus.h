#pragma once
// One completed level's best result, and the saved form of the whole list: a compact JSON array, one
// object per level in level order, properties in field order:
// [{"LevelNumber":1,"Nuggets":3,"Moves":7,"Enemies":2,"EnemiesKilled":2,"Coins":31}]

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

struct LevelStatus {
    int LevelNumber = 0;    // -1 in the record of a level with no stored result
    int Nuggets = 0;        // stars earned, 0 to 3
    int Moves = 0;          // swipes made
    int Enemies = 0;        // enemies alive when the level was set up
    int EnemiesKilled = 0;  // enemies other than coin sacks eliminated
    int Coins = 0;          // coins earned, end-of-level bonuses included

    bool operator==(const LevelStatus&) const = default;
};

std::string LevelStatusListToJson(const std::vector<LevelStatus>& list);
// The list a saved text holds; nothing, with the reason in `error`, when it is not of the saved form
// (every object must have exactly the six properties, each a 32-bit integer).
std::optional<std::vector<LevelStatus>> LevelStatusListFromJson(std::string_view text, std::string& error);
// The same reading through a full JSON parse, for any text: LevelStatusListFromJson reads the exact
// form the game writes directly and leaves every other text to this one. The fuzzer holds the two
// to the same answers.
std::optional<std::vector<LevelStatus>> LevelStatusListFromJsonTree(std::string_view text, std::string& error);

}  // namespace game
