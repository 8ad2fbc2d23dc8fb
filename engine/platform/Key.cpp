/*
 * Translates between keys and their script names, with one table indexed by the enum's value
 * serving both directions.
 */
#include "engine/platform/Key.h"

#include <array>

namespace engine {

namespace {
// Entries must follow the order of Key; a key added without a name here would make KeyName return
// an empty view, not "unknown".
constexpr std::array<std::string_view, kKeyCount> kNames = {"left",   "right", "up",        "down", "submit",
                                                            "cancel", "space", "backspace", "tab",  "f11", "r"};
}

std::string_view KeyName(Key key) {
    const auto index = static_cast<size_t>(key);
    return index < kNames.size() ? kNames[index] : std::string_view("unknown");
}

bool KeyFromName(std::string_view name, Key& key) {
    for (size_t i = 0; i < kNames.size(); ++i) {
        if (kNames[i] == name) {
            key = static_cast<Key>(i);
            return true;
        }
    }
    return false;
}

}  // namespace engine
