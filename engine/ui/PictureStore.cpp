/*
 * Packs named pictures into one pixel array, a grid of equal cells. Set hands a new name the next
 * free cell and copies the rows in; UvOf and PixelsOf find that cell again through cells_. Set and
 * Clear raise revision_ when they change the pixels, so the holder of an uploaded copy can tell
 * that it is out of date.
 */
#include "engine/ui/PictureStore.h"

#include <cstring>

namespace engine {

PictureStore& PictureStore::Shared() {
    static PictureStore store;
    return store;
}

PictureStore::PictureStore() : pixels_(static_cast<size_t>(kCell * kColumns) * static_cast<size_t>(kCell * kRows) * 4, 0) {}

bool PictureStore::Set(const std::string& name, const std::vector<uint8_t>& rgba) {
    if (rgba.size() != static_cast<size_t>(kCell) * kCell * 4) return false;
    auto it = cells_.find(name);
    if (it == cells_.end()) {
        // The count of names is also the next free cell, which holds because names are never
        // removed singly: Clear drops them all.
        const int cell = static_cast<int>(cells_.size());
        // Tested before the name is added, so a refusal leaves the map as it was. A known name can
        // still be replaced in a full store.
        if (cell >= kColumns * kRows) return false;
        it = cells_.emplace(name, cell).first;
    }
    // Cells run left to right, then down: cell 8 is column 2, row 1, and starts at pixel (384,
    // 192).
    const size_t x0 = static_cast<size_t>((it->second % kColumns) * kCell);
    const size_t y0 = static_cast<size_t>((it->second / kColumns) * kCell);
    const size_t width = static_cast<size_t>(Width());
    const size_t row = static_cast<size_t>(kCell) * 4;
    for (size_t y = 0; y < static_cast<size_t>(kCell); ++y) {
        std::memcpy(&pixels_[((y0 + y) * width + x0) * 4], &rgba[y * row], row);
    }
    ++revision_;
    return true;
}

std::optional<Rect> PictureStore::UvOf(const std::string& name) const {
    const auto it = cells_.find(name);
    if (it == cells_.end()) return std::nullopt;
    const float w = 1.0f / static_cast<float>(kColumns);
    const float h = 1.0f / static_cast<float>(kRows);
    // Half a texel in from each edge, so filtering never reaches the neighbouring picture.
    const float insetX = 0.5f / static_cast<float>(Width());
    const float insetY = 0.5f / static_cast<float>(Height());
    // For cell 0 this runs from 0.5/1152 to 191.5/1152 on both axes.
    return Rect{static_cast<float>(it->second % kColumns) * w + insetX, static_cast<float>(it->second / kColumns) * h + insetY,
                w - 2 * insetX, h - 2 * insetY};
}

std::vector<uint8_t> PictureStore::PixelsOf(const std::string& name) const {
    const auto it = cells_.find(name);
    if (it == cells_.end()) return {};
    std::vector<uint8_t> rgba(static_cast<size_t>(kCell) * kCell * 4);
    const size_t x0 = static_cast<size_t>((it->second % kColumns) * kCell);
    const size_t y0 = static_cast<size_t>((it->second / kColumns) * kCell);
    const size_t width = static_cast<size_t>(Width());
    const size_t row = static_cast<size_t>(kCell) * 4;
    for (size_t y = 0; y < static_cast<size_t>(kCell); ++y)
        std::memcpy(&rgba[y * row], &pixels_[((y0 + y) * width + x0) * 4], row);
    return rgba;
}

void PictureStore::Clear() {
    cells_.clear();
    std::fill(pixels_.begin(), pixels_.end(), uint8_t{0});
    ++revision_;
}

}  // namespace engine
