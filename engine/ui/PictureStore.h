#pragma once
// Pictures the game makes while it runs (a rock rendered from its own mesh, say), kept by name in one
// RGBA texture of square cells (premultiplied alpha, rows top to bottom) that the interface samples
// like its icons. Setting a name again replaces its picture in place; the revision tells the GPU side
// when to upload again.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/UiTypes.h"

namespace engine {

class PictureStore {
public:
    static constexpr int kCell = 192;  // pixels per side of every picture
    static constexpr int kColumns = 6;
    static constexpr int kRows = 6;  // room for 36 pictures

    // The one store of the process.
    static PictureStore& Shared();

    // Stores a kCell x kCell RGBA picture (premultiplied) under `name`; false (nothing stored) when
    // the store is full or the pixels are not of that size.
    bool Set(const std::string& name, const std::vector<uint8_t>& rgba);
    bool Has(const std::string& name) const { return cells_.count(name) != 0; }
    // Normalised texture area of the picture, y down as stored; nothing for an unknown name.
    std::optional<Rect> UvOf(const std::string& name) const;
    // The picture's own pixels, for checks; empty for an unknown name.
    std::vector<uint8_t> PixelsOf(const std::string& name) const;
    void Clear();

    int Width() const { return kCell * kColumns; }
    int Height() const { return kCell * kRows; }
    const std::vector<uint8_t>& Pixels() const { return pixels_; }
    uint64_t Revision() const { return revision_; }

private:
    PictureStore();

    std::vector<uint8_t> pixels_;
    std::map<std::string, int> cells_;
    uint64_t revision_ = 0;
};

}  // namespace engine
