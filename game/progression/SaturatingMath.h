#pragma once
// Coin and experience sums that stop at the ends of the int range instead of wrapping: a balance near
// the top must never turn negative. A sum that had to stop is logged with what it was for.

#include <cmath>
#include <limits>
#include <string_view>

#include "engine/core/Log.h"

namespace game {

inline int SaturatingAdd(int a, int b, std::string_view what) {
    int sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    const int limit = b > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
    engine::Log::Warningf("{}: {} + {} is beyond the int range; kept at {}", what, a, b, limit);
    return limit;
}

// A float result as an int, clamped (a float beyond the int range has no int value at all).
inline int SaturatingToInt(float value, std::string_view what) {
    constexpr float top = 2147483520.0f;  // the largest float below 2^31
    if (std::isnan(value)) {
        engine::Log::Warningf("{}: not a number; using 0", what);
        return 0;
    }
    if (value > top || value < -top) {
        const int limit = value > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
        engine::Log::Warningf("{}: {} is beyond the int range; kept at {}", what, value, limit);
        return limit;
    }
    return static_cast<int>(value);
}

}  // namespace game
