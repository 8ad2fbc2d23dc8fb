#pragma once
// The shipped level set read back as a player meets it: per level its floor, proved fewest swipes,
// 3-star seconds per swipe and placed pieces, and the set's own rules checked over all of it.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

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
};

struct SetSurvey {
    std::vector<SurveyedLevel> levels;  // 0 first, in level order
    double seconds = 0.0;               // the whole survey's solving time
};

SetSurvey SurveyFolder(const std::filesystem::path& folder);

// Every rule the set breaks, one line each; empty when it holds them all. The ramp's rules (a milestone
// that dips, a step of more than 12 swipes) are lines starting "warning: ": the builder keeps them
// where its candidates allow and names the levels where they did not.
std::vector<std::string> CheckSetRules(const SetSurvey& survey);

// Per band of 25 levels: floor, fewest swipes, 3-star seconds per swipe, placed pieces.
std::string BandReport(const SetSurvey& survey);

}  // namespace game::tools
