#pragma once
// Checks every level file of a folder as the game will read it: well formed, and sound from its start
// cell in each orientation the game can play it in (the random-level files in all eight).

#include <filesystem>
#include <string>
#include <vector>

namespace game {

struct LevelSetFault {
    std::string file;
    std::string orientation;  // empty for faults of the file itself
    std::string fault;
};

struct LevelSetReport {
    int files = 0;
    int layoutsChecked = 0;
    std::vector<LevelSetFault> faults;
};

LevelSetReport CheckLevelFolder(const std::filesystem::path& folder);

}  // namespace game
