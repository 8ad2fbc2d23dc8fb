#include "game/ads/PersonalizedAdsManager.h"

#include "engine/core/SceneObject.h"
#include "game/ads/PavrelAdManager.h"
#include "game/progression/SaveManager.h"

namespace game {

void PersonalizedAdsManager::Start() {
    if (SaveManager* save = _save.Get(); save && save->ChosePersonalizedAds()) {
        GetSceneObject().SetActive(false);
    }
}

void PersonalizedAdsManager::OnPersonalizedAdsClicked(bool hasPersonalizedAds) {
    _save.Relay(&SaveManager::SetPersonalizedAds, hasPersonalizedAds);
    // The package started with the answer saved then; a new one is handed over at once, not next run.
    _ads.Relay(&PavrelAdManager::UpdateConsent, hasPersonalizedAds);
    GetSceneObject().SetActive(false);
}

void PersonalizedAdsManager::Show() { GetSceneObject().SetActive(true); }

}  // namespace game
