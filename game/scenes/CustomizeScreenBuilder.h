#pragma once
// The customize ("Rocks") screen's contents and its shop: a scrolling grid that receives one skin
// button per rock, the buy / upgrade popup and the rewarded offer and fail windows, all inside the
// menu's "CustomizeWindow", and the ShopManager with its scene configuration.

#include <array>

#include "engine/core/Scene.h"

namespace game {

class GameAudioManager;
class RockCollection;
class ShopManager;
class Wallet;

class CustomizeScreenBuilder {
public:
    // Builds into the "CustomizeWindow" the main menu made; null (logged) when there is none.
    static ShopManager* Build(engine::Scene& scene, Wallet& wallet, RockCollection& rocks, const std::array<int, 2>& upgradePrices,
                              GameAudioManager* audio);
    // One skin's button, named "SkinButton" until the shop gives it its skin; its clicks go to `shop`.
    static engine::Template SkinButtonTemplate(ShopManager& shop, GameAudioManager* audio);
};

}  // namespace game
