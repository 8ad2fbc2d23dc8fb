#include "game/menus/CoinFormat.h"

#include <cmath>

#include <fmt/format.h>

namespace game {
namespace {

// The counters' "0.0" and "0" patterns round halves away from zero; printf-style formatting rounds the
// exact binary halves (1.25 of 1250 coins) to even instead, so the rounding is done here first.
std::string RoundedAwayFromZero(float value, int decimals) {
    const double scale = decimals == 0 ? 1.0 : 10.0;
    const double scaled = static_cast<double>(value) * scale;
    const double rounded = std::copysign(std::floor(std::fabs(scaled) + 0.5), scaled) / scale;
    return fmt::format("{:.{}f}", rounded, decimals);
}

}  // namespace

std::string FormatCompactCoins(int amount) {
    // The division is in single precision, as the counters have always shown it (1.05K reads 1K).
    float value = static_cast<float>(amount);
    const char* suffix = "";
    if (amount >= 1000001) {
        value = static_cast<float>(amount) / 1000000.0f;
        suffix = "M";
    } else if (amount > 1000) {
        value = static_cast<float>(amount) / 1000.0f;
        suffix = "K";
    }
    std::string number = RoundedAwayFromZero(value, 1);
    if (*suffix == '\0' || number.find(".0") != std::string::npos) number = RoundedAwayFromZero(value, 0);
    return number + suffix;
}

}  // namespace game
