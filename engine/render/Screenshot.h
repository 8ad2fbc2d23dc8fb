#pragma once
// Writes RGBA pixels (top row first) as a PNG file.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

namespace engine {

class Screenshot {
public:
    // False with `error` set when the file cannot be written; parent folders are created.
    static bool WritePng(const std::filesystem::path& path, glm::ivec2 size, const std::vector<uint8_t>& rgba,
                         std::string& error);
};

}  // namespace engine
