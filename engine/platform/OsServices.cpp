/*
 * Answers questions about the process and its folders through SDL and the standard library, and
 * forwards screen-saver and quit requests to the current platform and engine, dropping them when
 * there is none. Path strings that SDL allocates are copied and freed here, so callers have
 * nothing to release. The data folder is searched for from the executable's folder, which itself
 * falls back to the working folder.
 */
#include "engine/platform/OsServices.h"

#include <chrono>

#include <SDL.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"

namespace engine {

namespace {
// Taken during static initialisation, before main.
const auto processStart = std::chrono::steady_clock::now();
}  // namespace

// Counts from this file's static initialisation, while Ticks counts from SDL's own start, so
// values from the two clocks must not be subtracted from each other.
uint64_t OsServices::MillisecondsSinceProcessStart() {
    return static_cast<uint64_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - processStart).count());
}

void OsServices::KeepFreedMemory() {
#if defined(__GLIBC__)
    // Blocks up to 16 MiB come from the heap (a fixed threshold, not one that moves with each large
    // free), and up to 64 MiB of free top stays in the process.
    mallopt(M_MMAP_THRESHOLD, 16 << 20);
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
#endif
}

std::string OsServices::PlatformName() { return SDL_GetPlatform(); }

uint64_t OsServices::Ticks() { return SDL_GetTicks64(); }

std::filesystem::path OsServices::PrefPath(std::string_view organisation, std::string_view application) {
    const std::string org(organisation);
    const std::string app(application);
    char* path = SDL_GetPrefPath(org.c_str(), app.c_str());
    if (!path) {
        Log::Warningf("No per-user data folder: {}", SDL_GetError());
        return {};
    }
    std::filesystem::path result(path);
    SDL_free(path);
    return result;
}

std::filesystem::path OsServices::BasePath() {
    char* path = SDL_GetBasePath();
    if (!path) return std::filesystem::current_path();
    std::filesystem::path result(path);
    SDL_free(path);
    return result;
}

std::filesystem::path OsServices::BundleDataDir() {
    const std::filesystem::path base = BasePath();
    std::error_code ec;
    // With the error_code overload, a folder that is missing or cannot be read counts as absent
    // and the search goes on, where the other overload could throw.
    if (std::filesystem::is_directory(base / "data", ec)) return base / "data";
#ifdef ENGINE_INSTALLED_DATA_DIR
    const std::filesystem::path installed = (base / ENGINE_INSTALLED_DATA_DIR).lexically_normal();
    if (std::filesystem::is_directory(installed, ec)) return installed;
#endif
    // Reached when no folder was found, so the returned path may not exist.
    return base / "data";
}

void OsServices::SetScreenSaverEnabled(bool enabled) {
    if (Platform* platform = Platform::Current()) platform->SetScreenSaverEnabled(enabled);
}

void OsServices::Quit() {
    if (Engine* engine = Engine::Current()) engine->RequestQuit();
}

}  // namespace engine
