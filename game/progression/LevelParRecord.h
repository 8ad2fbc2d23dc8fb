#pragma once
// Each level's par as the player met it: the level's fewest swipes when it was won and the fewest
// swipes the player has won it in. Kept under a key of its own beside the level results, so the
// results' saved form (and every reader of it) stays as it was; a level file replaced later keeps the
// par its result was earned against.

#include <map>
#include <string>
#include <string_view>

namespace game {

struct LevelPar {
    int par = 0;        // the level's fewest swipes when it was won
    int bestMoves = 0;  // the fewest swipes it was won in

    bool Met() const { return bestMoves <= par; }
    bool operator==(const LevelPar&) const = default;
};

// {"12":{"par":9,"moves":11}, ...}
std::string LevelParsToJson(const std::map<int, LevelPar>& pars);
// Entries that are not of that form are left out: a damaged entry costs its own mark, nothing else.
std::map<int, LevelPar> LevelParsFromJson(std::string_view text);
// The record after a win in `moves` of a level whose par is `par`.
LevelPar WithWin(const LevelPar* before, int par, int moves);

}  // namespace game
