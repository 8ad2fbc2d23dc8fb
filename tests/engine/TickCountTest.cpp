// The tick count that seeds fresh levels is the system's: time since the machine started, not since
// the game did.

#include <fstream>

#include <gtest/gtest.h>

#include "game/core/TickCount.h"

namespace game::test {
namespace {

#if defined(__linux__)
TEST(TickCount, IsTheTimeSinceTheSystemStarted) {
    double uptime = 0.0;
    std::ifstream("/proc/uptime") >> uptime;
    ASSERT_GT(uptime, 0.0);
    const uint32_t expected = static_cast<uint32_t>(static_cast<uint64_t>(uptime * 1000.0));
    const uint32_t ticks = TickCount::Milliseconds();
    // /proc/uptime has hundredths of a second and was read a moment before.
    EXPECT_LT(static_cast<uint32_t>(ticks - expected), 1000u) << "ticks " << ticks << ", uptime " << uptime << " s";
}
#endif

}  // namespace
}  // namespace game::test
