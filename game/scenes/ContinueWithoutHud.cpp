/*
 * Starts listening for "Level Complete" in Start and stops in OnDestroy; each such event starts a
 * routine that waits ContinueDelay seconds and then raises "Load Next Level" with replayLevel set
 * to false.
 */
#include "game/scenes/ContinueWithoutHud.h"

#include "game/core/EventManager.h"

namespace game {

void ContinueWithoutHud::Start() {
    EventManager::StartListening("Level Complete", EventListener::Bind(this, &ContinueWithoutHud::OnLevelComplete));
}

void ContinueWithoutHud::OnDestroy() {
    EventManager::StopListening("Level Complete", EventListener::Bind(this, &ContinueWithoutHud::OnLevelComplete));
}

void ContinueWithoutHud::OnLevelComplete(const EventArgs&) { StartRoutine(DelayedContinue()); }

engine::Routine ContinueWithoutHud::DelayedContinue() {
    co_await engine::WaitForSeconds(ContinueDelay);
    EventManager::TriggerEvent("Load Next Level", EventArgs{}.Set("replayLevel", false));
}

}  // namespace game
