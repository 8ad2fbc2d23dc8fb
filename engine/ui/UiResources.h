#pragma once
// What every canvas draws with: the two fonts of the bundle, their glyph atlas and the icon atlas.

#include <filesystem>
#include <memory>

#include "engine/ui/Font.h"
#include "engine/ui/GlyphAtlas.h"
#include "engine/ui/IconAtlas.h"

namespace engine {

class UiResources {
public:
    // Reads DejaVuSans.ttf and DejaVuSans-Bold.ttf from `fontDirectory`; a missing font is logged
    // and its texts take space but do not show.
    explicit UiResources(const std::filesystem::path& fontDirectory = DefaultFontDirectory());
    ~UiResources();
    UiResources(const UiResources&) = delete;
    UiResources& operator=(const UiResources&) = delete;

    // <executable dir>/data/fonts, where the build copies the fonts.
    static std::filesystem::path DefaultFontDirectory();

    Font& Regular() { return regular_; }
    Font& Bold() { return bold_; }
    Font& FontFor(bool bold) { return bold ? bold_ : regular_; }
    GlyphAtlas& Glyphs() { return glyphs_; }
    const IconAtlas& Icons() const { return icons_; }

private:
    struct FreeTypeLibrary;
    std::unique_ptr<FreeTypeLibrary> library_;
    GlyphAtlas glyphs_{2048, 1024};
    Font regular_;
    Font bold_;
    IconAtlas icons_;
};

}  // namespace engine
