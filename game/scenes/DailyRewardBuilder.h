#pragma once
// The daily reward roulette of "GameScene": the menu's DailyRewardButton (with its badge while a free
// spin waits and the time until the next one), the roulette window with its wheel, spin and back
// buttons, and the prize window with its burst, all wired to one DailyRewardManager.

#include <functional>
#include <memory>

namespace engine {
class Scene;
}

namespace game {

class DailyClock;
class DailyRewardManager;
class RockCollection;
class Wallet;

class DailyRewardBuilder {
public:
    static constexpr int CanvasSortOrder = 20;  // over the menu

    // Call inside the scene's build scope, after the main menu (the button goes into its "MenuUI").
    // The prizes are paid into `wallet` and `rocks`; `clock` reads the day, the system clock when null.
    // `playerLevel` sizes the prizes and the price of a bought spin (player level 1 when empty).
    static DailyRewardManager* Build(engine::Scene& scene, Wallet& wallet, RockCollection& rocks,
                                     std::shared_ptr<const DailyClock> clock = nullptr,
                                     std::function<int()> playerLevel = {});
};

}  // namespace game
