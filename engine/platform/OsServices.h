#pragma once
// Operating-system services that need no window: the platform's identity, a millisecond clock, the
// per-user save folder and the executable's folder. Backed by SDL, which answers these without video.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class OsServices {
public:
    // SDL's platform name: "Linux", "Windows", "Mac OS X", "Android", "iOS", ...
    static std::string PlatformName();
    // Milliseconds since the process started using SDL's clock.
    static uint64_t Ticks();
    // Writable per-user folder (created if missing), ending in a separator; empty when the OS has none.
    static std::filesystem::path PrefPath(std::string_view organisation, std::string_view application);
    // Folder of the executable, ending in a separator; the current folder when SDL cannot tell.
    static std::filesystem::path BasePath();
    // The bundle data folder (levels, sounds, fonts): <executable dir>/data in a build tree, else the
    // installed data folder found from the executable's own folder (bin/../share/<game>), so an
    // installed game runs from any prefix and any working folder.
    static std::filesystem::path BundleDataDir();
    // Screen sleep while the game runs (screen saver on desktops); a no-op without a window.
    static void SetScreenSaverEnabled(bool enabled);
    // Wall-clock milliseconds since the process started (start-up time figures).
    static uint64_t MillisecondsSinceProcessStart();
    // Stops the running engine after this frame.
    static void Quit();
    // Keeps freed memory in the process rather than handing it back at once. Software GL builds each
    // frame's binned triangles in fresh blocks and frees them when the frame is shaded; with the C
    // library's defaults the heap then grew and was trimmed again every frame, page faults and all.
    static void KeepFreedMemory();
};

}  // namespace engine
