#pragma once
// The customize ("Rocks") screen's contents and its shop: a scrolling grid that receives one skin
// button per rock, the buy / upgrade popup and the rewarded offer and fail windows, all inside the
// menu's "CustomizeWindow", and the ShopManager with its scene configuration.

#include "engine/core/Scene.h"
#include "game/screens/ShopManager.h"

namespace game {

class GameAudioManager;

class CustomizeScreenBuilder {
public:
    // Builds into the "CustomizeWindow" the main menu made; null (logged) when there is none.
    // `managers` carries the shop's collaborators and prices; the screen's widgets are added here.
    static ShopManager* Build(engine::Scene& scene, ShopManager::Setup managers);
    // One skin's button, named "SkinButton" until the shop gives it its skin; its clicks go to `shop`.
    static engine::Template SkinButtonTemplate(ShopManager& shop, GameAudioManager* audio);
};

}  // namespace game
