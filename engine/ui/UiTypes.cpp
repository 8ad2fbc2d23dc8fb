/*
 * Turns colour text into RGBA floats, from hex digits after a # or from a table of names. Anything
 * else gives nullopt, so a caller can tell a bad colour from black.
 */
#include "engine/ui/UiTypes.h"

#include <array>
#include <cctype>
#include <string>
#include <utility>

namespace engine {
namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Names must be lower case, because the lookup lowers only the caller's text.
constexpr std::array<std::pair<std::string_view, unsigned>, 24> kNamedColors{{
    {"aqua", 0x00FFFF},      {"black", 0x000000},   {"blue", 0x0000FF},    {"brown", 0xA52A2A},  {"cyan", 0x00FFFF},
    {"darkblue", 0x0000A0},  {"fuchsia", 0xFF00FF}, {"green", 0x008000},   {"grey", 0x808080},   {"gray", 0x808080},
    {"lightblue", 0xADD8E6}, {"lime", 0x00FF00},    {"magenta", 0xFF00FF}, {"maroon", 0x800000}, {"navy", 0x000080},
    {"olive", 0x808000},     {"orange", 0xFFA500},  {"purple", 0x800080},  {"red", 0xFF0000},    {"silver", 0xC0C0C0},
    {"teal", 0x008080},      {"white", 0xFFFFFF},   {"yellow", 0xFFFF00},  {"gold", 0xFFD700},
}};

}  // namespace

std::optional<Color> ParseColor(std::string_view text) {
    if (!text.empty() && text.front() == '#') {
        const std::string_view hex = text.substr(1);
        if (hex.size() != 3 && hex.size() != 6 && hex.size() != 8) return std::nullopt;
        std::array<int, 8> d{};
        for (size_t i = 0; i < hex.size(); ++i) {
            d[i] = HexDigit(hex[i]);
            if (d[i] < 0) return std::nullopt;
        }
        // Dividing by 15 equals doubling the digit: 8 gives 8/15, the same as 88, which is
        // 136/255.
        if (hex.size() == 3) return Color{d[0] / 15.0f, d[1] / 15.0f, d[2] / 15.0f, 1.0f};
        // Channel i uses digits 2i and 2i+1; C8 is 12 * 16 + 8 = 200, about 0.78.
        const auto byte = [&](int i) { return static_cast<float>(d[2 * i] * 16 + d[2 * i + 1]) / 255.0f; };
        return Color{byte(0), byte(1), byte(2), hex.size() == 8 ? byte(3) : 1.0f};
    }
    std::string lower(text);
    // The unsigned cast matters: tolower is undefined for negative char values.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const auto& [name, hex] : kNamedColors) {
        if (name == lower) return Rgb(hex);
    }
    return std::nullopt;
}

}  // namespace engine
