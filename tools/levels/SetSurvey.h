#pragma once
// The shipped level set read back as a player meets it: per level its floor, proved fewest swipes,
// 3-star seconds per swipe and placed pieces, and the set's own rules checked over all of it.

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "EconomySurvey.h"
#include "SetPiece.h"
#include "game/core/BlockMatrix.h"

namespace game::tools {

struct SurveyedLevel {
    int number = 0;
    BlockMatrix blocks;
    std::optional<int> par;  // as the file gives it
    int swipes = -1;         // proved fewest, -1 when not proved
    int floor = 0;           // walkable cells, as the timer counts them
    int goblins = 0;         // placed on fixed cells
    int painted = 0;         // floor painted from the start
    double starSecondsPerSwipe = 0.0;
    std::set<SetPiece> pieces;  // set pieces the file shows
};

// Something a player meets for the first time: a set piece or an enemy kind, and the level it is met on.
struct FirstSight {
    int level = 0;
    std::string what;
};

struct SetSurvey {
    std::vector<SurveyedLevel> levels;  // 0 first, in level order
    double seconds = 0.0;               // the whole survey's solving time
};

SetSurvey SurveyFolder(const std::filesystem::path& folder);

// Every rule the set breaks, one line each; empty when it holds them all.
std::vector<std::string> CheckSetRules(const SetSurvey& survey);

// Levels in a band that must each bring something new.
inline constexpr int NewElementEvery = 50;
// Each set piece at the first level showing it, and each enemy kind at the level its pool opens; in level order.
std::vector<FirstSight> FirstSights(const SetSurvey& survey);

// Per band of 25 levels: floor, fewest swipes, 3-star seconds per swipe, placed pieces.
std::string BandReport(const SetSurvey& survey);
// Per band of 25 levels along a whole run: enemies by kind, coins, the player level and the rocks'
// unlocks and affordability.
std::string EconomyReport(const std::vector<LevelEconomy>& run);

}  // namespace game::tools
