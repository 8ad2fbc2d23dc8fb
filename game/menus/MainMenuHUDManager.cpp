/*
 * Moves the player between the main menu, the screens that open over it and the level being
 * played. Screens go through OpenScreen and CloseScreen, which keep _screenOpen up to date and
 * drop or lift a screen's rock. OnPlayTap and GameToMenu are the two ends of a trip into a level:
 * the first records where the player came from, the second reads it to choose what to show again.
 * Bars, coins, sparks and sounds are handed on to collaborators, and those that are missing are
 * skipped.
 */
#include "game/menus/MainMenuHUDManager.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/OsServices.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ads/PavrelAdManager.h"
#include "game/audio/GameAudioManager.h"
#include "game/core/EventManager.h"
#include "game/menus/ButtonWobble.h"
#include "game/menus/FreeCoinsOffer.h"
#include "game/menus/MenuBars.h"
#include "game/menus/TapSparks.h"
#include "game/presentation/LevelGraphicsManager.h"
#include "game/progression/SaveManager.h"
#include "game/progression/SkinManager.h"

namespace game {
namespace {

// A reference that is not set is passed over, so callers need no test of their own.
void SetShown(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

// --- Lifecycle -------------------------------------------------------------------------------------

void MainMenuHUDManager::Start() {
    ShowBars();
    EnableTapping(TapUnblockDelay);
    SaveManager* save = _setup->save.Get();
    // Without a save the menu starts at 0 coins and level 1.
    SetCoinCounter(save ? save->GetCoinAmount() : 0);
    LevelHud((save ? save->GetMaxLevelPast() : 0) + 1);
    UpdateCustomizeNewIndicator();
}

void MainMenuHUDManager::Click() {
    if (GameAudioManager* audio = _setup->audio.Get()) audio->PlayButtonClick();
}

// False during a level, since MenuToGame hides the menu; OpenScreen and CloseScreen use it to tell
// whether the shop or customize screen lies over a level.
bool MainMenuHUDManager::MenuShown() const { return _setup->menuUI && _setup->menuUI->ActiveSelf(); }

// --- Menu and game ---------------------------------------------------------------------------------

void MainMenuHUDManager::OnPlayTap(bool fromLevelSelect) {
    // Kept until GameToMenu, which picks the screen to return to by it.
    _playedFromLevelSelect = fromLevelSelect;
    if (_setup->placePlayer) _setup->placePlayer();
    MenuToGame();
    if (PavrelAdManager* ads = _setup->ads.Get()) ads->ShowBanner();
    EventManager::TriggerEvent(events::ResetLevelCoins, EventArgs{});
}

void MainMenuHUDManager::MenuToGame() {
    // The level selector stays open for the player's way back, but out of the level's way: on this
    // canvas it would lie over the level and take its taps.
    if (engine::SceneObject* selector = Screen(LevelSelectorScreen)->window.Get(); selector && selector->ActiveSelf()) {
        // Once hidden, the selector looks the same as one that was never open, so this flag is
        // what lets GameToMenu bring it back.
        _selectorWaitsBehindLevel = true;
        selector->SetActive(false);
    }
    SetShown(_setup->menuUI, false);
    HideBars();
    SetShown(_setup->gameUI, true);
}

void MainMenuHUDManager::GameToMenu() {
    SetShown(_setup->menuUI, true);
    // The plate names the level waiting behind the menu, which has moved on since the menu first showed.
    if (SaveManager* save = _setup->save.Get()) LevelHud(save->GetMaxLevelPast() + 1);
    if (FreeCoinsOffer* offer = _setup->freeCoins.Get()) offer->ResetRewardedButton();
    if (_playedFromLevelSelect) {
        // The level selector stayed open behind the level, so the player comes back to it.
        if (_selectorWaitsBehindLevel) SetShown(Screen(LevelSelectorScreen)->window, true);
        // An open selector goes without the bars, as in OpenScreen.
        HideBars();
    } else {
        ShowBars();
        SetShown(Screen(LevelSelectorScreen)->window, false);
    }
    SetShown(_setup->gameUI, false);
    // Cleared on both paths, so a selector open for one trip does not reappear after a later one.
    _selectorWaitsBehindLevel = false;
}

// --- Bars ------------------------------------------------------------------------------------------

void MainMenuHUDManager::ShowBars() {
    if (MenuBars* bars = _setup->bars.Get()) bars->ShowBars();
}

void MainMenuHUDManager::HideBars() {
    if (MenuBars* bars = _setup->bars.Get()) bars->HideBars();
}

void MainMenuHUDManager::UpdateBars(float delay) {
    if (MenuBars* bars = _setup->bars.Get()) bars->UpdateBars(delay);
}

void MainMenuHUDManager::SetCoinCounter(int counter) {
    if (MenuBars* bars = _setup->bars.Get()) bars->SetCoinCounter(counter);
}

// Level 7 reads "-7"; level 0 is shown as "-1", the same as level 1.
void MainMenuHUDManager::LevelHud(int level) { UpdateLevelText("-" + std::to_string(level == 0 ? 1 : level)); }

void MainMenuHUDManager::UpdateLevelText(const std::string& info) {
    if (!_setup->levelText) return;
    if (auto* label = _setup->levelText->GetComponent<engine::Text>()) label->SetText(info);
}

void MainMenuHUDManager::SetCustomizeHasNewItems(bool hasNewItems) {
    // Stored as well as shown, because Start applies it again: a value set before Start is not
    // lost.
    _customizeHasNewItems = hasNewItems;
    UpdateCustomizeNewIndicator();
}

void MainMenuHUDManager::UpdateCustomizeNewIndicator() {
    SetShown(_setup->customizeButtonNewItemIndicator, _customizeHasNewItems);
}

// --- Screens ---------------------------------------------------------------------------------------

const MainMenuHUDManager::MenuScreen* MainMenuHUDManager::Screen(int code) const {
    // Codes outside the range from ShopScreen to LevelSelectorScreen give null. CloseScreen copes
    // with that, but OpenScreen and the callers with a fixed code dereference the result at once,
    // so they must pass a real screen.
    if (code < ShopScreen || code > LevelSelectorScreen) return nullptr;
    // Codes count from 1 and slots from 0.
    return &_setup->screens[static_cast<size_t>(code - 1)];
}

void MainMenuHUDManager::OpenScreen(int code) {
    // The button that opened a screen also closes it.
    if (_screenOpen == code) {
        CloseScreen(code);
        return;
    }
    // These two screens can also be opened during a level, where they give no menu sparks and
    // leave the bars hidden.
    const bool overMenuOnly = code == ShopScreen || code == CustomizeScreen;
    if (!overMenuOnly || MenuShown()) EmitTapParticles();
    // Hides every screen and lifts every rock, so a screen opened over another replaces it. It has
    // to run before the new window is shown, or it would hide that one too.
    ResetRocks();
    _screenOpen = code;
    const MenuScreen& screen = *Screen(code);
    SetShown(screen.window, true);
    // Over a level the HUD's bar already shows the coins and the level: the menu's would sit on it.
    if (overMenuOnly && MenuShown()) {
        ShowBars();
    } else {
        HideBars();
    }
    Click();
    if (!screen.rock) return;
    engine::RectTransform& rock = *screen.rock;
    engine::Tweens::AnchorPosY(rock, screen.rockTop, _setup->uiRockFallTime).SetEase(engine::Ease::InExpo).OnComplete([this, &rock] {
        engine::Transform& t = rock.GetTransform();
        // The jump's target is the rock's own position, so it bounces on the spot as it lands.
        engine::Tweens::LocalJump(t, t.LocalPosition(), 15.0f, 1, 0.15f);
        if (GameAudioManager* audio = _setup->audio.Get()) audio->PlayRockCrash();
    });
}

void MainMenuHUDManager::CloseScreen(int code) {
    const bool overMenuOnly = code == ShopScreen || code == CustomizeScreen;
    if ((overMenuOnly && MenuShown()) || code == SettingsScreen) EmitTapParticles();
    Click();
    // Cleared before the rock is lifted, so a press that follows opens a screen rather than
    // closing this one again.
    _screenOpen = NoScreen;
    const MenuScreen* screen = Screen(code);
    // Holds the window by reference handle and tests it when run, which may be later, from the
    // tween. It runs at once if there is no rock or no tween was made.
    auto finish = [this, code, window = screen ? screen->window : engine::Ref<engine::SceneObject>()] {
        if (window) window->SetActive(false);
        if (code == SettingsScreen) SetShown(_setup->credits, false);  // the bar's buttons reach past them
        // Only these two screens hide the bars whatever lies beneath; the shop and customize
        // screens leave them as OpenScreen set them.
        if (code == SettingsScreen || code == LevelSelectorScreen) ShowBars();
    };
    if (!screen || !screen->rock) {
        finish();
        return;
    }
    // Without a tween manager no tween runs, and the screen must still close.
    const engine::TweenHandle back = engine::Tweens::AnchorPosY(*screen->rock, screen->rockBottom, 0.0f).OnComplete(finish);
    if (!back) finish();
}

void MainMenuHUDManager::ResetRocks() {
    for (const MenuScreen& screen : _setup->screens) {
        if (engine::RectTransform* rock = screen.rock.Get()) {
            // A fall still on its way would land the rock of a screen that is gone.
            engine::Tweens::KillTarget(rock);
            // The fall is bound to the RectTransform and the bounce to its Transform, so both have
            // to be stopped before the position is set.
            engine::Tweens::KillTarget(&rock->GetTransform());
            glm::vec2 position = rock->AnchoredPosition();
            // Only the height is reset; each rock keeps its place across the screen.
            position.y = screen.rockBottom;
            rock->SetAnchoredPosition(position);
        }
        SetShown(screen.window, false);
    }
    SetShown(_setup->credits, false);
}

void MainMenuHUDManager::OnShopButtonPress() { OpenScreen(ShopScreen); }
void MainMenuHUDManager::OnShopCloseButtonPress() { CloseScreen(ShopScreen); }
void MainMenuHUDManager::OnCustomizeButtonPress() { OpenScreen(CustomizeScreen); }
void MainMenuHUDManager::OnCustomizeCloseButtonPress() { CloseScreen(CustomizeScreen); }
void MainMenuHUDManager::OnSettingsButtonPress() { OpenScreen(SettingsScreen); }
void MainMenuHUDManager::OnSettingsCloseButtonPress() { CloseScreen(SettingsScreen); }

void MainMenuHUDManager::OnLevelSelectorPress() {
    FloatingButtonPressAnimation(_setup->levelSelectButton.Get());
    OpenScreen(LevelSelectorScreen);
}

void MainMenuHUDManager::OnLevelSelectorCloseButtonPress() { CloseScreen(LevelSelectorScreen); }

void MainMenuHUDManager::OnHomeButtonPress() {
    ShowBars();
    // CloseScreen plays its own click, so returning here keeps it from sounding twice. With no
    // screen open, the press is just answered with sparks and a click.
    if (_screenOpen != NoScreen) {
        CloseScreen(_screenOpen);
        return;
    }
    EmitTapParticles();
    Click();
}

void MainMenuHUDManager::OnCreditsPressed() {
    Click();
    EmitTapParticles();
    // Only the window goes: _screenOpen stays at SettingsScreen, so closing the credits can bring
    // the settings back, and Home or the settings button closes both.
    SetShown(Screen(SettingsScreen)->window, false);
    SetShown(_setup->credits, true);
}

void MainMenuHUDManager::OnCreditsClosed() {
    Click();
    SetShown(_setup->credits, false);
    // The credits stand in for the settings they were opened from; closing them goes back there.
    if (_screenOpen == SettingsScreen) SetShown(Screen(SettingsScreen)->window, true);
}

// --- Reset progress --------------------------------------------------------------------------------

void MainMenuHUDManager::OnResetButtonPress() {
    Click();
    // Nothing is erased yet; that waits for OnResetConfirmTap.
    SetShown(_setup->resetConfirmWindow, true);
}

void MainMenuHUDManager::OnResetCancelTap() {
    Click();
    SetShown(_setup->resetConfirmWindow, false);
}

void MainMenuHUDManager::OnResetConfirmTap() {
    Click();
    const std::string platform = engine::OsServices::PlatformName();
    // The vibration is asked for on phones alone.
    if (platform == "Android" || platform == "iOS") engine::Haptics::Impact(engine::HapticStyle::Medium);
    engine::Log::Info("Erasing every saved key and quitting");
    // The profile is erased before the game is told to quit, and there is no way back from here.
    if (SaveManager* save = _setup->save.Get()) save->DeletePlayerProfile();
    engine::OsServices::Quit();
}

// --- Other controls --------------------------------------------------------------------------------

void MainMenuHUDManager::OnAdSettingsPressed() {
    Click();
    EmitTapParticles();
}

void MainMenuHUDManager::OnAdTestPressed() {
    if (engine::Engine* e = engine::Engine::Current()) e->Scenes().LoadScene("AdCheck");
}

void MainMenuHUDManager::OnLevelSkinNumberSet() {
    // The dropdown's index is passed on as the material set's number, so its options must be in
    // the order SetLevelMaterials expects.
    if (LevelGraphicsManager* graphics = _setup->graphics.Get(); graphics && _setup->levelSkinDropdown)
        graphics->SetLevelMaterials(_setup->levelSkinDropdown->Value());
}

void MainMenuHUDManager::SkinSelect(int selectedSkin) {
    if (SkinManager* skins = _setup->skins.Get()) skins->ChangePlayerSkin(selectedSkin);
}

void MainMenuHUDManager::EnableTapping(float delay) { StartRoutine(DelayedEnableTapping(delay)); }

engine::Routine MainMenuHUDManager::DelayedEnableTapping(float delay) {
    co_await engine::WaitForSeconds(delay);
    // The blocker is only taken down here, so the delay matters when it is already showing as the
    // wait begins.
    SetShown(_setup->tapBlocker, false);
}

void MainMenuHUDManager::EmitTapParticles() {
    if (TapSparks* sparks = _setup->sparks.Get()) sparks->EmitTapParticles();
}

}  // namespace game
