/*
 * Pays free coins for a watched video or a store rating, and shows the outcome. Both ways to earn
 * meet in RewardSuccess, which draws an amount by the highest level passed, while a video that
 * fails or is absent ends in RewardFailed. Each of these hides the menu bars and opens its window,
 * and OnHideRewardPressed undoes both. The ad and rating answers arrive through callbacks that
 * first check that this object still exists.
 */
#include "game/menus/FreeCoinsOffer.h"

#include <string>

#include "engine/core/Random.h"
#include "engine/platform/OsServices.h"
#include "engine/review/ReviewPrompt.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ads/PavrelAdManager.h"
#include "game/audio/GameAudioManager.h"
#include "game/menus/ButtonWobble.h"
#include "game/menus/MenuBars.h"
#include "game/menus/TapSparks.h"
#include "game/progression/SaveManager.h"
#include "game/progression/Wallet.h"

namespace game {
namespace {

void SetShown(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void FreeCoinsOffer::Start() {
    // The button is usable only if there is a review prompt and it may be requested now.
    if (_setup->rateUsButton)
        _setup->rateUsButton->SetInteractable(engine::ReviewPrompt::Current() && engine::ReviewPrompt::Current()->CanRequest());
}

void FreeCoinsOffer::Click() {
    if (GameAudioManager* audio = _setup->audio.Get()) audio->PlayButtonClick();
}

bool FreeCoinsOffer::RewardedAvailable() const {
    PavrelAdManager* ads = _setup->ads.Get();
    return ads && ads->IsRewardedAvailable();
}

void FreeCoinsOffer::ShowBars(bool shown) {
    if (MenuBars* bars = _setup->bars.Get()) shown ? bars->ShowBars() : bars->HideBars();
}

// The first number is included and the last is not: passing level 19 pays 25 to 74 coins, level 20
// pays 200 to 299, and level 40 pays 300 to 599.
FreeCoinsOffer::RewardRange FreeCoinsOffer::RewardRangeFor(int maxLevelPast) {
    if (maxLevelPast < 20) return {25, 75};
    if (maxLevelPast < 40) return {200, 300};
    return {300, 600};
}

engine::Routine FreeCoinsOffer::RewardedAdPoll() {
    // Once a video has been ready the button follows the reward results and the returns to the menu.
    for (;;) {
        co_await engine::WaitForSeconds(RewardedPollInterval);
        if (RewardedAvailable()) {
            if (_setup->rewardedAdButton) _setup->rewardedAdButton->SetInteractable(true);
            // The poll ends at the first ready video; from then on ResetRewardedButton sets the
            // button.
            co_return;
        }
    }
}

void FreeCoinsOffer::OnRewardedAdPressed() {
    if (_setup->rewardedAdButton) FloatingButtonPressAnimation(&_setup->rewardedAdButton->GetSceneObject());
    Click();
    if (TapSparks* sparks = _setup->sparks.Get()) sparks->EmitTapParticles();
    if (RewardedAvailable()) {
        const engine::Ref<FreeCoinsOffer> self(this);
        _setup->ads->ShowRewardedAd(
            [self] {
                if (self) self->RewardSuccess();
            },
            [self] {
                if (self) self->RewardFailed();
            });
        return;
    }
    RewardFailed();
    // Must come after RewardFailed, which sets the button by availability; here it ends up off
    // whatever that found.
    if (_setup->rewardedAdButton) _setup->rewardedAdButton->SetInteractable(false);
}

void FreeCoinsOffer::RewardSuccess() {
    ShowBars(false);
    SetShown(_setup->rewardSuccess, true);
    SaveManager* save = _setup->save.Get();
    const int maxLevelPast = save ? save->GetMaxLevelPast() : 0;
    const RewardRange range = RewardRangeFor(maxLevelPast);
    // Drawn once, so that the gift and the "+N" text show the same amount.
    const int amount = engine::Random::Range(range.first, range.last);
    if (Wallet* wallet = _setup->wallet.Get()) wallet->Gift(amount);
    if (_setup->rewardSuccessCoinText) _setup->rewardSuccessCoinText->SetText("+" + std::to_string(amount));
    ResetRewardedButton();
}

void FreeCoinsOffer::RewardFailed() {
    ShowBars(false);
    SetShown(_setup->rewardFailed, true);
    ResetRewardedButton();
}

void FreeCoinsOffer::ResetRewardedButton() {
    if (_setup->rewardedAdButton) _setup->rewardedAdButton->SetInteractable(RewardedAvailable());
}

void FreeCoinsOffer::OnHideRewardPressed() {
    Click();
    // One handler closes either result, so both windows are hidden without asking which was open.
    SetShown(_setup->rewardFailed, false);
    SetShown(_setup->rewardSuccess, false);
    ShowBars(true);
}

void FreeCoinsOffer::OnRateUsButtonPressed() {
    if (_setup->rateUsButton) FloatingButtonPressAnimation(&_setup->rateUsButton->GetSceneObject());
    engine::ReviewPrompt* prompt = engine::ReviewPrompt::Current();
    if (engine::OsServices::PlatformName() == "iOS") {
        // The store's own prompt tells nothing back; a first request of the year earns the coins.
        if (_setup->rateUsButton) _setup->rateUsButton->SetInteractable(false);
        // Read before the request is made, so that this request cannot be counted among the
        // earlier ones.
        const int usedBefore = prompt ? prompt->RequestsThisYear() : 0;
        if (prompt) prompt->Request([](engine::ReviewAnswer) {});
        if (usedBefore <= 0) RewardSuccess();
        return;
    }
    const engine::Ref<FreeCoinsOffer> self(this);
    // Here the answer does come back, so coins wait for RatingCallback; the return value tells
    // only whether the prompt opened.
    const bool opened = prompt && prompt->Request([self](engine::ReviewAnswer answer) {
        if (self) self->RatingCallback(answer);
    });
    // A prompt that may not open now would leave the button promising something it cannot do.
    if (!opened && _setup->rateUsButton) _setup->rateUsButton->SetInteractable(false);
}

// Whatever the answer, the button goes off. Rate pays the coins, Refuse stops later prompts, and
// any other answer does nothing more.
void FreeCoinsOffer::RatingCallback(engine::ReviewAnswer answer) {
    if (_setup->rateUsButton) _setup->rateUsButton->SetInteractable(false);
    if (answer == engine::ReviewAnswer::Rate) RewardSuccess();
    if (answer == engine::ReviewAnswer::Refuse && engine::ReviewPrompt::Current())
        engine::ReviewPrompt::Current()->NeverAskAgain();
}

}  // namespace game
