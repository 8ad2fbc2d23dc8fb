#pragma once
// The coin counters' short form: 999, 1000, 1K, 1.5K, 1000K, 1M.

#include <string>

namespace game {

// Amounts above 1000 in thousands ("K"), from 1000001 in millions ("M"), with one decimal unless it is 0.
std::string FormatCompactCoins(int amount);

}  // namespace game
