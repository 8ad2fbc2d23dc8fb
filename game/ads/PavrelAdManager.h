#pragma once
// The game's single doorway to the ad package. It starts the package with the player's personalised-ads
// answer, keeps an ordered list of networks per ad kind, asks the first network with an ad ready to show
// it, and turns a rewarded ad's outcome into one call of the callback the caller handed over.
// Every call is quiet (shows nothing, reports nothing ready) when the game runs without the package.

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/ads/AdMediation.h"
#include "engine/core/Collaborator.h"
#include "engine/core/Component.h"
#include "engine/core/SingleInstance.h"

namespace game {

class SaveManager;

class PavrelAdManager : public engine::SingleInstance<PavrelAdManager> {
public:
    using Network = engine::AdNetwork;
    using Callback = std::function<void()>;

    // `package` is the run's ad package (none: the game shows no ads and every call is quiet); the
    // save manager holds the player's consent answer (none: no answer is handed over).
    PavrelAdManager(engine::Optional<engine::AdMediation> package, engine::Optional<SaveManager> save)
        : _package(std::move(package)), _save(std::move(save)) {}

    // Tried in order; set in the scene. Empty lists get their defaults when the manager starts.
    std::vector<Network> BannerPriority;        // default [AdMob]
    std::vector<Network> InterstitialPriority;  // default [AdMob, VendorAds]
    std::vector<Network> RewardedPriority;      // default [AdMob, VendorAds]

    // ---- Banners
    // At the bottom, on the first banner network that is available; the default network if the list is empty.
    void ShowBanner();
    // Replaces the banner: on `network` at `position` (smart size when none is given); Default network
    // ignores the size.
    void ShowBanner(Network network, engine::BannerPosition position, std::optional<engine::BannerSize> size);
    // Takes down the banners of AdMob, AppLovin, Audience Network and VendorAds.
    void HideBanner();
    void ResetBanner();
    bool IsBannerAvailable(Network network);

    // ---- Interstitials (the spelling is the one the screens bind to)
    // On the first ready network of the list; nothing when none is ready.
    void ShowInsterstitialAd();
    // True when the ad was asked for: always on the Default network, else only if it has one ready.
    bool ShowInsterstitialAd(Network network, std::string_view placement);
    bool IsInterstitialAvailable(Network network, std::string_view placement);
    // Default network: AdMob, AdColony, AppLovin and VendorAds in turn.
    void LoadInterstitialAds(Network network, std::string_view placement);

    // ---- Rewarded ads
    bool IsRewardedAvailable();
    bool IsRewardedAvailable(Network network, std::string_view placement);
    // Default network: AdMob, then VendorAds.
    void LoadRewardedAds(Network network, std::string_view placement);
    // On the first ready network of the list. When none is ready nothing happens and neither callback
    // ever runs, so callers check IsRewardedAvailable first.
    void ShowRewardedAd(Callback success, Callback failure);
    // Stores the callbacks that are given, then shows as ShowInsterstitialAd(network, placement) does.
    bool ShowRewardedAd(Network network, Callback success, Callback failure, std::string_view placement);
    // The package's rewarded-completed and rewarded-skipped (or failed) events.
    void OnRewardedAdSeen(Network network, std::string_view placement);
    void OnRewardedAdSkipped(Network network, std::string_view placement);

    // ---- Consent
    // Hands a new answer to a package already started, so it applies at once rather than next run.
    void UpdateConsent(bool hasPersonalizedAds);

    bool HasPendingRewardCallbacks() const { return _rewardSuccessCallback || _rewardFailedCallback; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::AdMediation* Ads() const { return _package.Get(); }
    void StartAdLayer(engine::AdMediation& ads);
    void ForgetRewardCallbacks();

    engine::Optional<engine::AdMediation> _package;
    engine::Optional<SaveManager> _save;
    Callback _rewardSuccessCallback;
    Callback _rewardFailedCallback;
    std::vector<engine::AdMediation::ListenerId> subscriptions_;
    engine::AdMediation* subscribedTo_ = nullptr;
};

}  // namespace game
