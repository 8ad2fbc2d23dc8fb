/*
 * Starts FreeType, loads both font faces through its handle into one shared glyph atlas, and shuts
 * it down when the owner is destroyed.
 */
#include "engine/ui/UiResources.h"

#include <SDL.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MODULE_H

#include "engine/core/Log.h"
#include "engine/platform/OsServices.h"

namespace engine {

struct UiResources::FreeTypeLibrary {
    FT_Library handle = nullptr;
    FreeTypeLibrary() {
        if (FT_Init_FreeType(&handle) != 0) {
            Log::Error("FreeType could not start; texts will not show");
            handle = nullptr;
            return;
        }
        FT_Int spread = Font::kSpread;
        // The two FreeType rasterisers keep separate spreads, so both get the font's value, and
        // before any face is loaded.
        FT_Property_Set(handle, "bsdf", "spread", &spread);
        FT_Property_Set(handle, "sdf", "spread", &spread);
    }
    ~FreeTypeLibrary() {
        if (handle) FT_Done_FreeType(handle);
    }
};

std::filesystem::path UiResources::DefaultFontDirectory() { return OsServices::BundleDataDir() / "fonts"; }

UiResources::UiResources(const std::filesystem::path& fontDirectory) : library_(std::make_unique<FreeTypeLibrary>()) {
    // The constructor body runs after the members exist, so the atlas is ready; after a failed
    // start the handle passed here is null.
    regular_.Load(library_->handle, fontDirectory / "DejaVuSans.ttf", glyphs_);
    bold_.Load(library_->handle, fontDirectory / "DejaVuSans-Bold.ttf", glyphs_);
}

// The fonts close their faces before the library goes.
UiResources::~UiResources() = default;

}  // namespace engine
