#pragma once
// Paints every registered icon into one RGBA texture (premultiplied alpha) from signed-distance
// shapes, so the pictures need no files and stay smooth at any size the texture's mipmaps cover.

#include <cstdint>
#include <future>
#include <vector>

#include "engine/ui/Icon.h"
#include "engine/ui/IconRegistry.h"
#include "engine/ui/UiTypes.h"

namespace engine {

class IconAtlas {
public:
    // `cell` pixels per icon, four cells a row, one cell for each icon registered by now. Painting
    // starts here on worker threads, so it runs while the rest of start-up does; Pixels() waits for it.
    explicit IconAtlas(int cell = 192);
    ~IconAtlas();
    IconAtlas(const IconAtlas&) = delete;
    IconAtlas& operator=(const IconAtlas&) = delete;

    int Width() const { return width_; }
    int Height() const { return height_; }
    const std::vector<uint8_t>& Pixels() const;  // RGBA, rows top to bottom
    Rect UvOf(Icon icon) const;                  // normalised, y down as stored; unknown ids: the empty cell
    int IconCount() const { return static_cast<int>(icons_.size()); }

private:
    static constexpr int kColumns = 4;
    void PaintCell(int icon);
    void FinishPainting() const;

    std::vector<IconEntry> icons_;
    int cell_;
    int width_;
    int height_;
    std::vector<uint8_t> pixels_;
    mutable std::vector<std::future<void>> painters_;
};

}  // namespace engine
