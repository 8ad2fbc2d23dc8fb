/*
 * Drives a shop window whose display is worked out afresh by Refresh from the ads, the save and
 * the daily wheel, so no offer state is kept here. Enabling the window refreshes it once and
 * starts a poll that repeats this. A press on the free coins button hands two callbacks to the ads
 * manager: one draws and gifts the coins, the other shows the failure window, and both end in
 * Refresh. The setup's buttons, texts and windows are checked before use, but the wallet is not
 * and must be given.
 */
#include "game/menus/CoinStore.h"

#include <string>

#include "engine/i18n/Translations.h"
#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ads/PavrelAdManager.h"
#include "game/audio/GameAudioManager.h"
#include "game/menus/DailyRewardManager.h"
#include "game/menus/MainMenuHUDManager.h"
#include "game/progression/SaveManager.h"
#include "game/progression/Wallet.h"

namespace game {
namespace {

void SetShown(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void CoinStore::Click() const {
    if (_setup->audio) _setup->audio->PlayButtonClick();
}

// Without a save the level counts as 0, which gives the lowest range: 25 up to, but not including,
// 75.
FreeCoinsOffer::RewardRange CoinStore::CurrentRange() const {
    return FreeCoinsOffer::RewardRangeFor(_setup->save ? _setup->save->GetMaxLevelPast() : 0);
}

void CoinStore::OnEnable() {
    Refresh();
    StartRoutine(PollRewarded());
}

engine::Routine CoinStore::PollRewarded() {
    for (;;) {
        // The wait comes first because OnEnable has just refreshed the window.
        co_await engine::WaitForSecondsRealtime(RewardedPollInterval);
        Refresh();
    }
}

bool CoinStore::RewardedAvailable() const { return _setup->ads && _setup->ads->IsRewardedAvailable(); }

void CoinStore::Refresh() {
    const FreeCoinsOffer::RewardRange range = CurrentRange();
    // A range of {25, 75} reads "25–74 coins". Both numbers are captured by value, so the callable
    // does not depend on the local range.
    if (engine::Text* amount = _setup->freeCoinsAmountText.Get()) {
        // The range's top is exclusive.
        amount->SetTextFrom([first = range.first, last = range.last - 1] { return engine::TrFormat("{}–{} coins", first, last); });
    }
    const bool ready = RewardedAvailable();
    if (engine::Button* button = _setup->freeCoinsButton.Get()) button->SetInteractable(ready);
    if (engine::Text* status = _setup->freeCoinsStatusText.Get()) {
        status->SetLocalizedText(ready ? engine::TrMark("Watch a short video") : engine::TrMark("No video right now - back soon"));
    }
    if (engine::Button* daily = _setup->dailyRewardButton.Get()) {
        daily->GetSceneObject().SetActive(static_cast<bool>(_setup->daily));
        // The wheel is on sale here too: once the day's free spin is taken, the button says what one more costs.
        const int price = _setup->daily.RelayOr(-1, &DailyRewardManager::SpinPrice);
        if (auto* caption = daily->GetSceneObject().GetComponentInChildren<engine::Text>(true)) {
            // A price above 0 is the cost in coins, 0 means a spin is waiting, and -1 means none
            // can be had, which leaves the plain caption.
            if (price > 0) {
                caption->SetTextFrom([price] { return engine::TrFormat("Buy a spin: {}", price); });
            } else {
                caption->SetLocalizedText(price == 0 ? engine::TrMark("Free spin!") : engine::TrMark("Daily spin"));
            }
        }
    }
}

void CoinStore::OnFreeCoinsPress() {
    Click();
    // Asked again at the press, because what the button shows can be as old as the last poll.
    if (!RewardedAvailable()) {
        Refresh();
        return;
    }
    if (engine::Button* button = _setup->freeCoinsButton.Get()) button->SetInteractable(false);
    // The callbacks run later, so they hold a checked reference instead of a bare this.
    const engine::Ref<CoinStore> self(this);
    _setup->ads->ShowRewardedAd(
        [self] {
            if (self) self->FreeCoinsSuccess();
        },
        [self] {
            if (self) self->FreeCoinsFailed();
        });
}

void CoinStore::FreeCoinsSuccess() {
    // The range is read when the coins are paid, and the amount is drawn once so that the gift and
    // the "+N" text agree.
    const FreeCoinsOffer::RewardRange range = CurrentRange();
    const int amount = engine::Random::Range(range.first, range.last);
    _setup->wallet->Gift(amount);
    if (_setup->audio) _setup->audio->PlayRewardGotSound();
    if (engine::Text* text = _setup->rewardCoinText.Get()) text->SetText("+" + std::to_string(amount));
    SetShown(_setup->rewardWindow, true);
    Refresh();
}

void CoinStore::FreeCoinsFailed() {
    SetShown(_setup->failWindow, true);
    Refresh();
}

void CoinStore::OnCloseRewardWindow() {
    Click();
    SetShown(_setup->rewardWindow, false);
}

void CoinStore::OnCloseFailWindow() {
    Click();
    SetShown(_setup->failWindow, false);
}

void CoinStore::OnDailyRewardPress() {
    Click();
    _setup->daily.Relay(&DailyRewardManager::ActivateDailyReward);
}

void CoinStore::OnRocksPress() {
    // The menu swaps the Shop window for the Rocks one (and keeps the bars as they are).
    if (_setup->menu) _setup->menu->OnCustomizeButtonPress();
}

}  // namespace game
