/*
 * Keeps the swipe input, the timer and the top bar in step with the pause window. Opening and
 * closing are mirror images, except that closing leaves swipes off once the level is won.
 * Restarting takes a third path: it resets the timer and raises an event for others to rebuild the
 * level. The app's pause notice, subscribed in Start and dropped in OnDestroy, can also open the
 * window.
 */
#include "game/screens/PauseWindow.h"

#include "engine/platform/AppPause.h"
#include "game/audio/GameAudioManager.h"
#include "game/core/EventManager.h"
#include "game/core/SwipeInput.h"
#include "game/screens/GameHUDManager.h"
#include "game/screens/LevelCompleteCard.h"
#include "game/screens/TimerBar.h"
#include "game/screens/PauseAudioSwitches.h"

namespace game {

void PauseWindow::Start() {
    _appPauseSubscription = engine::AppPause::Subscribe([this](bool paused) { OnAppPause(paused); });
}

void PauseWindow::OnDestroy() {
    // The callback holds this object's pointer, so it must be gone before the object is. Zero
    // marks no subscription.
    if (_appPauseSubscription) engine::AppPause::Unsubscribe(_appPauseSubscription);
    _appPauseSubscription = 0;
}

void PauseWindow::OnAppPause(bool paused) {
    if (paused) return;
    const engine::SceneObject* gameUI = _setup->gameUI.Get();
    const bool inLevel = gameUI && gameUI->ActiveInHierarchy();
    const LevelCompleteCard* card = _setup->card.Get();
    const bool won = card && card->IsShown();
    const SwipeInput* swipe = _setup->swipe.Get();
    const bool playing = swipe && swipe->CanSwipe();  // landed, not switching
    // The IsOpen test keeps a window that is already up from being opened again, with a second
    // click sound.
    if (inLevel && playing && !won && _setup->pauseWindow && !IsOpen()) OpenPauseWindow();
}

bool PauseWindow::IsOpen() const {
    const engine::SceneObject* window = _setup->pauseWindow.Get();
    return window && window->ActiveSelf();
}

void PauseWindow::OpenPauseWindow() {
    if (SwipeInput* input = _setup->swipe.Get()) {
        input->StopSwipeCatch();
        input->DropKeptSwipe();  // a swipe made before the pause is not played after it
    }
    // Refreshed before the window is activated, so the icons are right when it appears.
    if (_setup->pauseAudio) _setup->pauseAudio->Refresh();
    if (engine::SceneObject* window = _setup->pauseWindow.Get()) window->SetActive(true);
    if (TimerBar* timer = _setup->timer.Get()) timer->PauseTimer();
    if (GameHUDManager* hud = _setup->hud.Get()) hud->HideNavBar();
    if (GameAudioManager* audio = _setup->audio.Get()) audio->PlayButtonClick();
}

void PauseWindow::ClosePauseWindow() {
    const LevelCompleteCard* card = _setup->card.Get();
    const bool won = card && card->IsShown();
    if (SwipeInput* input = _setup->swipe.Get(); input && !won) input->ResumeSwipeCatch();
    Hide();
    if (TimerBar* timer = _setup->timer.Get()) timer->ResumeTimer();
    if (GameHUDManager* hud = _setup->hud.Get()) hud->ShowNavBar();
    if (GameAudioManager* audio = _setup->audio.Get()) audio->PlayButtonClick();
}

void PauseWindow::OnRestartTap() {
    // Hide is used instead of ClosePauseWindow, which would resume swipes and the old clock.
    Hide();
    if (TimerBar* timer = _setup->timer.Get()) timer->ResetTimer();
    if (GameHUDManager* hud = _setup->hud.Get()) hud->ShowNavBar();
    if (GameAudioManager* audio = _setup->audio.Get()) audio->PlayButtonClick();
    // Input stays off (the pause stopped it) until the rebuilt level's rock lands.
    EventManager::TriggerEvent(events::RestartLevel, EventArgs{});
}

void PauseWindow::Hide() {
    if (engine::SceneObject* window = _setup->pauseWindow.Get()) window->SetActive(false);
}

}  // namespace game
