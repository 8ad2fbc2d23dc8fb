#pragma once
// The ad test panel: for each network and each ad kind a button that shows that ad, enabled only while
// the network reports one ready. It keeps loading ads in the background, shows a banner by the normal
// priority a few seconds after it opens, and marks the outcome of a rewarded test. It goes through
// PavrelAdManager only. Buttons pass their network's number (engine::AdNetwork).

#include "engine/core/Component.h"
#include "engine/core/Configured.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SingleInstance.h"

namespace engine {
class Button;
class SceneObject;
}  // namespace engine

namespace game {

class PavrelAdManager;

class AdTestUIManager : public engine::SingleInstance<AdTestUIManager> {
public:
    float LoadTime = 20.0f;  // seconds between two background loading passes
    float CheckTime = 5.0f;  // seconds between availability checks; also the delay before loading and the banner
    float lastCheck = 0.0f;  // engine time of the last check

    // Scene configuration, given once by Configure inside the build scope: each network's three buttons
    // and the two signs of a rewarded test's outcome (optional).
    struct Setup {
        engine::Ref<engine::Button> AdmobInterstitialButton, AdmobRewardedButton, AdmobBannerButton;
        engine::Ref<engine::Button> VendorAdsInterstitialButton, VendorAdsRewardedButton, VendorAdsBannerButton;
        engine::Ref<engine::Button> AdColonyInterstitialButton, AdColonyRewardedButton, AdColonyBannerButton;
        engine::Ref<engine::Button> AppLovinInterstitialButton, AppLovinRewardedButton, AppLovinBannerButton;
        engine::Ref<engine::Button> AudienceNWInterstitialButton, AudienceNWRewardedButton, AudienceNWBannerButton;
        engine::Ref<engine::SceneObject> RewardSuccess;
        engine::Ref<engine::SceneObject> RewardFail;
        engine::Required<PavrelAdManager> ads;  // the panel tests its calls
    };
    void Configure(Setup setup) { _setup.Give(*this, std::move(setup)); }

    // ---- Button handlers
    void ShowBanner(int network);  // at the bottom, smart size
    void ShowInterstitialAd(int network);
    void ShowRewardedAd(int network);
    void HideBanner();
    void RewardedSuccessCallback();
    void RewardedFailCallback();
    // Each button's clickability from its network's readiness.
    void CheckAvailability();

protected:
    void Start() override;
    void Update() override;

private:
    engine::Routine DelayedLoadAdsForever();
    engine::Routine DelayedShowBanner();

    engine::Configured<Setup> _setup;
};

}  // namespace game
