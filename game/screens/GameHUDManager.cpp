/*
 * Passes the level's events on to the parts of the in-game HUD: timer, top bar, result card,
 * experience bar and enemy warning. A finished level swaps the in-level bar for the menu's bars
 * and opens the card; ShowLevelResult then fills in the figures. Going on or back to the menu
 * closes the open windows, resets the timer, raises an event for the rest of the game and stores a
 * level seed. The level number and the count of levels passed are kept here between these calls,
 * for the card's title and the spacing of ads. Calls to the menu go through a relay.
 */
#include "game/screens/GameHUDManager.h"

#include "engine/core/Random.h"
#include "engine/i18n/Translations.h"
#include "engine/render/Camera.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "game/ads/PavrelAdManager.h"
#include "game/audio/GameAudioManager.h"
#include "game/core/EventManager.h"
#include "game/menus/CoinFormat.h"
#include "game/menus/MainMenuHUDManager.h"
#include "game/menus/TopMenuAnimation.h"
#include "game/progression/SaveManager.h"
#include "game/screens/ExperienceBar.h"
#include "game/screens/TimerBar.h"
#include "game/screens/PauseWindow.h"
#include "game/screens/ShopManager.h"

namespace game {
namespace {

void Show(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (engine::SceneObject* o = object.Get()) o->SetActive(shown);
}

}  // namespace

// --- Lifecycle -------------------------------------------------------------------------------------

void GameHUDManager::Start() {
    // Puts the saved amount in the bar from the start; later changes come through SetCoinCounter.
    SetCoinCounter(_setup->save->GetCoinAmount());
}

// --- Level flow ------------------------------------------------------------------------------------

void GameHUDManager::NewLevel(int levelNumber) {
    // Kept for LevelComplete, which names the card with it.
    _levelNumber = levelNumber;
    if (engine::Text* text = _setup->levelText.Get()) {
        // A level with a name of its own shows that name; the others show their number.
        if (_setup->levelName.empty()) {
            text->SetTextFrom([levelNumber] { return engine::TrFormat("Level {}", levelNumber); });
        } else {
            text->SetText(_setup->levelName);
        }
    }
    // Brings back the buttons that HideNavBar hid when the previous level was completed.
    for (const engine::Ref<engine::SceneObject>& button : _setup->shopButtons) Show(button, true);
}

// The tutorial's bar has no timer or coins yet; its title keeps it from being an empty strip.
void GameHUDManager::NewTutorialLevel() {
    if (engine::Text* text = _setup->levelText.Get()) text->SetTextFrom([] { return engine::Tr("Tutorial"); });
}

void GameHUDManager::StartUICountdown(float firstInterval, float secondInterval, float thirdInterval) {
    if (TimerBar* timer = _setup->timer.Get()) timer->StartUICountdown(firstInterval, secondInterval, thirdInterval);
}

void GameHUDManager::ShowTimerStages(float firstInterval, float secondInterval, float thirdInterval) {
    if (TimerBar* timer = _setup->timer.Get()) timer->ShowStageEnds(firstInterval, secondInterval, thirdInterval);
}

// A HUD without a timer reports an empty one.
float GameHUDManager::GetTimerFill() const {
    const TimerBar* timer = _setup->timer.Get();
    return timer ? timer->GetTimerFill() : 0.0f;
}

void GameHUDManager::StopTimer() {
    if (TimerBar* timer = _setup->timer.Get()) timer->StopTimer();
}

// Fades the bar while the player is high enough on the screen to be behind it. It works from the
// given position alone, so it has to be called again as the player moves.
void GameHUDManager::UpdateGameHUDBarTransparency(const glm::vec3& playerPosition) {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return;
    const double height = camera->WorldToScreenPoint(playerPosition).y;
    // The projected height is in pixels and the limit is a share of the screen, so the limit is
    // scaled by the pixel height and holds at any resolution. A player exactly on the limit
    // already fades the bar.
    const bool clear = height < static_cast<double>(camera->PixelSize().y) * static_cast<double>(BarTransparentFrom);
    const engine::Color tint{1.0f, 1.0f, 1.0f, clear ? 1.0f : 0.4f};
    for (const engine::Ref<engine::Graphic>& part : _setup->rockHUDBarCanvases) {
        if (engine::Graphic* g = part.Get()) g->SetTint(tint);
    }
}

void GameHUDManager::LevelComplete(int levelEndStars, bool enemiesAreRemaining, bool /*leveledUp*/) {
    // Counts towards the next ad; OnNextLevelTap compares it and sets it back.
    _levelsPassed += 1;
    HideNavBar();
    if (LevelCompleteCard* card = _setup->card.Get()) {
        card->NameLevel(_levelNumber, _setup->levelName);
        card->Open(levelEndStars, enemiesAreRemaining, PlayedFromLevelSelect());
    }
    // The menu's bars take the place of the in-level bar just hidden; ShowNavBar swaps them back.
    _menu->menu.Relay(&MainMenuHUDManager::ShowBars);
    UpdateCustomizeNewIndicator();
}

// Opens the card through LevelComplete first, then hands the figures to it and starts the
// experience bar, which waits LevelEndBarDelay before moving.
void GameHUDManager::ShowLevelResult(const LevelResult& result) {
    LevelComplete(result.stars, result.enemiesRemaining, result.leveledUp);
    SetBarAnimation(LevelEndBarDelay);
    SetLevelWinCoinCounter(result.coins);
    SetLevelFlattenedCounter(result.flattened);
    SetLevelMovesCounter(result.moves);
    SetLevelXPCounter(result.xp);
    if (LevelCompleteCard* card = _setup->card.Get()) card->SetLevelPar(result.moves, result.par);
}

void GameHUDManager::SetLevelWinCoinCounter(int coinAmount) {
    if (LevelCompleteCard* card = _setup->card.Get()) card->SetLevelWinCoinCounter(coinAmount);
}

void GameHUDManager::SetLevelFlattenedCounter(int flattenedAmount) {
    if (LevelCompleteCard* card = _setup->card.Get()) card->SetLevelFlattenedCounter(flattenedAmount);
}

void GameHUDManager::SetLevelMovesCounter(int moves) {
    if (LevelCompleteCard* card = _setup->card.Get()) card->SetLevelMovesCounter(moves);
}

void GameHUDManager::SetLevelXPCounter(int XPAmount) {
    if (LevelCompleteCard* card = _setup->card.Get()) card->SetLevelXPCounter(XPAmount);
}

void GameHUDManager::SetBarAnimation(float delay) {
    if (ExperienceBar* bar = _setup->xpBar.Get()) bar->SetBarAnimation(delay);
}

// The amount is written in the compact form, so a large one still fits the bar.
void GameHUDManager::SetCoinCounter(int Counter) {
    if (engine::Text* text = _setup->coinCounterText.Get()) text->SetText(FormatCompactCoins(Counter));
}

// Does not go through LevelComplete, so the tutorial neither counts towards an ad nor brings up
// the menu's bars.
void GameHUDManager::TutorialComplete() {
    if (LevelCompleteCard* card = _setup->card.Get()) card->OpenForTutorial();
}

void GameHUDManager::EnableEnemyHPWarning(int warningTier) {
    if (EnemyHPWarning* warning = _setup->warning.Get()) warning->EnableEnemyHPWarning(warningTier);
}

void GameHUDManager::GameToMenuUI() { _menu->menu.Relay(&MainMenuHUDManager::GameToMenu); }

// --- Going on --------------------------------------------------------------------------------------

void GameHUDManager::OnNextLevelTap(bool isReplaying) {
    // With a limit of 5, the ad comes on the first tap after five completed levels. The count
    // starts over and a new limit is drawn even when there is no ad manager, so the gap between
    // ads varies.
    if (_levelsPassed >= _levelsBeforeAd) {
        if (PavrelAdManager* ads = _setup->ads.Get()) ads->ShowInsterstitialAd();
        _levelsPassed = 0;
        _levelsBeforeAd = engine::Random::Range(4, 8);
    }
    // The timer and both windows are cleared before the event below, so the next level does not
    // start under the old card or pause window.
    if (TimerBar* timer = _setup->timer.Get()) timer->ResetTimer();
    if (LevelCompleteCard* card = _setup->card.Get()) card->Close();
    if (PauseWindow* pause = _setup->pause.Get()) pause->Hide();
    // A fresh seed lays the next level out anew; a replay keeps the stored one.
    if (!isReplaying) _setup->save->SaveLevelSeed(0);
    // Raised after the seed is stored, so a handler that reads the save finds the one meant for
    // this level. The flag tells it whether this is a replay.
    EventManager::TriggerEvent(events::LoadNextLevel, EventArgs{}.Set(keys::ReplayLevel, isReplaying));
    _canLoadNextLevel = false;
    _setup->audio->StopRumbleLoop();
    _setup->audio->PlayLevelExplosion();
    // The bar stays hidden just in the tutorial scene, and there only until the tutorial has been
    // played.
    if (!_setup->inTutorialScene || _setup->save->HasPlayedTutorial()) ShowNavBar();
}

void GameHUDManager::OnBackToMenuTap() {
    // The in-level interface goes first, then the windows that may be open over it, so nothing of
    // the level is left above the menu.
    Show(_setup->gameUI, false);
    if (PauseWindow* pause = _setup->pause.Get()) pause->Hide();
    if (TimerBar* timer = _setup->timer.Get()) timer->ResetTimer();
    _menu->menu.Relay(&MainMenuHUDManager::UpdateCustomizeNewIndicator);
    if (LevelCompleteCard* card = _setup->card.Get()) card->Close();
    _setup->audio->StopRumbleLoop();
    EventManager::TriggerEvent(events::ExitLevel, EventArgs{});
    // The level left is built again from this seed when the player comes back.
    if (const std::optional<int> seed = _setup->levelSeed ? _setup->levelSeed() : std::nullopt; seed) {
        // With no seed source, or no seed from it, the stored one stays as it is. Going on to a
        // new level stores 0 instead, which asks for a new layout.
        _setup->save->SaveLevelSeed(*seed);
    }
    _setup->audio->PlayButtonClick();
    if (PavrelAdManager* ads = _setup->ads.Get()) ads->HideBanner();
}

// --- Top bar ---------------------------------------------------------------------------------------

void GameHUDManager::LevelHud(int level) { NewLevel(level == 0 ? 1 : level); }

// Changes the shown title alone. The stored level number stays, so the result card still names the
// level by it.
void GameHUDManager::UpdateLevelText(const std::string& info) {
    if (engine::Text* text = _setup->levelText.Get()) text->SetText(info);
}

// The shop buttons are switched separately from the bar's animation; ShowNavBar undoes both.
void GameHUDManager::HideNavBar() {
    if (TopMenuAnimation* bar = _setup->rockHUDBarController.Get()) bar->HideNavBar();
    for (const engine::Ref<engine::SceneObject>& button : _setup->shopButtons) Show(button, false);
}

void GameHUDManager::ShowNavBar() {
    // The menu's bars leave before the in-level bar comes in, so the two sets are not up together.
    _menu->menu.Relay(&MainMenuHUDManager::HideBars);
    for (const engine::Ref<engine::SceneObject>& button : _setup->shopButtons) Show(button, true);
    if (TopMenuAnimation* bar = _setup->rockHUDBarController.Get()) bar->ShowNavBar();
}

// --- Shop and customize over the game --------------------------------------------------------------

void GameHUDManager::UpdateCustomizeNewIndicator() {
    const ShopManager* shop = _menu->shop.Get();
    // Without a shop the mark is hidden rather than left as it was.
    Show(_setup->customizeNewItemIndicator, shop && shop->HasNewItems());
}

// The window opened over the level brings its own close button; a second one of the HUD's beside it
// would only be two ways to do one thing.
void GameHUDManager::OnShopButtonPress() { _menu->menu.Relay(&MainMenuHUDManager::OnShopButtonPress); }

void GameHUDManager::OnCustomizeButtonPress() { _menu->menu.Relay(&MainMenuHUDManager::OnCustomizeButtonPress); }

// Either window may be the open one, so both closes are relayed without asking which. The menu's
// bars are then hidden again, since the player returns to the level and not to the menu.
void GameHUDManager::OnCloseShopsButtonPress() {
    _menu->menu.Relay(&MainMenuHUDManager::OnShopCloseButtonPress);
    _menu->menu.Relay(&MainMenuHUDManager::OnCustomizeCloseButtonPress);
    _menu->menu.Relay(&MainMenuHUDManager::HideBars);
    Show(_setup->closeShopsButton, false);
}

// --- The menu -------------------------------------------------------------------------------------

bool GameHUDManager::PlayedFromLevelSelect() const {
    const MainMenuHUDManager* menu = _menu->menu.Get();
    // Without a menu the answer is no, and the card opens as for ordinary play.
    return menu && menu->PlayedFromLevelSelect();
}

}  // namespace game
