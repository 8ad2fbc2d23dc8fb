#include "game/ads/PersonalizedAdsManager.h"

#include "engine/core/SceneObject.h"
#include "game/ads/PavrelAdManager.h"
#include "game/progression/SaveManager.h"

namespace game {

void PersonalizedAdsManager::Start() {
    if (SaveManager* save = SaveManager::Instance; save && save->ChosePersonalizedAds()) {
        GetSceneObject().SetActive(false);
    }
}

void PersonalizedAdsManager::OnPersonalizedAdsClicked(bool hasPersonalizedAds) {
    if (SaveManager* save = SaveManager::Instance) save->SetPersonalizedAds(hasPersonalizedAds);
    if (PavrelAdManager* ads = PavrelAdManager::Instance) ads->UpdateConsent(hasPersonalizedAds);
    GetSceneObject().SetActive(false);
}

void PersonalizedAdsManager::Show() { GetSceneObject().SetActive(true); }

}  // namespace game
