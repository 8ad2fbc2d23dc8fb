/*
 * Encodes a block of RGBA pixels as a PNG through stb_image_write, whose implementation is
 * compiled into this translation unit.
 */
#include "engine/render/Screenshot.h"

#include <fmt/format.h>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace engine {

bool Screenshot::WritePng(const std::filesystem::path& path, glm::ivec2 size, const std::vector<uint8_t>& rgba,
                          std::string& error) {
    if (size.x <= 0 || size.y <= 0 || rgba.size() < static_cast<size_t>(size.x) * static_cast<size_t>(size.y) * 4) {
        error = "Screenshot has no pixels";
        return false;
    }
    // A failure to create the folders is not reported by itself; it shows up as the failed write
    // below.
    std::error_code ec;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    if (!stbi_write_png(path.string().c_str(), size.x, size.y, 4, rgba.data(), size.x * 4)) {
        error = fmt::format("Could not write screenshot \"{}\"", path.string());
        return false;
    }
    return true;
}

}  // namespace engine
