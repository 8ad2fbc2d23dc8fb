#pragma once
// The rock shop's scene values.

#include <array>

namespace game::content {

// Coins a player may be short of a rock's price and still get it for a rewarded video (and every coin
// they have), by the highest level passed: below 30, below 70, from 70. About a tenth to a third of
// a class-1 price early, half a class-2 price later: a nudge, never a free top rock.
inline constexpr std::array<int, 3> RewardedBuyBonus{50, 150, 300};
// Player levels from which an owned rock of damage 1 (then 2) can be upgraded. Level 8 comes about
// when royals start to show (around level 26 played); level 16 about when the shop has its third
// damage-3 rock, so upgrading an old favourite competes with buying a new one.
inline constexpr int Tier2UpgradeUnlockLevel = 8;
inline constexpr int Tier3UpgradeUnlockLevel = 16;
// What upgrading an owned rock costs, by its damage now: from 1 to 2, from 2 to 3 (the ceiling). The
// shop's popup shows it and the upgrade charges it; a rock's own price is in the catalogue.
inline constexpr std::array<int, 2> UpgradePrices{500, 1000};

}  // namespace game::content
