#include "game/core/TickCount.h"

#include <chrono>

#if defined(__linux__)
#include <time.h>
#endif

namespace game {

uint32_t TickCount::Milliseconds() {
    if (fixed_) return *fixed_;
#if defined(__linux__)
    // Time since the system started, suspended time included, as other systems' tick counts are.
    timespec now{};
    if (clock_gettime(CLOCK_BOOTTIME, &now) == 0) {
        const uint64_t ms = static_cast<uint64_t>(now.tv_sec) * 1000u + static_cast<uint64_t>(now.tv_nsec) / 1000000u;
        return static_cast<uint32_t>(ms);  // wraps after 49.7 days, as a 32-bit tick count does
    }
#endif
    // The steady clock counts from the system's start on the desktop and phone systems the game runs on.
    const auto sinceStart = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(sinceStart).count());
}

void TickCount::Fix(std::optional<uint32_t> ticks) { fixed_ = ticks; }

}  // namespace game
