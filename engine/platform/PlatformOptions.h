#pragma once
// How to open the backend: window mode and size from the command line (--windowed, --fullscreen,
// --size WxH), or headless.

#include <string>
#include <string_view>

namespace engine {

enum class WindowMode { Windowed, Fullscreen };

struct PlatformOptions {
    bool headless = false;
    WindowMode mode = WindowMode::Windowed;
    int width = 540;  // portrait by default
    int height = 960;
    std::string title = "Game";
    bool vsync = true;
    // Active frames start at the display's rate; off (with vsync off), frames follow each other as fast
    // as the machine makes them, which is what a frame-time measurement wants.
    bool frameCap = true;
    bool pauseOnFocusLoss = true;  // minimising always pauses
};

// Parses "WxH" (e.g. "720x1280"); false, with `error` set, for anything else or a side outside 64..16384.
bool ParseWindowSize(std::string_view text, int& width, int& height, std::string& error);

}  // namespace engine
