/*
 * Keeps the coin balance in memory and writes it through to the store. The balance is read from
 * the SaveManager on first use and kept, so a later change made straight in the store is not seen
 * here. Earning, gifts and payments check their amount and then meet in Apply, which saves, calls
 * the registered shows and raises the event, in that order. EndLevelPlay stays outside that path:
 * it clears the coins awaiting the win and leaves the balance alone.
 */
#include "game/progression/Wallet.h"

#include "engine/core/Log.h"
#include "game/core/EventManager.h"
#include "game/core/Events.h"
#include "game/progression/SaturatingMath.h"
#include "game/progression/SaveManager.h"

namespace game {

int& Wallet::Loaded() const {
    if (!_balance) {
        SaveManager* save = _setup->save.Get();
        _balance = save ? save->GetCoinAmount() : 0;
    }
    return *_balance;
}

int Wallet::Balance() const { return Loaded(); }

void Wallet::ShowBalanceOn(std::function<void(int)> show) {
    if (!show) return;
    _shows.push_back(std::move(show));
}

void Wallet::EarnLevelCoins(int coins) {
    if (coins <= 0) return;
    _levelCoins = SaturatingAdd(_levelCoins, coins, "level coins");
    // Added before Apply, which saves this sum together with the balance. Coins earned before
    // BeginLevelPlay count for the level but do not wait for the win.
    if (_levelInPlay) _coinsAwaitingWin = SaturatingAdd(_coinsAwaitingWin, coins, "coins awaiting the win");
    Apply(coins, false);
}

void Wallet::EndLevelPlay() {
    _levelInPlay = false;
    if (_coinsAwaitingWin == 0) return;
    _coinsAwaitingWin = 0;
    if (SaveManager* save = _setup->save.Get()) save->SaveCoinsAwaitingWin(0);
}

void Wallet::Gift(int coins) {
    if (coins < 0) {
        engine::Log::Warningf("A gift of {} coins is refused", coins);
        return;
    }
    if (coins > 0) Apply(coins, true);
}

bool Wallet::Pay(int price) {
    // A price equal to the balance passes, 50 out of 50 leaving 0. A price of 0 passes too, with
    // nothing saved or announced.
    if (price < 0 || price > Balance()) return false;
    if (price > 0) Apply(-price, true);
    return true;
}

int Wallet::PayAll() {
    const int all = Balance();
    if (all > 0) Apply(-all, true);
    return all;
}

void Wallet::Apply(int change, bool progress) {
    int& balance = Loaded();
    balance = SaturatingAdd(balance, change, "coin balance");
    if (SaveManager* save = _setup->save.Get()) {
        // The balance and the coins the level in play still owes land together: a kill between the
        // two would otherwise take back coins the balance never had, or keep coins it should give back.
        SaveManager::Transaction saved(progress);
        save->SaveCoinAmount(balance);
        save->SaveCoinsAwaitingWin(_coinsAwaitingWin);
    } else {
        engine::Log::Error("The wallet has no SaveManager; the coin balance is not saved");
    }
    for (const auto& show : _shows) show(balance);
    Announce(change);
}

void Wallet::Announce(int change) const {
    EventManager::TriggerEvent(events::ChangedCoinAmount, EventArgs{}.Set(keys::CoinAmount, change));
}

}  // namespace game
