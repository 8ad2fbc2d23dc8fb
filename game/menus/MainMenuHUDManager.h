#pragma once
// The main menu and the switch between the menu and level play: it opens and closes the four menu
// screens with their falling rocks, names the level waiting behind the menu and marks the customize
// button while a rock is new. Its other jobs are pieces of their own, handed in by the builder: the
// bars (MenuBars), the free coins (FreeCoinsOffer), the Sound and Vibration switches
// (SoundAndVibrationSettings) and the sparks under the finger (TapSparks). It also asks before the
// settings' Reset erases all progress. The level's controllers reach the bars through the operations below, which
// keep the names the rest of the game calls them by.
//
// Sections: menu and game | bars | screens | reset | other controls.

#include <array>
#include <functional>
#include <string>

#include "engine/core/Collaborator.h"
#include "engine/core/Component.h"
#include "engine/core/Configured.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/SingleInstance.h"

namespace engine {
class Button;
class Dropdown;
class InputField;
class RectTransform;
class Slider;
class Text;
}  // namespace engine

namespace game {

class FreeCoinsOffer;
class GameAudioManager;
class LevelGraphicsManager;
class MenuBars;
class PavrelAdManager;
class SaveManager;
class SkinManager;
class TapSparks;

class MainMenuHUDManager : public engine::SingleInstance<MainMenuHUDManager> {
public:
    // Which screen is open.
    enum ScreenCode { NoScreen = 0, ShopScreen = 1, CustomizeScreen = 2, SettingsScreen = 3, LevelSelectorScreen = 4 };

    static constexpr float TapUnblockDelay = 0.2f;

    // One of the menu's screens: its window and the rock that drops onto it as it opens.
    struct MenuScreen {
        engine::Ref<engine::SceneObject> window;  // shown and hidden whole
        engine::Ref<engine::RectTransform> rock;  // falls onto the open window
        float rockTop = 0.0f;                     // the rock's height on the open window
        float rockBottom = 0.0f;                  // its rest, out of sight above the screen
    };

    // Scene configuration, given once by Configure inside the build scope.
    struct Setup {
        std::function<void()> placePlayer;            // puts the rock on the level waiting behind the menu
        engine::Ref<engine::SceneObject> tapBlocker;  // covers everything for the first moments
        engine::Ref<engine::SceneObject> levelText;   // the level line over the play button
        std::array<MenuScreen, 4> screens;            // shop, customize, settings, level selector: ScreenCode - 1
        engine::Ref<engine::SceneObject> customizeButtonNewItemIndicator;  // badge on the customize button
        engine::Ref<engine::SceneObject> levelSelectButton;                // wobbles when pressed
        float uiRockFallTime = 0.35f;                                      // seconds a screen's rock takes to fall
        engine::Ref<engine::InputField> levelSetField;                     // none in this build
        engine::Ref<engine::Dropdown> levelSkinDropdown;                   // the dungeon's look
        engine::Ref<engine::SceneObject> menuUI;                           // the menu's own root
        engine::Ref<engine::SceneObject> gameUI;                           // the level's interface root
        engine::Ref<engine::SceneObject> credits;                          // the credits window
        engine::Ref<engine::SceneObject> resetConfirmWindow;               // asks before erasing progress
        // The pieces.
        engine::Required<MenuBars> bars;
        engine::Required<FreeCoinsOffer> freeCoins;  // its video button follows the returns to the menu
        engine::Required<TapSparks> sparks;
        engine::Required<SaveManager> save;
        engine::Required<GameAudioManager> audio;
        engine::Required<PavrelAdManager> ads;            // the banner while a level is played
        engine::Required<LevelGraphicsManager> graphics;  // the dungeon's look
        engine::Required<SkinManager> skins;
    };
    void Configure(Setup setup) { _setup.Give(*this, std::move(setup)); }
    const Setup& Parts() const { return *_setup; }

    bool PlayedFromLevelSelect() const { return _playedFromLevelSelect; }
    // Whether the menu (not a level) is on screen.
    bool MenuShown() const;
    void SetPlayedFromLevelSelect(bool played) { _playedFromLevelSelect = played; }

    // --- Menu and game ---
    // Places the rock on the level set up behind the menu and starts play; the level selector passes
    // true for a level played before.
    void OnPlayTap(bool fromLevelSelect = false);
    void MenuToGame();
    void GameToMenu();

    // --- Bars ---
    void ShowBars();
    void HideBars();
    // The experience gained by the last level, filled in after `delay` seconds, bar by bar over level-ups.
    void UpdateBars(float delay);
    void SetCoinCounter(int counter);
    void LevelHud(int level);
    void UpdateLevelText(const std::string& info);
    // The shop tells whether an unlocked rock is still new; the badge shows it.
    void SetCustomizeHasNewItems(bool hasNewItems);
    void UpdateCustomizeNewIndicator();

    // --- Screens; each open button closes its own screen when pressed again ---
    void OnShopButtonPress();
    void OnShopCloseButtonPress();
    void OnCustomizeButtonPress();
    void OnCustomizeCloseButtonPress();
    void OnSettingsButtonPress();
    void OnSettingsCloseButtonPress();
    void OnLevelSelectorPress();
    void OnLevelSelectorCloseButtonPress();
    void OnHomeButtonPress();
    void OnCreditsPressed();
    void OnCreditsClosed();
    // Every screen hidden at once, every rock back at rest.
    void ResetRocks();
    int ScreenOpen() const { return _screenOpen; }

    // --- Reset progress: the button asks, the dialog's "Reset" erases every saved key and quits ---
    void OnResetButtonPress();
    void OnResetConfirmTap();
    void OnResetCancelTap();

    // --- Other controls ---
    void OnAdSettingsPressed();
    void OnAdTestPressed();
    void OnLevelSkinNumberSet();
    void SkinSelect(int selectedSkin);
    void EnableTapping(float delay);

protected:
    void Start() override;

private:
    // The screen of `code`; null for NoScreen.
    const MenuScreen* Screen(int code) const;
    void OpenScreen(int code);
    void CloseScreen(int code);
    void Click();
    void EmitTapParticles();

    engine::Routine DelayedEnableTapping(float delay);

    engine::Configured<Setup> _setup;
    int _screenOpen = NoScreen;
    bool _playedFromLevelSelect = false;
    bool _customizeHasNewItems = false;
    bool _selectorWaitsBehindLevel = false;  // hidden while a level picked in it is played
};

}  // namespace game
