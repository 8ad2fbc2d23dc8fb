#pragma once
// One prize of the daily roulette: its slice colour, the text the prize window shows, its chance, and
// what it gives the player (coins, or a rock skin with coins in its place once the skin is owned).
// Scene data; the roulette reads it and never changes it.

#include <string>
#include <utility>

#include "engine/ui/UiTypes.h"

namespace game {

class RouletteReward {
public:
    enum class Gift { Coins, Skin };

    static RouletteReward CoinPrize(engine::Color color, std::string text, float chance, int coins) {
        return RouletteReward(color, std::move(text), chance, Gift::Coins, coins, -1);
    }
    // `coins` are given instead when the player owns the skin already.
    static RouletteReward SkinPrize(engine::Color color, std::string text, float chance, int skinID, int coins) {
        return RouletteReward(color, std::move(text), chance, Gift::Skin, coins, skinID);
    }

    const engine::Color& RouletteColor() const { return _rouletteColor; }
    // The prize's name to translate where shown; empty for coins, which are written from their amount.
    const std::string& RewardString() const { return _rewardString; }
    // 0 to 1; the chances of a wheel's prizes add up to 1.
    float RewardChance() const { return _rewardChance; }
    Gift GiftKind() const { return _gift; }
    int Coins() const { return _coins; }
    int SkinID() const { return _skinID; }

private:
    RouletteReward(engine::Color color, std::string text, float chance, Gift gift, int coins, int skinID)
        : _rouletteColor(color), _rewardString(std::move(text)), _rewardChance(chance), _gift(gift), _coins(coins),
          _skinID(skinID) {}

    engine::Color _rouletteColor;
    std::string _rewardString;
    float _rewardChance = 0.0f;
    Gift _gift = Gift::Coins;
    int _coins = 0;
    int _skinID = -1;
};

}  // namespace game
