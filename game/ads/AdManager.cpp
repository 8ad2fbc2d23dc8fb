/*
 * Keeps its scene object across scene loads, destroys a duplicate's object, and turns either
 * public call into one LevelEndAdViewed event.
 */
#include "game/ads/AdManager.h"

#include "engine/core/Objects.h"
#include "game/core/EventManager.h"

namespace game {

void AdManager::Awake() { engine::DontDestroyOnLoad(&GetSceneObject()); }

void AdManager::OnDuplicate() { engine::Destroy(&GetSceneObject()); }

void AdManager::ShowVideo(float) { OnVideoWatch(); }

void AdManager::OnVideoWatch() { EventManager::TriggerEvent(events::LevelEndAdViewed, EventArgs{}); }

}  // namespace game
