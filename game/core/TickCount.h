#pragma once
// The system's millisecond tick count (time since the machine started), which seeds fresh levels: the
// first level of a session gets any of 2^32 layouts, not one of the few a launch's first seconds give.
// A run can fix it (`--seed`, tests) so every fresh level is built from the same seed and repeats.

#include <cstdint>
#include <optional>

namespace game {

class TickCount {
public:
    // Milliseconds since the system started (32 bits, wrapping), or the fixed value.
    static uint32_t Milliseconds();
    static void Fix(std::optional<uint32_t> ticks);

private:
    static inline std::optional<uint32_t> fixed_;
};

}  // namespace game
