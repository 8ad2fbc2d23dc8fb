#pragma once
// One-shot haptic impacts. On a desktop they rumble a connected gamepad (or SDL haptic device);
// where there is none they do nothing, silently. Callers decide whether vibration is enabled.

#include <functional>
#include <string_view>

namespace engine {

enum class HapticStyle { Light, Medium, Rigid, Selection, Failure };

std::string_view HapticStyleName(HapticStyle style);

class Haptics {
public:
    static void Impact(HapticStyle style);
    // Observers of every impact, device or not (tests; a future on-screen indicator).
    static int AddListener(std::function<void(HapticStyle)> listener);
    static void RemoveListener(int id);
};

}  // namespace engine
