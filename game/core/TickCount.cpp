#include "game/core/TickCount.h"

#include <chrono>

namespace game {
namespace {
const auto processStart = std::chrono::steady_clock::now();
}

uint32_t TickCount::Milliseconds() {
    if (fixed_) return *fixed_;
    const auto elapsed = std::chrono::steady_clock::now() - processStart;
    return static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
}

void TickCount::Fix(std::optional<uint32_t> ticks) { fixed_ = ticks; }

}  // namespace game
