/*
 * Packs glyphs left to right on shelves stacked down the texture. Pack only reserves an area; Blit
 * copies the pixels there and marks the texture for upload.
 */
#include "engine/ui/GlyphAtlas.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace engine {

GlyphAtlas::GlyphAtlas(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * static_cast<size_t>(height), 0) {}

bool GlyphAtlas::Pack(int w, int h, int& x, int& y) {
    // Rejects glyphs that could never fit before they can close the current shelf.
    if (w + 2 * kPadding > width_ || h + 2 * kPadding > height_) return false;
    // In a width of 100, glyphs 40 wide land at 1 and 42; a third at 83 would end past the edge
    // and opens a new shelf.
    if (shelfX_ + w + kPadding > width_) {
        shelfY_ += shelfHeight_ + kPadding;
        shelfX_ = kPadding;
        shelfHeight_ = 0;
    }
    if (shelfY_ + h + kPadding > height_) return false;
    x = shelfX_;
    y = shelfY_;
    shelfX_ += w + kPadding;
    shelfHeight_ = std::max(shelfHeight_, h);
    return true;
}

void GlyphAtlas::Blit(int x, int y, int w, int h, const uint8_t* source, int sourcePitch) {
    for (int row = 0; row < h; ++row) {
        std::memcpy(&pixels_[static_cast<size_t>(y + row) * static_cast<size_t>(width_) + static_cast<size_t>(x)],
                    source + static_cast<std::ptrdiff_t>(row) * sourcePitch, static_cast<size_t>(w));
    }
    dirty_ = true;
}

}  // namespace engine
