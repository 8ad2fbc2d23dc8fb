#include "game/screens/GameHUDManager.h"

#include "game/menus/MainMenuHUDManager.h"

#include <memory>

#include "engine/i18n/Translations.h"
#include "engine/core/Random.h"
#include "engine/platform/AppPause.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/ads/PavrelAdManager.h"
#include "game/audio/GameAudioManager.h"
#include "game/core/EventManager.h"
#include "game/core/SwipeInput.h"
#include "game/menus/CoinFormat.h"
#include "game/menus/TopMenuAnimation.h"
#include "game/menus/UiParticleBurst.h"
#include "game/progression/SaveManager.h"
#include "game/screens/DeadGoblinUIManager.h"
#include "game/screens/PauseAudioSwitches.h"
#include "game/screens/ShopManager.h"

namespace game {
namespace {

void Show(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (engine::SceneObject* o = object.Get()) o->SetActive(shown);
}

GameAudioManager* Audio() { return GameAudioManager::Instance; }

void ButtonClick() {
    if (GameAudioManager* audio = Audio()) audio->PlayButtonClick();
}

}  // namespace

// --- Lifecycle -------------------------------------------------------------------------------------

void GameHUDManager::Start() {
    if (SaveManager::Instance) SetCoinCounter(SaveManager::Instance->GetCoinAmount());
    _appPauseSubscription = engine::AppPause::Subscribe([this](bool paused) { OnAppPause(paused); });
}

// A player looking at the shop over a level loses no stars for it.
void GameHUDManager::Update() {
    const bool covered = _setup->levelCovered && _setup->levelCovered();
    if (covered == _timerHeldByWindow) return;
    _timerHeldByWindow = covered;
    const engine::SceneObject* pause = _setup->pauseWindow.Get();
    if (covered) {
        PauseTimer();
    } else if (!pause || !pause->ActiveSelf()) {
        ResumeTimer();
    }
}

void GameHUDManager::OnDestroy() {
    if (_appPauseSubscription) engine::AppPause::Unsubscribe(_appPauseSubscription);
    _appPauseSubscription = 0;
}

void GameHUDManager::OnAppPause(bool paused) {
    if (paused) return;
    const engine::SceneObject* gameUI = _setup->gameUI.Get();
    const engine::SceneObject* pause = _setup->pauseWindow.Get();
    const bool inLevel = gameUI && gameUI->ActiveInHierarchy();
    const engine::SceneObject* complete = _setup->levelCompleteWindow.Get();
    const bool won = complete && complete->ActiveSelf();
    const bool playing = SwipeInput::Instance && SwipeInput::Instance->CanSwipe();  // landed, not switching
    if (inLevel && playing && !won && pause && !pause->ActiveSelf()) OpenPauseWindow();
}

// --- Level flow ------------------------------------------------------------------------------------

void GameHUDManager::NewLevel(int levelNumber) {
    if (engine::Text* text = _setup->levelText.Get()) text->SetTextFrom([levelNumber] { return engine::TrFormat("Level {}", levelNumber); });
}

void GameHUDManager::LevelHud(int level) { NewLevel(level == 0 ? 1 : level); }

void GameHUDManager::UpdateLevelText(const std::string& info) {
    if (engine::Text* text = _setup->levelText.Get()) text->SetText(info);
}

void GameHUDManager::NewTutorialLevel() { UpdateLevelText(""); }

void GameHUDManager::SetCoinCounter(int Counter) {
    if (engine::Text* text = _setup->coinCounterText.Get()) text->SetText(FormatCompactCoins(Counter));
}

void GameHUDManager::UpdateGameHUDBarTransparency(const glm::vec3& playerPosition) {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return;
    const double height = camera->WorldToScreenPoint(playerPosition).y;
    const bool clear = height < static_cast<double>(camera->PixelSize().y) * static_cast<double>(BarTransparentFrom);
    const engine::Color tint{1.0f, 1.0f, 1.0f, clear ? 1.0f : 0.4f};
    for (const engine::Ref<engine::Graphic>& part : _setup->rockHUDBarCanvases) {
        if (engine::Graphic* g = part.Get()) g->SetTint(tint);
    }
}

void GameHUDManager::GameToMenuUI() { MenuGameToMenu(); }

// --- Timer -----------------------------------------------------------------------------------------
// Every stage tweens the bar's value from where it is, and _timerTween always holds the running stage,
// so pausing, resuming and stopping act on whichever stage is on.

void GameHUDManager::StartUICountdown(float firstInterval, float secondInterval, float thirdInterval) {
    _firstTimerInterval = firstInterval;
    _secondTimerInterval = secondInterval;
    _thirdTimerInterval = thirdInterval;
    RunTimerStage(FirstTimerEnd, _firstTimerInterval, &GameHUDManager::OnFirstTimerEnd);
}

void GameHUDManager::RunTimerStage(float end, float seconds, void (GameHUDManager::*onEnd)()) {
    engine::Slider* timer = _setup->levelTimer.Get();
    if (!timer) return;
    _timerTween =
        engine::Tweens::Value(*timer, end, seconds).SetEase(engine::Ease::Linear).OnComplete([this, onEnd] { (this->*onEnd)(); });
}

void GameHUDManager::OnFirstTimerEnd() {
    LoseTimerMarker(_setup->firstTimerItem.Get());
    RunTimerStage(SecondTimerEnd, _secondTimerInterval, &GameHUDManager::OnSecondTimerEnd);
}

void GameHUDManager::OnSecondTimerEnd() {
    LoseTimerMarker(_setup->secondTimerItem.Get());
    RunTimerStage(ThirdTimerEnd, _thirdTimerInterval, &GameHUDManager::OnThirdTimerEnd);
}

void GameHUDManager::OnThirdTimerEnd() {
    LoseTimerMarker(_setup->thirdTimerItem.Get());
    engine::Slider* timer = _setup->levelTimer.Get();
    if (!timer) return;
    _timerTween = engine::Tweens::Value(*timer, 1.0f, FinalRiseTime).SetEase(engine::Ease::OutExpo);
}

void GameHUDManager::LoseTimerMarker(engine::SceneObject* marker) {
    if (!marker) return;
    if (UiParticleBurst* burst = marker->GetComponentInChildren<UiParticleBurst>(true)) burst->Play();
    engine::Ref<engine::SceneObject> lost(marker);
    engine::Tweens::Scale(marker->GetTransform(), 0.0f, MarkerShrinkTime).OnComplete([lost] {
        if (engine::SceneObject* m = lost.Get()) {
            m->GetTransform().SetLocalScale(MarkerScale);
            m->SetActive(false);
        }
    });
}

float GameHUDManager::GetTimerFill() const {
    const engine::Slider* timer = _setup->levelTimer.Get();
    return timer ? timer->Value() : 0.0f;
}

void GameHUDManager::StopTimer() { _timerTween.Kill(); }
void GameHUDManager::PauseTimer() { _timerTween.Pause(); }
void GameHUDManager::ResumeTimer() { _timerTween.Play(); }

void GameHUDManager::ResetTimer() {
    engine::Slider* timer = _setup->levelTimer.Get();
    if (!timer) return;
    // A stage still running would write over the reset, and a marker still shrinking would vanish
    // from the next level's bar when its tween ends, so both stop here.
    _timerTween.Kill();
    timer->SetValue(0.0f);
    for (const engine::Ref<engine::SceneObject>& item :
         {_setup->firstTimerItem, _setup->secondTimerItem, _setup->thirdTimerItem}) {
        engine::SceneObject* marker = item.Get();
        if (!marker) continue;
        engine::Tweens::KillTarget(&marker->GetTransform());
        marker->GetTransform().SetLocalScale(MarkerScale);
        marker->SetActive(true);
    }
}

// --- Level-complete window -------------------------------------------------------------------------

void GameHUDManager::LevelComplete(int levelEndStars, bool enemiesAreRemaining, bool /*leveledUp*/) {
    _levelsPassed += 1;
    SetLevelEndStars(levelEndStars);
    if (engine::Text* bonus = _setup->levelEndBonusText.Get()) {
        const char* line = levelEndStars == 1   ? engine::TrMark("+10% coins")
                           : levelEndStars == 2 ? engine::TrMark("+20% coins")
                           : levelEndStars == 3 ? engine::TrMark("+30% coins")
                                                : engine::TrMark("No bonus!");
        bonus->SetLocalizedText(line);
    }
    HideNavBar();
    if (engine::Button* rewarded = _setup->rewardedButton.Get()) {
        rewarded->SetInteractable(PavrelAdManager::Instance && PavrelAdManager::Instance->IsRewardedAvailable());
    }
    if (enemiesAreRemaining) {
        if (Audio()) Audio()->WinLevelWithEnemiesLeft();
        Show(_setup->imperfectLevelAnimation, true);
    } else {
        if (Audio()) Audio()->WinLevel();
        Show(_setup->perfectLevelAnimation, true);
    }
    const bool fromSelector = MenuPlayedFromLevelSelect();
    Show(_setup->continueButton, !fromSelector);
    Show(_setup->selectorButton, fromSelector);
    Show(_setup->levelCompleteWindow, true);
    MenuShowBars();
    UpdateCustomizeNewIndicator();
}

void GameHUDManager::ShowLevelResult(const LevelResult& result) {
    LevelComplete(result.stars, result.enemiesRemaining, result.leveledUp);
    SetBarAnimation(LevelEndBarDelay);
    SetLevelWinCoinCounter(result.coins);
    SetLevelFlattenedCounter(result.flattened);
    SetLevelMovesCounter(result.moves);
    SetLevelXPCounter(result.xp);
    SetLevelPar(result.moves, result.par);
}

std::string GameHUDManager::ParLine(int moves, int par) {
    return moves <= par ? engine::TrFormat("Moves {} \u00b7 par {}: in par!", moves, par) : engine::TrFormat("Moves {} \u00b7 par {}", moves, par);
}

void GameHUDManager::SetLevelPar(int moves, std::optional<int> par) {
    engine::Text* text = _setup->levelEndPar.Get();
    if (!text) return;
    text->GetSceneObject().SetActive(par.has_value());
    if (!par) return;
    text->SetTextFrom([moves, p = *par] { return ParLine(moves, p); });
    text->SetColor(moves <= *par ? engine::Rgb(0x2E8B3A) : engine::Rgb(0x6B5A4A));
}

void GameHUDManager::TutorialComplete() {
    Show(_setup->levelCompleteWindow, true);
    if (DeadGoblinUIManager* panel = _setup->levelComplete1Controller.Get()) panel->ShowContinue();
}

void GameHUDManager::SetLevelEndStars(int starAmount) {
    if (starAmount < 0 || starAmount > 3) return;
    Show(_setup->levelCompleteStar1, starAmount >= 1);
    Show(_setup->levelCompleteStar2, starAmount >= 2);
    Show(_setup->levelCompleteStar3, starAmount >= 3);
}

void GameHUDManager::SetLevelWinCoinCounter(int coinAmount) {
    StartRoutine(AnimateTextCount(_levelStatsAnimationDelay, _levelStatsAnimationTime, _setup->levelEndCoinsText, coinAmount));
}

void GameHUDManager::SetLevelFlattenedCounter(int flattenedAmount) {
    if (!_setup->levelEndFlattenedEnemies.Get()) return;
    StartRoutine(
        AnimateTextCount(_levelStatsAnimationDelay, _levelStatsAnimationTime, _setup->levelEndFlattenedEnemies, flattenedAmount));
}

void GameHUDManager::SetLevelMovesCounter(int moves) {
    if (!_setup->levelEndMoves.Get()) return;
    StartRoutine(AnimateTextCount(_levelStatsAnimationDelay, _levelStatsAnimationTime, _setup->levelEndMoves, moves));
}

void GameHUDManager::SetLevelXPCounter(int XPAmount) {
    StartRoutine(AnimateTextCount(_levelStatsAnimationDelay, _levelStatsAnimationTime, _setup->levelEndXPCounter, XPAmount));
}

engine::Routine GameHUDManager::AnimateTextCount(float delay, float time, engine::Ref<engine::Text> label, int value) {
    if (engine::Text* text = label.Get()) text->SetText("0");
    co_await engine::WaitForSeconds(delay);
    // Shared with the tween, which may outlive this routine.
    auto counter = std::make_shared<int>(0);
    const engine::TweenHandle count = engine::Tweens::Count(
        0, value, [counter](int v) { *counter = v; }, time);
    while (true) {
        if (!count.IsActive()) *counter = value;  // ended (or no tweens run here): the final amount
        engine::Text* text = label.Get();
        if (!text) co_return;
        text->SetText(std::to_string(*counter));
        if (*counter == value) co_return;
        co_await engine::NextFrame{};
    }
}

void GameHUDManager::ActivateContinueButtons() {
    if (DeadGoblinUIManager* panel = _setup->levelComplete1Controller.Get()) panel->ShowContinue();
    if (DeadGoblinUIManager* panel = _setup->levelComplete2Controller.Get()) panel->ShowContinue();
}

bool GameHUDManager::ContinueButtonsShown() const {
    const engine::SceneObject* window = _setup->levelCompleteWindow.Get();
    const DeadGoblinUIManager* panel = _setup->levelComplete1Controller.Get();
    if (!window || !window->ActiveInHierarchy() || !panel || !panel->Parts().continueElement.Get()) return false;
    return panel->Parts().continueElement->GetTransform().LocalScale().x >= panel->Parts().continueScale - 0.001f;
}

// --- Going on --------------------------------------------------------------------------------------

void GameHUDManager::OnNextLevelTap(bool isReplaying) {
    if (_levelsPassed >= _levelsBeforeAd) {
        if (PavrelAdManager::Instance) PavrelAdManager::Instance->ShowInsterstitialAd();
        _levelsPassed = 0;
        _levelsBeforeAd = engine::Random::Range(4, 8);
    }
    ResetTimer();
    Show(_setup->levelCompleteWindow, false);
    Show(_setup->perfectLevelAnimation, false);
    Show(_setup->imperfectLevelAnimation, false);
    Show(_setup->pauseWindow, false);
    if (engine::Button* rewarded = _setup->rewardedButton.Get()) rewarded->SetInteractable(false);
    // A fresh seed lays the next level out anew; a replay keeps the stored one.
    if (!isReplaying && SaveManager::Instance) SaveManager::Instance->SaveLevelSeed(0);
    EventManager::TriggerEvent(events::LoadNextLevel, EventArgs{}.Set(keys::ReplayLevel, isReplaying));
    _canLoadNextLevel = false;
    if (Audio()) {
        Audio()->StopRumbleLoop();
        Audio()->PlayLevelExplosion();
    }
    if (!_setup->inTutorialScene || (SaveManager::Instance && SaveManager::Instance->HasPlayedTutorial())) ShowNavBar();
}

void GameHUDManager::OnBackToMenuTap() {
    Show(_setup->gameUI, false);
    Show(_setup->pauseWindow, false);
    ResetTimer();
    MenuUpdateCustomizeNewIndicator();
    Show(_setup->levelCompleteWindow, false);
    Show(_setup->perfectLevelAnimation, false);
    Show(_setup->imperfectLevelAnimation, false);
    if (Audio()) Audio()->StopRumbleLoop();
    if (MenuPlayedFromLevelSelect() && _setup->rewardedButton.Get()) _setup->rewardedButton->SetInteractable(false);
    EventManager::TriggerEvent(events::ExitLevel, EventArgs{});
    // The level left is built again from this seed when the player comes back.
    if (const std::optional<int> seed = _setup->levelSeed ? _setup->levelSeed() : std::nullopt; seed && SaveManager::Instance) {
        SaveManager::Instance->SaveLevelSeed(*seed);
    }
    ButtonClick();
    if (PavrelAdManager::Instance) PavrelAdManager::Instance->HideBanner();
}

// --- Pause and the top bar -------------------------------------------------------------------------

void GameHUDManager::OnRestartTap() {
    Show(_setup->pauseWindow, false);
    ResetTimer();
    ShowNavBar();
    ButtonClick();
    // Input stays off (the pause stopped it) until the rebuilt level's rock lands.
    EventManager::TriggerEvent(events::RestartLevel, EventArgs{});
}

void GameHUDManager::OpenPauseWindow() {
    if (SwipeInput* input = SwipeInput::Instance) {
        input->StopSwipeCatch();
        input->DropKeptSwipe();  // a swipe made before the pause is not played after it
    }
    if (_setup->pauseAudio) _setup->pauseAudio->Refresh();
    Show(_setup->pauseWindow, true);
    PauseTimer();
    HideNavBar();
    ButtonClick();
}

void GameHUDManager::ClosePauseWindow() {
    // A level won while the window was open keeps its input off: the level-complete window is up.
    const engine::SceneObject* complete = _setup->levelCompleteWindow.Get();
    const bool won = complete && complete->ActiveSelf();
    if (SwipeInput::Instance && !won) SwipeInput::Instance->ResumeSwipeCatch();
    Show(_setup->pauseWindow, false);
    if (!_timerHeldByWindow) ResumeTimer();  // a shop still open over the level keeps it waiting
    ShowNavBar();
    ButtonClick();
}

void GameHUDManager::HideNavBar() {
    if (TopMenuAnimation* bar = _setup->rockHUDBarController.Get()) bar->HideNavBar();
}

void GameHUDManager::ShowNavBar() {
    MenuHideBars();
    if (TopMenuAnimation* bar = _setup->rockHUDBarController.Get()) bar->ShowNavBar();
}

// --- Rewarded doubling -----------------------------------------------------------------------------

void GameHUDManager::OnRewardedButtonPress() {
    ButtonClick();
    if (PavrelAdManager::Instance) {
        PavrelAdManager::Instance->ShowRewardedAd([this] { RewardSuccess(); }, [this] { RewardFailed(); });
    }
    // One offer per window, whether the ad plays or not.
    if (engine::Button* rewarded = _setup->rewardedButton.Get()) rewarded->SetInteractable(false);
}

void GameHUDManager::RewardSuccess() {
    if (engine::Button* rewarded = _setup->rewardedButton.Get()) rewarded->SetInteractable(false);
    const EventArgs none;
    EventManager::TriggerEvent(events::DoubleLevelCoins, none);
    EventManager::TriggerEvent(events::DoubleLevelXP, none);
}

void GameHUDManager::RewardFailed() { Show(_setup->rewardedFailWindow, true); }

void GameHUDManager::OnHideRewardedWindowPress() { Show(_setup->rewardedFailWindow, false); }

// --- Shop and customize over the game --------------------------------------------------------------

void GameHUDManager::UpdateCustomizeNewIndicator() { Show(_setup->customizeNewItemIndicator, ShopHasNewItems()); }

// The window opened over the level brings its own close button; a second one of the HUD's beside it
// would only be two ways to do one thing.
void GameHUDManager::OnShopButtonPress() { MenuOnShopButtonPress(); }

void GameHUDManager::OnCustomizeButtonPress() { MenuOnCustomizeButtonPress(); }

void GameHUDManager::OnCloseShopsButtonPress() {
    MenuOnShopCloseButtonPress();
    MenuOnCustomizeCloseButtonPress();
    MenuHideBars();
    Show(_setup->closeShopsButton, false);
}

// --- Calls into other managers ---------------------------------------------------------------------
// The main menu and the shop answer when they are in the scene.

bool GameHUDManager::MenuPlayedFromLevelSelect() const {
    return MainMenuHUDManager::Instance && MainMenuHUDManager::Instance->PlayedFromLevelSelect();
}
void GameHUDManager::MenuShowBars() {
    if (MainMenuHUDManager* menu = MainMenuHUDManager::Instance) menu->ShowBars();
}
void GameHUDManager::MenuHideBars() {
    if (MainMenuHUDManager* menu = MainMenuHUDManager::Instance) menu->HideBars();
}
void GameHUDManager::MenuUpdateCustomizeNewIndicator() {
    if (MainMenuHUDManager* menu = MainMenuHUDManager::Instance) menu->UpdateCustomizeNewIndicator();
}
void GameHUDManager::MenuGameToMenu() {
    if (MainMenuHUDManager* menu = MainMenuHUDManager::Instance) menu->GameToMenu();
}
void GameHUDManager::MenuOnShopButtonPress() {
    if (MainMenuHUDManager* menu = MainMenuHUDManager::Instance) menu->OnShopButtonPress();
}
void GameHUDManager::MenuOnCustomizeButtonPress() {
    if (MainMenuHUDManager* menu = MainMenuHUDManager::Instance) menu->OnCustomizeButtonPress();
}
void GameHUDManager::MenuOnShopCloseButtonPress() {
    if (MainMenuHUDManager* menu = MainMenuHUDManager::Instance) menu->OnShopCloseButtonPress();
}
void GameHUDManager::MenuOnCustomizeCloseButtonPress() {
    if (MainMenuHUDManager* menu = MainMenuHUDManager::Instance) menu->OnCustomizeCloseButtonPress();
}
bool GameHUDManager::ShopHasNewItems() const {
    const ShopManager* shop = ShopManager::Instance;
    return shop && shop->HasNewItems();
}

}  // namespace game
