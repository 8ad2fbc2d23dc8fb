/*
 * Loads a face at the base size and turns characters into atlas entries the first time they are
 * asked for. Glyph looks in its cache, then has FreeType render the distance field, packs and
 * copies it into the atlas, and records where it went. A character that fails at any step keeps an
 * entry that is not drawable, so text layout still gets an answer.
 */
#include "engine/ui/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include "engine/core/Log.h"
#include "engine/ui/GlyphAtlas.h"

namespace engine {

Font::~Font() {
    // FreeType frees a library's faces along with it, so the font must be destroyed while its
    // library is still alive.
    if (face_) FT_Done_Face(face_);
}

bool Font::Load(FT_LibraryRec_* library, const std::filesystem::path& path, GlyphAtlas& atlas) {
    FT_Face face = nullptr;
    if (!library || FT_New_Face(library, path.string().c_str(), 0, &face) != 0) {
        Log::Errorf("Font '{}' could not be loaded; texts will not show", path.string());
        return false;
    }
    if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(kBaseSize)) != 0) {
        Log::Errorf("Font '{}' has no scalable outlines; texts will not show", path.string());
        // The destructor knows only face_, which is not set yet, so the face has to be released
        // here.
        FT_Done_Face(face);
        return false;
    }
    face_ = face;
    atlas_ = &atlas;
    // FreeType gives these metrics in 64ths of a pixel: 2944 means 46.
    ascender_ = static_cast<float>(face->size->metrics.ascender) / 64.0f;
    descender_ = static_cast<float>(face->size->metrics.descender) / 64.0f;
    lineHeight_ = static_cast<float>(face->size->metrics.height) / 64.0f;
    return true;
}

const GlyphInfo& Font::Glyph(char32_t code) {
    if (auto it = glyphs_.find(code); it != glyphs_.end()) return it->second;
    // Stored before rendering, so a failed character is neither tried nor logged again. References
    // into the map survive later insertions.
    GlyphInfo& info = glyphs_[code];
    if (!face_) {
        info.advance = kBaseSize * 0.55f;
        return info;
    }
    FT_UInt index = FT_Get_Char_Index(face_, code);
    // The substitute is cached under the requested code, so each missing character takes its own
    // atlas area.
    if (index == 0) index = FT_Get_Char_Index(face_, U'?');
    if (FT_Load_Glyph(face_, index, FT_LOAD_DEFAULT) != 0) return info;
    FT_GlyphSlot slot = face_->glyph;
    info.advance = static_cast<float>(slot->advance.x) / 64.0f;
    if (slot->outline.n_contours == 0) return info;  // a space
    // Rasterising first makes FreeType use its bitmap-based field generator, the robust one.
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0 || FT_Render_Glyph(slot, FT_RENDER_MODE_SDF) != 0) {
        return info;
    }
    const FT_Bitmap& bitmap = slot->bitmap;
    const int w = static_cast<int>(bitmap.width);
    const int h = static_cast<int>(bitmap.rows);
    int x = 0, y = 0;
    if (w == 0 || h == 0) return info;
    if (!atlas_->Pack(w, h, x, y)) {
        Log::Warningf("Glyph atlas is full; character U+{:04X} will not show", static_cast<unsigned>(code));
        return info;
    }
    atlas_->Blit(x, y, w, h, bitmap.buffer, bitmap.pitch);
    const float aw = static_cast<float>(atlas_->Width());
    const float ah = static_cast<float>(atlas_->Height());
    info.drawable = true;
    info.size = {static_cast<float>(w), static_cast<float>(h)};
    // bitmap_top measures from the baseline up to the top row; a glyph 40 high with its top at 30
    // starts 10 below the baseline.
    info.offset = {static_cast<float>(slot->bitmap_left), static_cast<float>(slot->bitmap_top - h)};
    info.uv =
        Rect{static_cast<float>(x) / aw, static_cast<float>(y) / ah, static_cast<float>(w) / aw, static_cast<float>(h) / ah};
    return info;
}

}  // namespace engine
