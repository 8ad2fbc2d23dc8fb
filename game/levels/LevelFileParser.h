#pragma once
// Turns the text of a level file into its cell matrix, or names what is wrong with it. A file the game
// cannot trust is never half-read: the caller gets either a whole matrix or one fault.

#include <optional>
#include <string>
#include <string_view>

#include "game/core/BlockMatrix.h"

namespace game {

struct ParsedLevelFile {
    std::optional<BlockMatrix> blocks;  // set when the text is a well-formed level
    std::string fault;                  // what is wrong, when blocks is empty
    std::optional<int> par;             // the proved fewest swipes, when the file gives them
};

class LevelFileParser {
public:
    static constexpr int MaxSide = 50;  // rows and columns a level may have at most

    // One line per row, top first, one digit per cell; "\r\n" endings and trailing blank lines are fine.
    // A last line "par N" gives the level's fewest swipes; files without it read as before. `maxSide`
    // is MaxSide everywhere the game reads levels; only benchmarks raise it, to see how a frame's cost
    // grows with levels far larger than any the game ships.
    static ParsedLevelFile Parse(std::string_view text, int maxSide = MaxSide);
    // The line the level tools end a file with.
    static std::string ParLine(int par);
};

}  // namespace game
