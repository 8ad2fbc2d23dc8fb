/*
 * Checks how a win is merged into a level's stored par and moves, and how the map of these records
 * survives a trip through JSON, damaged text included.
 */
#include <gtest/gtest.h>

#include "game/progression/LevelParRecord.h"

namespace game {
namespace {

TEST(LevelParRecord, KeepsTheFewestMovesAndAMarkOnceEarned) {
    struct Case {
        const char* what;
        std::optional<LevelPar> before;
        int par, moves;
        LevelPar after;
    };
    // In the last case 8 moves beat the stored 9 but miss the new par of 7, so the record that met
    // its par stays whole.
    const Case cases[] = {
        {"first win", std::nullopt, 9, 11, {9, 11}},
        {"a better win", LevelPar{9, 11}, 9, 9, {9, 9}},
        {"a worse win keeps the best", LevelPar{9, 9}, 9, 12, {9, 9}},
        {"a replaced level's par starts over", LevelPar{9, 11}, 8, 10, {8, 10}},
        {"a par met stays met after the level asks for fewer", LevelPar{9, 9}, 7, 8, {9, 9}},
    };
    for (const Case& c : cases) {
        const LevelPar after = WithWin(c.before ? &*c.before : nullptr, c.par, c.moves);
        EXPECT_EQ(after, c.after) << c.what;
    }
}

TEST(LevelParRecord, ReadsWhatItWroteAndPassesOverDamagedEntries) {
    const std::map<int, LevelPar> pars = {{1, {3, 3}}, {230, {17, 20}}};
    EXPECT_EQ(LevelParsFromJson(LevelParsToJson(pars)), pars);
    // Only level 4 is sound. The others fail on a non-numeric or zero level, a text par, missing
    // moves, a negative par or a bare number, and none spoils its neighbours.
    const std::map<int, LevelPar> read =
        LevelParsFromJson(R"({"4":{"par":5,"moves":5},"x":{"par":1,"moves":1},"0":{"par":1,"moves":1},)"
                          R"("6":{"par":"5","moves":5},"7":{"par":5},"8":{"par":-1,"moves":2},"9":3})");
    EXPECT_EQ(read, (std::map<int, LevelPar>{{4, {5, 5}}}));
    EXPECT_TRUE(LevelParsFromJson("not json").empty());
    EXPECT_TRUE(LevelParsFromJson("").empty());
}

}  // namespace
}  // namespace game
