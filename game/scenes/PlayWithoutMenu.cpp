/*
 * Stands in for two menu actions with routines: Start launches one that places the player and
 * resets the level coins, and each "Level Complete" event launches another that asks for the next
 * level.
 */
#include "game/scenes/PlayWithoutMenu.h"

#include "game/core/EventManager.h"
#include "game/core/LevelManager.h"

namespace game {

void PlayWithoutMenu::Start() {
    EventManager::StartListening("Level Complete", EventListener::Bind(this, &PlayWithoutMenu::OnLevelComplete));
    StartRoutine(DelayedPlay());
}

void PlayWithoutMenu::OnDestroy() {
    // Binds the same object and method under the same event name as Start, since no listener
    // handle is kept.
    EventManager::StopListening("Level Complete", EventListener::Bind(this, &PlayWithoutMenu::OnLevelComplete));
}

engine::Routine PlayWithoutMenu::DelayedPlay() {
    // One frame, so the controller's first set-up has run.
    co_await engine::NextFrame();
    // Without a LevelManager only the placement is skipped; the coin reset still goes out.
    if (LevelManager::Instance) LevelManager::Instance->PlacePlayer();
    EventManager::TriggerEvent("Reset Level Coins", EventArgs{});
}

void PlayWithoutMenu::OnLevelComplete(const EventArgs&) { StartRoutine(DelayedContinue()); }

engine::Routine PlayWithoutMenu::DelayedContinue() {
    co_await engine::WaitForSeconds(ContinueDelay);
    EventManager::TriggerEvent("Load Next Level", EventArgs{}.Set("replayLevel", false));
}

}  // namespace game
