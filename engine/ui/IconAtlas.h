#pragma once
// Paints every Icon into one RGBA texture (premultiplied alpha) from signed-distance shapes, so the
// pictures are ours, need no files and stay smooth at any size the texture's mipmaps cover.

#include <cstdint>
#include <vector>

#include "engine/ui/Icon.h"
#include "engine/ui/UiTypes.h"

namespace engine {

class IconAtlas {
public:
    // `cell` pixels per icon; the atlas is a 4 x 5 grid of cells.
    explicit IconAtlas(int cell = 192);

    int Width() const { return width_; }
    int Height() const { return height_; }
    const std::vector<uint8_t>& Pixels() const { return pixels_; }  // RGBA, rows top to bottom
    Rect UvOf(Icon icon) const;                                     // normalised, y down as stored

private:
    static constexpr int kColumns = 4;
    int cell_;
    int width_;
    int height_;
    std::vector<uint8_t> pixels_;
};

}  // namespace engine
