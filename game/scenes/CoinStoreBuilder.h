#pragma once
// The Shop window's contents: the free-coins offer, the daily roulette's way in, the ways to earn
// coins and a shortcut to the rocks, with the CoinStore that runs them, inside the menu's "ShopWindow".

#include "engine/core/Scene.h"

namespace game {

class CoinStore;
class Wallet;

class CoinStoreBuilder {
public:
    // Null (logged) when the menu made no "ShopWindow".
    static CoinStore* Build(engine::Scene& scene, Wallet& wallet);
};

}  // namespace game
