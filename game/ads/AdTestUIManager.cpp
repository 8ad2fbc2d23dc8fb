/*
 * Drives a panel of test buttons on top of PavrelAdManager. Start launches two timed routines, one
 * that requests ads over and over and one that shows a single banner, while Update re-checks at
 * its own interval which buttons may be pressed. The button handlers turn a plain number into an
 * AdNetwork and pass the request on; a rewarded ad's outcome comes back through two callbacks that
 * switch between two signs. Without an ad manager, requests and checks are skipped.
 */
#include "game/ads/AdTestUIManager.h"

#include <optional>

#include "engine/ads/AdNetwork.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "game/ads/PavrelAdManager.h"

namespace game {
namespace {

using engine::AdNetwork;

std::optional<AdNetwork> NetworkNumbered(int number) {
    // An unknown number ends in a warning and nullopt, which the handlers take as nothing to show.
    const std::optional<AdNetwork> network = engine::AdNetworkFromNumber(number);
    if (!network) engine::Log::Warningf("AdTestUIManager: no ad network has the number {}", number);
    return network;
}

void SetClickable(const engine::Ref<engine::Button>& button, bool clickable) {
    if (button) button->SetInteractable(clickable);
}

void ShowSign(const engine::Ref<engine::SceneObject>& shown, const engine::Ref<engine::SceneObject>& other) {
    // Without a sign for this outcome nothing changes, so a sign left by an earlier outcome stays
    // as it was.
    if (!shown) return;
    // Only the latest outcome is on screen.
    if (other) other->SetActive(false);
    shown->SetActive(true);
}

}  // namespace

// ---- Lifecycle

void AdTestUIManager::Start() {
    // The buttons keep their laid-out state until the first check, CheckTime after opening.
    lastCheck = engine::Time::TimeSinceStart();
    StartRoutine(DelayedLoadAdsForever());
    StartRoutine(DelayedShowBanner());
}

void AdTestUIManager::Update() {
    const float now = engine::Time::TimeSinceStart();
    if (now - lastCheck < CheckTime) return;
    // Counting restarts from this frame, not from the due time: with CheckTime at 5, a check made
    // at 5.2 s puts the next one at 10.2 s or later.
    lastCheck = now;
    CheckAvailability();
}

engine::Routine AdTestUIManager::DelayedLoadAdsForever() {
    co_await engine::WaitForSeconds(CheckTime);
    while (true) {
        // The manager is fetched again on each pass, so a pass without one is skipped and the loop
        // goes on. With the default times the passes come about 5, 25 and 45 seconds after
        // opening.
        if (PavrelAdManager* ads = _setup->ads.Get()) {
            ads->LoadInterstitialAds(AdNetwork::Default, {});
            ads->LoadRewardedAds(AdNetwork::Default, {});
        }
        co_await engine::WaitForSeconds(LoadTime);
    }
}

engine::Routine AdTestUIManager::DelayedShowBanner() {
    co_await engine::WaitForSeconds(CheckTime);
    if (PavrelAdManager* ads = _setup->ads.Get()) ads->ShowBanner();
}

// ---- Button handlers

void AdTestUIManager::ShowBanner(int network) {
    PavrelAdManager* ads = _setup->ads.Get();
    // Converted even when there is no manager, so a wrong number is still logged.
    const std::optional<AdNetwork> chosen = NetworkNumbered(network);
    if (ads && chosen) ads->ShowBanner(*chosen, engine::BannerPosition::Bottom, std::nullopt);
}

void AdTestUIManager::ShowInterstitialAd(int network) {
    PavrelAdManager* ads = _setup->ads.Get();
    const std::optional<AdNetwork> chosen = NetworkNumbered(network);
    if (ads && chosen) ads->ShowInsterstitialAd(*chosen, {});
}

void AdTestUIManager::ShowRewardedAd(int network) {
    PavrelAdManager* ads = _setup->ads.Get();
    const std::optional<AdNetwork> chosen = NetworkNumbered(network);
    if (!ads || !chosen) return;
    ads->ShowRewardedAd(
        *chosen, [this] { RewardedSuccessCallback(); }, [this] { RewardedFailCallback(); }, {});
}

void AdTestUIManager::HideBanner() {
    if (PavrelAdManager* ads = _setup->ads.Get()) ads->HideBanner();
}

void AdTestUIManager::RewardedSuccessCallback() { ShowSign(_setup->RewardSuccess, _setup->RewardFail); }
void AdTestUIManager::RewardedFailCallback() { ShowSign(_setup->RewardFail, _setup->RewardSuccess); }

void AdTestUIManager::CheckAvailability() {
    PavrelAdManager* ads = _setup->ads.Get();
    if (!ads) return;
    struct Row {
        AdNetwork network;
        const engine::Ref<engine::Button>& interstitial;
        const engine::Ref<engine::Button>& rewarded;
        const engine::Ref<engine::Button>* banner;  // AdColony's banner button is left as laid out
    };
    // The rows refer to the buttons inside _setup and copy none. The banner is a pointer because a
    // row may have none, which a reference cannot express.
    const Row rows[] = {
        {AdNetwork::AdMob, _setup->AdmobInterstitialButton, _setup->AdmobRewardedButton, &_setup->AdmobBannerButton},
        {AdNetwork::VendorAds, _setup->VendorAdsInterstitialButton, _setup->VendorAdsRewardedButton,
         &_setup->VendorAdsBannerButton},
        {AdNetwork::AdColony, _setup->AdColonyInterstitialButton, _setup->AdColonyRewardedButton, nullptr},
        {AdNetwork::AudienceNetwork, _setup->AudienceNWInterstitialButton, _setup->AudienceNWRewardedButton,
         &_setup->AudienceNWBannerButton},
        {AdNetwork::AppLovin, _setup->AppLovinInterstitialButton, _setup->AppLovinRewardedButton, &_setup->AppLovinBannerButton},
    };
    for (const Row& row : rows) {
        SetClickable(row.interstitial, ads->IsInterstitialAvailable(row.network, {}));
        SetClickable(row.rewarded, ads->IsRewardedAvailable(row.network, {}));
        if (row.banner) SetClickable(*row.banner, ads->IsBannerAvailable(row.network));
    }
}

}  // namespace game
