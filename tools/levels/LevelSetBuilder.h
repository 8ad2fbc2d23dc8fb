#pragma once
// Makes the shipped level set from a settings file (LevelSetSettings). Each level number gets a plan
// (LevelPlan); many designed candidates of that plan are graded, and in level order the sound one
// closest to the planned difficulty, with the least bare rock and noise, that is no earlier level
// turned or mirrored and keeps the ramp from the level before, is written.

#include <filesystem>

namespace game::tools {

// Writes <first>.txt ... <last>.txt into `out`; false (with messages) when a level found no candidate.
// Throws std::runtime_error when the settings file cannot be used.
bool BuildLevelSet(const std::filesystem::path& settingsFile, const std::filesystem::path& out, int threads);

}  // namespace game::tools
