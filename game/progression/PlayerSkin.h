#pragma once
// One rock skin of the catalogue; its id is its position in the catalogue. Scene data apart from the
// upgrade level, which the player buys.

#include <string>
#include <utility>

#include "engine/core/Scene.h"

namespace game {

class PlayerSkin {
public:
    PlayerSkin(engine::Template rockObject, int damage, int price, int unlockLevel, std::string buttonSprite)
        : _rockObject(std::move(rockObject)), _damage(damage), _price(price), _unlockLevel(unlockLevel),
          _buttonSprite(std::move(buttonSprite)) {}

    // The rock copied into the level as the player's piece.
    const engine::Template& RockObject() const { return _rockObject; }
    int Damage() const { return _damage; }
    void SetDamage(int damage) { _damage = damage; }
    int Price() const { return _price; }
    // Player level from which the skin can be bought.
    int UnlockAtLevel() const { return _unlockLevel; }
    // Name of the skin's picture on shop buttons and popups.
    const std::string& ButtonSprite() const { return _buttonSprite; }
    // The rock's name on buttons, popups and cards ("Sandstone"); the sprite name when none is given.
    const std::string& Name() const { return _name.empty() ? _buttonSprite : _name; }
    PlayerSkin& Named(std::string name) {
        _name = std::move(name);
        return *this;
    }
    // False for a rock only the daily wheel gives: the shop shows it but never sells it.
    bool SoldInShop() const { return _soldInShop; }
    PlayerSkin& OnlyFromTheWheel() {
        _soldInShop = false;
        return *this;
    }
    int UpgradeLevel() const { return _upgradeLevel; }
    void SetUpgradeLevel(int upgradeLevel) { _upgradeLevel = upgradeLevel; }

private:
    engine::Template _rockObject;
    int _damage = 1;
    int _price = 0;
    int _unlockLevel = 1;
    std::string _buttonSprite;
    std::string _name;
    bool _soldInShop = true;
    int _upgradeLevel = 0;
};

}  // namespace game
