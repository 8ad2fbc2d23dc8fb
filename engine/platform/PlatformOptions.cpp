/*
 * Parses and checks a window size given as text. The outputs are written only after both checks
 * pass, so a failure leaves width and height as they were.
 */
#include "engine/platform/PlatformOptions.h"

#include <charconv>

#include <fmt/format.h>

namespace engine {

bool ParseWindowSize(std::string_view text, int& width, int& height, std::string& error) {
    const size_t x = text.find_first_of("xX");
    int w = 0;
    int h = 0;
    bool ok = x != std::string_view::npos && x > 0 && x + 1 < text.size();
    if (ok) {
        const auto [wEnd, wErr] = std::from_chars(text.data(), text.data() + x, w);
        const auto [hEnd, hErr] = std::from_chars(text.data() + x + 1, text.data() + text.size(), h);
        // Both numbers must use up their whole side: "540x960px" fails because parsing stops at
        // "p", and "1x2x3" stops at the second x.
        ok = wErr == std::errc() && hErr == std::errc() && wEnd == text.data() + x && hEnd == text.data() + text.size();
    }
    if (!ok) {
        error = fmt::format("Window size \"{}\" is not of the form WxH (for example 540x960)", text);
        return false;
    }
    if (w < 64 || h < 64 || w > 16384 || h > 16384) {
        error = fmt::format("Window size \"{}\" is out of range (each side 64 to 16384 pixels)", text);
        return false;
    }
    width = w;
    height = h;
    return true;
}

}  // namespace engine
