/*
 * Puts network choice, consent and reward callbacks on top of the AdMediation package. The show
 * methods without a network walk a priority list and hand the first available network to the
 * overload that names one; an empty list leaves the choice to the package through
 * AdNetwork::Default. Start fills empty lists, then starts the package if needed, requests
 * interstitials and subscribes to rewarded outcomes, which reach the stored callbacks; OnDestroy
 * ends those subscriptions. The package is fetched anew in each operation, and without one the
 * operation does nothing or reports false.
 */
#include "game/ads/PavrelAdManager.h"

#include <array>
#include <utility>

#include "engine/core/Log.h"
#include "engine/platform/OsServices.h"
#include "game/progression/SaveManager.h"

namespace game {
namespace {

using engine::AdEvent;
using engine::AdEventType;
using engine::AdKind;
using engine::AdMediation;
using engine::AdNetwork;

constexpr std::array<AdNetwork, 4> BannerNetworks{AdNetwork::AdMob, AdNetwork::AppLovin, AdNetwork::AudienceNetwork,
                                                  AdNetwork::VendorAds};
// These are the networks a load with AdNetwork::Default goes to. AudienceNetwork is not among
// them, so its interstitials have to be loaded by naming it.
constexpr std::array<AdNetwork, 4> InterstitialLoadOrder{AdNetwork::AdMob, AdNetwork::AdColony, AdNetwork::AppLovin,
                                                         AdNetwork::VendorAds};
// A network put into RewardedPriority but not listed here gets no request from a Default load; it
// must be loaded by name.
constexpr std::array<AdNetwork, 2> RewardedLoadOrder{AdNetwork::AdMob, AdNetwork::VendorAds};

}  // namespace

// ---- Lifecycle

void PavrelAdManager::Awake() {
    // The screen must not dim while the game runs; without a window this does nothing.
    engine::OsServices::SetScreenSaverEnabled(false);
}

void PavrelAdManager::Start() {
    // Only empty lists are filled, so priorities set before Start are kept.
    if (BannerPriority.empty()) BannerPriority = {AdNetwork::AdMob};
    if (InterstitialPriority.empty()) InterstitialPriority = {AdNetwork::AdMob, AdNetwork::VendorAds};
    if (RewardedPriority.empty()) RewardedPriority = {AdNetwork::AdMob, AdNetwork::VendorAds};
    if (AdMediation* ads = Ads()) {
        StartAdLayer(*ads);
    } else {
        engine::Log::Warning("PavrelAdManager: no ad package is running; the game shows no ads");
    }
}

void PavrelAdManager::StartAdLayer(AdMediation& ads) {
    // When the package is already running, consent and Initialize are skipped, but the loading and
    // subscribing below still happen for this object.
    if (!ads.IsInitialized()) {
        // The consent goes to the package only while it starts; an unanswered question hands over neither.
        if (SaveManager* save = _save.Get(); save && save->ChosePersonalizedAds()) {
            if (save->HasPersonalizedAds()) {
                ads.GrantConsent();
            } else {
                ads.RevokeConsent();
            }
        }
        ads.Initialize();
    }
    LoadInterstitialAds(AdNetwork::Default, {});
    // Remembered so that OnDestroy can tell whether the ids below still belong to the package then
    // running.
    subscribedTo_ = &ads;
    subscriptions_.push_back(ads.Subscribe(AdKind::Rewarded, AdEventType::Completed,
                                           [this](const AdEvent& e) { OnRewardedAdSeen(e.network, e.placement); }));
    // A rewarded ad that could not play counts as not watched: the caller's failure callback runs.
    for (const AdEventType notWatched : {AdEventType::Skipped, AdEventType::Failed}) {
        subscriptions_.push_back(ads.Subscribe(AdKind::Rewarded, notWatched,
                                               [this](const AdEvent& e) { OnRewardedAdSkipped(e.network, e.placement); }));
    }
}

void PavrelAdManager::OnDestroy() {
    // The pointer is compared before it is used: if the package has gone or been replaced, the old
    // ids mean nothing to the current one and the old object must not be touched.
    if (subscribedTo_ && subscribedTo_ == Ads()) {
        for (const AdMediation::ListenerId id : subscriptions_) subscribedTo_->Unsubscribe(id);
    }
    subscriptions_.clear();
    subscribedTo_ = nullptr;
}

// ---- Banners

void PavrelAdManager::ShowBanner() {
    if (BannerPriority.empty()) {
        ShowBanner(AdNetwork::Default, engine::BannerPosition::Bottom, std::nullopt);
        return;
    }
    // The first available network wins: with {AppLovin, AdMob} and AppLovin not initialized,
    // AdMob's banner is shown. If none is available, nothing is called and a banner already on
    // screen stays.
    for (const Network network : BannerPriority) {
        if (IsBannerAvailable(network)) {
            ShowBanner(network, engine::BannerPosition::Bottom, std::nullopt);
            return;
        }
    }
}

void PavrelAdManager::ShowBanner(Network network, engine::BannerPosition position, std::optional<engine::BannerSize> size) {
    AdMediation* ads = Ads();
    if (!ads) return;
    // The current banner goes first, so moving to another network or position does not leave the
    // old one up beside the new.
    ads->HideBanner();
    if (network == AdNetwork::Default) {
        ads->ShowBanner(position);
    } else {
        // A missing size means the smart banner size. The Default branch above passes no size on,
        // so one given there has no effect.
        ads->ShowBanner(network, position, size.value_or(AdMediation::SmartBannerSize));
    }
}

void PavrelAdManager::HideBanner() {
    AdMediation* ads = Ads();
    if (!ads) return;
    // Goes through every banner network, since this class does not record which one is showing.
    // Clients that are not initialized or have no banners are left alone.
    for (const Network network : BannerNetworks) {
        if (ads->IsClientInitialized(network) && ads->SupportsBanners(network)) {
            ads->DestroyBanner(network, AdMediation::DefaultPlacement);
        }
    }
}

void PavrelAdManager::ResetBanner() {
    // The priority list is walked again after hiding, so the new banner may come from a different
    // network than the old one.
    HideBanner();
    ShowBanner();
}

bool PavrelAdManager::IsBannerAvailable(Network network) {
    AdMediation* ads = Ads();
    if (!ads) return false;
    // A network outside BannerNetworks, such as AdColony, is reported unavailable without asking
    // the package. True means the client is initialized and supports banners, not that a banner
    // has been loaded.
    for (const Network candidate : BannerNetworks) {
        if (candidate == network) return ads->IsClientInitialized(network) && ads->SupportsBanners(network);
    }
    return false;
}

// ---- Interstitials

void PavrelAdManager::ShowInsterstitialAd() {
    if (InterstitialPriority.empty()) {
        ShowInsterstitialAd(AdNetwork::Default, {});
        return;
    }
    for (const Network network : InterstitialPriority) {
        if (IsInterstitialAvailable(network, {})) {
            ShowInsterstitialAd(network, {});
            return;
        }
    }
}

bool PavrelAdManager::ShowInsterstitialAd(Network network, std::string_view placement) {
    AdMediation* ads = Ads();
    if (!ads) return false;
    // Default skips this check and leaves the choice to the package. True from this method
    // therefore means the show was requested, not that an ad appeared.
    if (network != AdNetwork::Default && !ads->IsInterstitialReady(network, placement)) return false;
    ads->ShowInterstitial(network, placement);
    return true;
}

bool PavrelAdManager::IsInterstitialAvailable(Network network, std::string_view placement) {
    AdMediation* ads = Ads();
    return ads && ads->IsInterstitialReady(network, placement);
}

void PavrelAdManager::LoadInterstitialAds(Network network, std::string_view placement) {
    AdMediation* ads = Ads();
    if (!ads) return;
    if (network != AdNetwork::Default) {
        ads->LoadInterstitial(network, placement);
        return;
    }
    for (const Network each : InterstitialLoadOrder) ads->LoadInterstitial(each, placement);
}

// ---- Rewarded ads

bool PavrelAdManager::IsRewardedAvailable() {
    // With an empty list the package itself answers for Default, matching the way ShowRewardedAd
    // falls back.
    if (RewardedPriority.empty()) return IsRewardedAvailable(AdNetwork::Default, {});
    for (const Network network : RewardedPriority) {
        if (IsRewardedAvailable(network, {})) return true;
    }
    return false;
}

bool PavrelAdManager::IsRewardedAvailable(Network network, std::string_view placement) {
    AdMediation* ads = Ads();
    return ads && ads->IsRewardedReady(network, placement);
}

void PavrelAdManager::LoadRewardedAds(Network network, std::string_view placement) {
    AdMediation* ads = Ads();
    if (!ads) return;
    if (network != AdNetwork::Default) {
        ads->LoadRewarded(network, placement);
        return;
    }
    for (const Network each : RewardedLoadOrder) ads->LoadRewarded(each, placement);
}

void PavrelAdManager::ShowRewardedAd(Callback success, Callback failure) {
    if (RewardedPriority.empty()) {
        ShowRewardedAd(AdNetwork::Default, std::move(success), std::move(failure), {});
        return;
    }
    for (const Network network : RewardedPriority) {
        if (IsRewardedAvailable(network, {})) {
            // Moving inside the loop is sound only because the return follows at once; a further
            // round would pass on emptied callbacks.
            ShowRewardedAd(network, std::move(success), std::move(failure), {});
            return;
        }
    }
}

bool PavrelAdManager::ShowRewardedAd(Network network, Callback success, Callback failure, std::string_view placement) {
    if (success) _rewardSuccessCallback = std::move(success);
    if (failure) _rewardFailedCallback = std::move(failure);
    AdMediation* ads = Ads();
    if (!ads) return false;
    if (network != AdNetwork::Default && !ads->IsRewardedReady(network, placement)) return false;
    // The callbacks are stored by now, so an outcome reported from within this call still finds
    // them. True means only that the show was requested; whether the reward was earned arrives
    // through the subscriptions.
    ads->ShowRewarded(network, placement);
    return true;
}

// Both callbacks belong to one show: once its outcome is known neither may run again, so a later ad's
// outcome can never reach an earlier caller's handler.
void PavrelAdManager::ForgetRewardCallbacks() {
    _rewardSuccessCallback = nullptr;
    _rewardFailedCallback = nullptr;
}

void PavrelAdManager::OnRewardedAdSeen(Network, std::string_view) {
    // The callback is moved out and both fields are cleared before it runs. It may thus start
    // another rewarded ad at once: the callbacks stored for that ad are not wiped when this one
    // returns.
    const Callback success = std::move(_rewardSuccessCallback);
    ForgetRewardCallbacks();
    if (success) success();
}

void PavrelAdManager::OnRewardedAdSkipped(Network, std::string_view) {
    const Callback failure = std::move(_rewardFailedCallback);
    ForgetRewardCallbacks();
    if (failure) failure();
}

// ---- Consent

void PavrelAdManager::UpdateConsent(bool hasPersonalizedAds) {
    AdMediation* ads = Ads();
    // Before the package is initialized a change is not passed on here; StartAdLayer reads the
    // saved choice when it starts the package.
    if (!ads || !ads->IsInitialized()) return;
    if (hasPersonalizedAds) {
        ads->GrantConsent();
    } else {
        ads->RevokeConsent();
    }
}

}  // namespace game
