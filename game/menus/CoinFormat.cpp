#include "game/menus/CoinFormat.h"

#include <fmt/format.h>

namespace game {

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
    std::string number = fmt::format("{:.1f}", value);
    if (*suffix == '\0' || number.find(".0") != std::string::npos) number = fmt::format("{:.0f}", value);
    return number + suffix;
}

}  // namespace game
