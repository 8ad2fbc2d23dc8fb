#pragma once
// The platform's millisecond tick count, which seeds fresh levels. A run can fix it (`--seed`, tests)
// so every fresh level is built from the same seed and the run repeats exactly.

#include <cstdint>
#include <optional>

namespace game {

class TickCount {
public:
    // Milliseconds since the process started, or the fixed value.
    static uint32_t Milliseconds();
    static void Fix(std::optional<uint32_t> ticks);

private:
    static inline std::optional<uint32_t> fixed_;
};

}  // namespace game
