#include "engine/platform/Haptics.h"

#include <array>
#include <cstdint>
#include <map>

#include "engine/platform/Platform.h"

namespace engine {

namespace {

struct RumblePattern {
    float low;   // heavy motor, 0..1
    float high;  // light motor, 0..1
    uint32_t ms;
};

// Short and light for taps, longer and heavier for hits; failure is the one long buzz.
constexpr std::array<RumblePattern, 5> kPatterns = {{
    {0.15f, 0.35f, 40},   // Light
    {0.40f, 0.50f, 60},   // Medium
    {0.70f, 0.30f, 50},   // Rigid
    {0.00f, 0.25f, 25},   // Selection
    {0.90f, 0.60f, 250},  // Failure
}};

std::map<int, std::function<void(HapticStyle)>>& Listeners() {
    static std::map<int, std::function<void(HapticStyle)>> listeners;
    return listeners;
}
int nextId = 1;

}  // namespace

std::string_view HapticStyleName(HapticStyle style) {
    static constexpr std::array<std::string_view, 5> names = {"light", "medium", "rigid", "selection", "failure"};
    return names[static_cast<size_t>(style)];
}

void Haptics::Impact(HapticStyle style) {
    const RumblePattern& p = kPatterns[static_cast<size_t>(style)];
    if (Platform* platform = Platform::Current()) platform->Rumble(p.low, p.high, p.ms);
    const auto listeners = Listeners();
    for (const auto& [id, listener] : listeners) listener(style);
}

int Haptics::AddListener(std::function<void(HapticStyle)> listener) {
    const int id = nextId++;
    Listeners().emplace(id, std::move(listener));
    return id;
}

void Haptics::RemoveListener(int id) { Listeners().erase(id); }

}  // namespace engine
