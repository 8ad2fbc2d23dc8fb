#pragma once
// The main menu and the switch between the menu and level play. It shows the menu bars (coins, player
// level, experience) and animates the experience across level-ups, opens and closes the four menu
// screens with their falling rocks, keeps the sound and vibration settings (saved the moment they
// change), grants free coins for a rewarded video or a rating, asks before erasing all progress, and
// puts a burst of sparks under the finger on most taps.
//
// Sections: menu and game | bars | screens | settings | rewards and rating | reset | other controls.

#include <array>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Configured.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/SingleInstance.h"
#include "engine/review/ReviewAnswer.h"

namespace engine {
class Button;
class Dropdown;
class InputField;
class RectTransform;
class Slider;
class Text;
}  // namespace engine

namespace game {

class ToggleableButton;
class UiParticleBurst;
class Wallet;

class MainMenuHUDManager : public engine::SingleInstance<MainMenuHUDManager> {
public:
    // Which screen is open.
    enum ScreenCode { NoScreen = 0, ShopScreen = 1, CustomizeScreen = 2, SettingsScreen = 3, LevelSelectorScreen = 4 };

    static constexpr float RewardedPollInterval = 3.0f;  // seconds between checks for a rewarded video
    static constexpr float TapUnblockDelay = 0.2f;
    static constexpr float BarFillSecondsPerBar = 1.4f;  // a full experience bar fills in this long

    // Free coins by the highest level passed: from `first` up to, not including, `last`.
    struct RewardRange {
        int first;
        int last;
    };
    static RewardRange RewardRangeFor(int maxLevelPast);

    // One of the menu's screens: its window and the rock that drops onto it as it opens.
    struct MenuScreen {
        engine::Ref<engine::SceneObject> window;  // shown and hidden whole
        engine::Ref<engine::RectTransform> rock;  // falls onto the open window
        float rockTop = 0.0f;                     // the rock's height on the open window
        float rockBottom = 0.0f;                  // its rest, out of sight above the screen
    };

    // Scene configuration, given once by Configure inside the build scope.
    struct Setup {
        engine::Ref<Wallet> wallet;                   // the free-coins video's coins are a gift into it
        std::function<void()> placePlayer;            // puts the rock on the level waiting behind the menu
        engine::Ref<engine::SceneObject> canvas;      // the menu's canvas; tap sparks go on it
        engine::Template tapParticles;                // the spark burst under a finger
        engine::Ref<engine::SceneObject> tapBlocker;  // covers everything for the first moments
        engine::Ref<engine::SceneObject> levelText;   // the level line over the play button
        std::array<MenuScreen, 4> screens;            // shop, customize, settings, level selector: ScreenCode - 1
        engine::Ref<engine::SceneObject> customizeButtonNewItemIndicator;  // badge on the customize button
        engine::Ref<engine::SceneObject> levelSelectButton;                // wobbles when pressed
        float uiRockFallTime = 0.35f;                                      // seconds a screen's rock takes to fall
        engine::Ref<engine::Button> rewardedAdButton;                      // free coins for a video
        engine::Ref<engine::SceneObject> rewardSuccess;                    // window: the coins won
        engine::Ref<engine::Text> rewardSuccessCoinText;                   // "+<coins>" on it
        engine::Ref<engine::SceneObject> rewardFailed;                     // window: no video to watch
        engine::Ref<engine::Button> rateUsButton;                          // open while the rating prompt may ask
        engine::Ref<engine::Slider> volumeSlider;                          // the sound switch, 0 or 1
        engine::Ref<engine::Slider> vibrationSlider;                       // the vibration switch, 0 or 1
        engine::Ref<engine::InputField> levelSetField;                     // none in this build
        engine::Ref<engine::Dropdown> levelSkinDropdown;                   // the dungeon's look
        engine::Ref<engine::SceneObject> menuBars;                         // coins, player level, experience
        engine::Ref<engine::Text> mainCoinCounterText;                     // the coin balance
        engine::Ref<engine::Text> mainLevelText;                           // the player level in its badge
        engine::Ref<UiParticleBurst> mainLevelUpAnimation;                 // sparks round the badge on a level-up
        engine::Ref<engine::Slider> mainExpSlider;                         // experience within the player level
        engine::Ref<engine::SceneObject> menuUI;                           // the menu's own root
        engine::Ref<engine::SceneObject> gameUI;                           // the level's interface root
        engine::Ref<engine::SceneObject> credits;                          // the credits window
        engine::Ref<engine::SceneObject> resetConfirmWindow;               // asks before erasing progress
        engine::Ref<ToggleableButton> soundIcon;                           // shows the sound setting beside its switch
        engine::Ref<ToggleableButton> vibrationIcon;                       // shows the vibration setting beside its switch
    };
    void Configure(Setup setup) { _setup.Give(*this, std::move(setup)); }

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
    // The level number pops to `currXPLevel` on an emptied bar.
    void SetLevelIndicator(int currXPLevel, int currXPAmount);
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

    // --- Settings ---
    void LoadSettings();
    void SaveSettings();
    void SaveVolume();
    void SaveVibration();
    void OnVolumeChange();
    void OnVibrationChange();
    float AudioVolume() const { return _audioVolume; }
    bool VibrationIsEnabled() const { return _vibrationIsEnabled; }

    // --- Rewards and rating ---
    void OnRewardedAdPressed();
    void RewardSuccess();
    void RewardFailed();
    // Interactable exactly when a rewarded video is ready.
    void ResetRewardedButton();
    void OnHideRewardPressed();
    void OnRateUsButtonPressed();
    void RatingCallback(engine::ReviewAnswer answer);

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
    // Sparks at the first finger on the screen; nothing without one.
    void EmitTapParticles();
    void FloatingButtonPressAnimation(engine::SceneObject* button);

protected:
    void Awake() override;
    void Start() override;

private:
    // The screen of `code`; null for NoScreen.
    const MenuScreen* Screen(int code) const;
    void OpenScreen(int code);
    void CloseScreen(int code);
    static bool RewardedAvailable();
    static void Click();

    engine::Routine RewardedAdPoll();
    engine::Routine DelayedEnableTapping(float delay);

    engine::Configured<Setup> _setup;
    int _screenOpen = NoScreen;
    bool _vibrationIsEnabled = true;
    float _audioVolume = 1.0f;
    bool _playedFromLevelSelect = false;
    bool _customizeHasNewItems = false;
    bool _selectorWaitsBehindLevel = false;  // hidden while a level picked in it is played
};

}  // namespace game
