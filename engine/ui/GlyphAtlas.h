#pragma once
// One single-channel texture holding the distance fields of every glyph drawn so far, packed in
// shelves. The renderer uploads it again when Dirty().

#include <cstdint>
#include <vector>

namespace engine {

class GlyphAtlas {
public:
    GlyphAtlas(int width, int height);

    // Reserves a w x h area; false when the atlas is full.
    bool Pack(int w, int h, int& x, int& y);
    void Blit(int x, int y, int w, int h, const uint8_t* source, int sourcePitch);

    int Width() const { return width_; }
    int Height() const { return height_; }
    const std::vector<uint8_t>& Pixels() const { return pixels_; }
    bool Dirty() const { return dirty_; }
    void ClearDirty() { dirty_ = false; }

private:
    static constexpr int kPadding = 1;
    int width_;
    int height_;
    std::vector<uint8_t> pixels_;
    int shelfX_ = kPadding;
    int shelfY_ = kPadding;
    int shelfHeight_ = 0;
    bool dirty_ = true;
};

}  // namespace engine
