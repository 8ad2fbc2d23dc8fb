#pragma once
// A FreeType face whose glyphs are rendered once, as signed distance fields at a base size, into a
// shared atlas; any text size then draws crisp from the same field, and outlines come for free.
// Metrics are in base-size pixels: scale by (size / kBaseSize).

#include <filesystem>
#include <unordered_map>

#include <glm/glm.hpp>

#include "engine/ui/UiTypes.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace engine {

class GlyphAtlas;

struct GlyphInfo {
    bool drawable = false;  // false for spaces and glyphs that did not fit the atlas
    float advance = 0.0f;
    glm::vec2 offset{0.0f};  // from the pen position on the baseline to the quad's lower-left corner
    glm::vec2 size{0.0f};    // quad size
    Rect uv{};               // in the atlas, normalised, y down as stored
};

class Font {
public:
    static constexpr float kBaseSize = 48.0f;  // pixels per em of the stored fields
    static constexpr int kSpread = 6;          // pixels of distance the fields hold on each side

    Font() = default;
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // False (and logged) when the file cannot be read as a font.
    bool Load(FT_LibraryRec_* library, const std::filesystem::path& path, GlyphAtlas& atlas);
    bool Loaded() const { return face_ != nullptr; }

    const GlyphInfo& Glyph(char32_t code);
    float Ascender() const { return ascender_; }
    float Descender() const { return descender_; }  // negative, below the baseline
    float LineHeight() const { return lineHeight_; }

private:
    FT_FaceRec_* face_ = nullptr;
    GlyphAtlas* atlas_ = nullptr;
    std::unordered_map<char32_t, GlyphInfo> glyphs_;
    float ascender_ = kBaseSize * 0.76f;
    float descender_ = -kBaseSize * 0.24f;
    float lineHeight_ = kBaseSize * 1.16f;
};

}  // namespace engine
