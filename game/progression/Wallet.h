#pragma once
// The player's coins: the one place the balance changes, whoever pays or is paid (a flattened goblin,
// a coin sack, a level's bonuses and its "x2" video, the shop, the roulette, the free-coins video).
// It tells what a level paid from what was given: only the level's own coins count as its coins (the
// star bonus and the "x2" multiply them, the saved result records them, and a level cut short by a
// kill gives them back at the next start, since it is played again). A gift is paid once and saved at
// once, wherever it is taken, and is never taken back. Every change is saved in one store change and
// then announced as "Changed Coin Amount" with the signed change.
//
//   wallet.EarnLevelCoins(goblin.CoinValue());   // the level's
//   wallet.Gift(50);                              // the daily spin's
//   if (!wallet.Pay(price)) ...                   // short: nothing changes

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Configured.h"
#include "engine/core/Ref.h"

namespace game {

class SaveManager;

class Wallet : public engine::Component {
public:
    struct Setup {
        engine::Ref<SaveManager> save;  // required: a balance that is not saved would be lost
    };
    void Configure(Setup setup) { _setup.Give(*this, std::move(setup)); }

    // --- The balance ---
    int Balance() const;
    // Calls `show` with the balance after every change (the coin counters on screen, which show the
    // saved balance when they start).
    void ShowBalanceOn(std::function<void(int)> show);

    // --- Coins of the level in play ---
    // Coins the level paid: a flattened goblin's or sack's, a bonus on them, the "x2" video.
    void EarnLevelCoins(int coins);
    int LevelCoins() const { return _levelCoins; }
    // A new level owes nothing yet.
    void ResetLevelCoins() { _levelCoins = 0; }
    // From the first move on, what the level pays waits for its win: a start after a kill takes it back.
    void BeginLevelPlay() { _levelInPlay = true; }
    // The level was won (call inside the win's store change, so both land together) or left: what it
    // paid stays.
    void EndLevelPlay();

    // --- Gifts and payments ---
    // Coins given, not earned in the level (the roulette, the free-coins video); refused below 0.
    void Gift(int coins);
    // Pays `price`; false, and nothing changes, when the balance is short or the price below 0.
    bool Pay(int price);
    // Pays every coin there is (a rock bought for a video); the amount paid.
    int PayAll();

private:
    int& Loaded() const;
    // Applies `change` and saves it; `progress` false for a coin picked up in play.
    void Apply(int change, bool progress);
    void Announce(int change) const;

    engine::Configured<Setup> _setup;
    mutable std::optional<int> _balance;  // read from the store when first asked for
    int _levelCoins = 0;
    int _coinsAwaitingWin = 0;
    bool _levelInPlay = false;
    std::vector<std::function<void(int)>> _shows;
};

}  // namespace game
