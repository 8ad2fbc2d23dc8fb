#pragma once
// Makes the shipped level set from a settings file: for each level number a size and a target number
// of swipes from the settings' curve, many carved candidates, and the verified one closest to target.

#include <filesystem>
#include <string>

namespace game::tools {

// Writes <first>.txt ... <last>.txt into `out`; false (with messages) when a level found no candidate.
bool BuildLevelSet(const std::filesystem::path& settingsFile, const std::filesystem::path& out, int threads);

}  // namespace game::tools
