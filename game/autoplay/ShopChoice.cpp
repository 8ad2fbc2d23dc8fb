/*
 * Decides how coins are spent on rocks. ChooseShopping gathers one candidate of each kind in a
 * single pass over the skins, then returns the first that applies: buy a stronger rock, select a
 * stronger owned one, upgrade the one in use, buy a new look, upgrade a spare. SpareCoins instead
 * works out what remains once the purchases and upgrades still ahead are paid for.
 */
#include "game/autoplay/ShopChoice.h"

#include "game/progression/ExpManager.h"
#include "game/progression/SkinManager.h"
#include "game/screens/ShopManager.h"

namespace game {
namespace {

// A new look of the same strength waits until the coins cover it twice, an upgrade of a rock not in
// use three times: coins for the next stronger rock come first.
constexpr int kNewLookFactor = 2;
constexpr int kSpareUpgradeFactor = 3;

}  // namespace

ShopChoice ChooseShopping(const ShopManager& shop, const SkinManager& skins, int coins) {
    const int level = ExpManager::Instance() ? ExpManager::Instance()->CurrentXPLevel() : 1;
    const int current = skins.CurrentSkinID();
    const int damage = skins.GetPlayerDamage();

    int bestBuy = -1, strongerOnSale = 0, bestOwned = -1, newLook = -1, spareUpgrade = -1;
    for (int id = 0; id < skins.GetSkinCount(); ++id) {
        const bool unlocked = level >= skins.GetSkinUnlockLevel(id) && (skins.IsSoldInShop(id) || shop.IsBought(id));
        const int d = skins.GetSkinDamage(id);
        if (!unlocked) continue;
        if (shop.IsBought(id)) {
            // Ids rise through the loop, so >= lets the later of two equally strong rocks win:
            // with damage 3 at ids 4 and 6, id 6 is kept.
            if (d > damage && (bestOwned < 0 || d >= skins.GetSkinDamage(bestOwned))) bestOwned = id;
            const int cost = shop.UpgradePriceOf(d);
            // An upgrade priced at 100 needs 300 coins in hand here, and the first id that fits is
            // kept.
            if (spareUpgrade < 0 && shop.IsUpgradable(id) && cost > 0 && coins >= kSpareUpgradeFactor * cost) spareUpgrade = id;
            continue;
        }
        // Counted before the price test, so an unlocked stronger rock that is still too dear holds
        // back the upgrade of the rock in use.
        if (d > damage) ++strongerOnSale;
        if (skins.GetSkinPrice(id) > coins) continue;
        if (d > damage && (bestBuy < 0 || d >= skins.GetSkinDamage(bestBuy))) bestBuy = id;
        if (d == damage && newLook < 0 && coins >= kNewLookFactor * skins.GetSkinPrice(id)) newLook = id;
    }
    if (bestBuy >= 0) return {ShopChoice::Buy, bestBuy, skins.GetSkinPrice(bestBuy)};
    if (bestOwned >= 0) return {ShopChoice::Select, bestOwned, 0};
    const int upgradeCost = shop.UpgradePriceOf(damage);
    if (strongerOnSale == 0 && shop.IsUpgradable(current) && upgradeCost > 0 && coins >= upgradeCost) {
        return {ShopChoice::Upgrade, current, upgradeCost};
    }
    if (newLook >= 0) return {ShopChoice::Buy, newLook, skins.GetSkinPrice(newLook)};
    if (spareUpgrade >= 0) {
        return {ShopChoice::Upgrade, spareUpgrade, shop.UpgradePriceOf(skins.GetSkinDamage(spareUpgrade))};
    }
    return {};
}

long long SpareCoins(const ShopManager& shop, const SkinManager& skins, long long coins) {
    // An upgrade lifts a rock one damage class, at the price of the class it leaves.
    const auto upgradesFrom = [&shop](int damage) {
        long long cost = 0;
        // The walk ends at the first class without a positive price: prices of 100, 200 and 0 add
        // up to 300.
        for (int d = damage; shop.UpgradePriceOf(d) > 0; ++d) cost += shop.UpgradePriceOf(d);
        return cost;
    };
    for (int id = 0; id < skins.GetSkinCount(); ++id) {
        const bool bought = shop.IsBought(id);
        if (!bought && !skins.IsSoldInShop(id)) continue;
        if (!bought) coins -= skins.GetSkinPrice(id);
        coins -= upgradesFrom(skins.GetSkinDamage(id));
    }
    // Negative when the coins fall short of that total.
    return coins;
}

}  // namespace game
