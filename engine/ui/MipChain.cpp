/*
 * Shrinks an RGBA picture step by step, each level averaged from the one before it, until both
 * sides are 1. BuildMipChain checks the input and walks down the levels, and Halve makes one of
 * them. A 4x2 picture gives 2x1 and then 1x1; a 1x1 picture or a buffer that is too short gives an
 * empty chain.
 */
#include "engine/ui/MipChain.h"

#include <algorithm>

namespace engine {
namespace {

MipLevel Halve(const uint8_t* source, int width, int height) {
    MipLevel level;
    level.width = std::max(1, width / 2);
    level.height = std::max(1, height / 2);
    level.rgba.resize(static_cast<size_t>(level.width) * static_cast<size_t>(level.height) * 4);
    // The clamp matters once a side is down to 1: there 2 * x + 1 would read past the edge, and
    // the same texel counts twice instead.
    const auto at = [&](int x, int y, int c) {
        return static_cast<unsigned>(source[(static_cast<size_t>(std::min(y, height - 1)) * static_cast<size_t>(width) +
                                             static_cast<size_t>(std::min(x, width - 1))) *
                                                4 +
                                            static_cast<size_t>(c)]);
    };
    for (int y = 0; y < level.height; ++y) {
        for (int x = 0; x < level.width; ++x) {
            uint8_t* out = &level.rgba[(static_cast<size_t>(y) * static_cast<size_t>(level.width) + static_cast<size_t>(x)) * 4];
            for (int c = 0; c < 4; ++c) {
                const unsigned sum =
                    at(2 * x, 2 * y, c) + at(2 * x + 1, 2 * y, c) + at(2 * x, 2 * y + 1, c) + at(2 * x + 1, 2 * y + 1, c);
                // Adding 2 rounds to nearest: a sum of 7 gives 2, and four times 255 still gives
                // 255.
                out[c] = static_cast<uint8_t>((sum + 2) / 4);
            }
        }
    }
    return level;
}

}  // namespace

std::vector<MipLevel> BuildMipChain(const std::vector<uint8_t>& rgba, int width, int height) {
    std::vector<MipLevel> chain;
    if (width <= 0 || height <= 0 || rgba.size() < static_cast<size_t>(width) * static_cast<size_t>(height) * 4) return chain;
    const uint8_t* source = rgba.data();
    while (width > 1 || height > 1) {
        chain.push_back(Halve(source, width, height));
        source = chain.back().rgba.data();
        width = chain.back().width;
        height = chain.back().height;
    }
    return chain;
}

}  // namespace engine
