#include "game/ads/AdManager.h"

#include "engine/core/Objects.h"
#include "game/core/EventManager.h"

namespace game {

void AdManager::Awake() {
    if (Instance && Instance != this) {
        engine::Destroy(&GetSceneObject());
        return;
    }
    Instance = this;
    engine::DontDestroyOnLoad(&GetSceneObject());
}

void AdManager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void AdManager::ShowVideo(float) { OnVideoWatch(); }

void AdManager::OnVideoWatch() { EventManager::TriggerEvent("LevelEndAdViewed", EventArgs{}); }

}  // namespace game
