/*
 * Recognises set pieces in a level from its cells alone. Each small room is written as file text,
 * parsed with the real level parser and compared with the exact set of pieces expected, so a piece
 * seen wrongly fails just like one missed.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "SetPieceSigns.h"
#include "game/levels/LevelFileParser.h"

namespace game::tools {
namespace {

BlockMatrix Parse(const std::string& rows) {
    const ParsedLevelFile parsed = LevelFileParser::Parse(rows);
    // A fatal assertion cannot be used in a function that returns a value, so a bad room is
    // reported here and an empty grid goes on.
    EXPECT_TRUE(parsed.blocks) << parsed.fault;
    return parsed.blocks ? *parsed.blocks : BlockMatrix{};
}

struct SignCase {
    const char* what;
    const char* rows;
    std::set<SetPiece> seen;
};

// Each piece as the builder lays it, in a small room; and the near misses another piece could be taken for.
TEST(SetPieceSigns, TellEachPieceFromTheFileAlone) {
    // Near misses differ by little: painting the corridor before the goblin turns a Guard into a
    // Treasury. Mirrored blocks count as both PaintedPatch and PaintedPairs.
    const std::vector<SignCase> cases{
        {"bare floor", "111111\n111111\n111111\n", {}},
        {"a goblin at a blind end", "111100\n100013\n111110\n", {SetPiece::Guard}},
        {"a blind corridor painted up to its goblin", "111100\n100223\n111110\n", {SetPiece::Treasury}},
        {"a painted block", "111111\n122111\n122111\n", {SetPiece::PaintedPatch}},
        {"two painted blocks mirrored", "1221221\n1221221\n1111111\n", {SetPiece::PaintedPatch, SetPiece::PaintedPairs}},
        {"two painted blocks not mirrored", "1221111\n1221221\n1111221\n", {SetPiece::PaintedPatch}},
        {"a painted row", "111111\n122221\n111111\n", {SetPiece::PaintedStripe}},
        {"goblins every other cell of a run", "1111111\n1131311\n1111111\n", {SetPiece::Gauntlet}},
        {"goblins where corridors meet", "1111111\n1013101\n1111111\n", {SetPiece::Sentries}},
        {"a goblin ringed by painted floor", "111111\n122211\n123211\n122211\n", {SetPiece::Fortress}},
        {"a goblin with four painted arms", "111111\n112111\n123211\n112111\n", {SetPiece::Crossroads}},
        {"three goblins side by side", "111111\n113331\n111111\n", {SetPiece::Squad}},
    };
    for (const SignCase& c : cases) EXPECT_EQ(SetPiecesSeen(Parse(c.rows)), c.seen) << c.what;
}

}  // namespace
}  // namespace game::tools
