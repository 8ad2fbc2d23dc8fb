#pragma once
// The smaller copies of an RGBA picture a mipmapped texture needs, halved by a 2x2 box filter down to
// 1x1 (sizes as GL counts them: each side halves, rounding down, never below 1). Built on the CPU
// because some drivers' own mipmap generation costs far more at start-up than this does.
// Meant for premultiplied alpha, where averaging the four channels alike is right.

#include <cstdint>
#include <vector>

namespace engine {

struct MipLevel {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;  // rows top to bottom
};

// Levels 1.. for a `width` x `height` picture (level 0 is the picture itself).
std::vector<MipLevel> BuildMipChain(const std::vector<uint8_t>& rgba, int width, int height);

}  // namespace engine
