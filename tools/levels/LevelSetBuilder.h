#pragma once
// Makes the shipped level set from a settings file (LevelSetSettings). Each level number gets a plan
// (LevelPlan); many designed candidates of that plan are graded, and in level order the sound one
// closest to the planned difficulty, with the least bare rock and noise, that is no earlier level
// turned or mirrored and keeps the ramp from the level before, is written.

#include <filesystem>
#include <vector>

namespace game::tools {

// Writes <first>.txt ... <last>.txt into `out`; false (with messages) when a level found no candidate.
// Throws std::runtime_error when the settings file cannot be used.
bool BuildLevelSet(const std::filesystem::path& settingsFile, const std::filesystem::path& out, int threads);

// Draws the numbered levels of a made set again, each between its neighbours as they are in the folder
// (the ramp's rules kept, no level alike), and replaces their files; false (with messages) when a
// level found no such candidate and was left as it was.
bool RefitLevels(const std::filesystem::path& settingsFile, const std::filesystem::path& folder, const std::vector<int>& numbers);

}  // namespace game::tools
