#pragma once
// What a sensible player does in the rock shop with the coins in hand: buy the strongest unlocked
// rock they can pay for when it beats the rock in use (the newest of equals), else upgrade the rock in
// use when the level allows and nothing stronger is on sale to save for, else switch to an owned rock
// that is stronger, else, with coins to spare, buy a new look of the same strength (the first on
// sale) or upgrade another owned rock. Never a rewarded purchase: the autoplayer pays in coins.

namespace game {

class ShopManager;
class SkinManager;

struct ShopChoice {
    enum Kind { Nothing, Buy, Upgrade, Select } kind = Nothing;
    int skinID = -1;
    int cost = 0;
};

ShopChoice ChooseShopping(const ShopManager& shop, const SkinManager& skins, int coins);

// Coins no rock will ever ask for: what is left once every rock still on sale (unlocked or not) is
// bought and every rock is upgraded as far as it goes. Spare coins go on the wheel's bought spins,
// which pay back most of their price and hold the jackpot and the wheel's own rock.
long long SpareCoins(const ShopManager& shop, const SkinManager& skins, long long coins);

}  // namespace game
