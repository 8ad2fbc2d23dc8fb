#pragma once
// The keys the game reads. Keyboards and gamepads both map onto these, so game code never sees
// SDL key codes: the d-pad and left stick are the arrows, a pad's A button is Submit.

#include <cstddef>
#include <string_view>

namespace engine {

enum class Key {
    Left,
    Right,
    Up,
    Down,
    Submit,  // Return / keypad Enter / pad A
    Cancel,  // Escape / pad B / Android back
    Space,
    Backspace,
    Tab,
    F11,
    R,  // starts a paused level over
    Count
};

inline constexpr size_t kKeyCount = static_cast<size_t>(Key::Count);

// "left", "right", "up", "down", "submit", ... as script lines name them.
std::string_view KeyName(Key key);
// Key for a script name; false for an unknown name.
bool KeyFromName(std::string_view name, Key& key);

}  // namespace engine
