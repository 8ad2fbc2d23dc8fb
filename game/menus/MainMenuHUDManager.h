#pragma once
// The main menu and the switch between the menu and level play. It shows the menu bars (coins, player
// level, experience) and animates the experience across level-ups, opens and closes the four menu
// screens with their falling rocks, keeps the sound and vibration settings (saved the moment they
// change), grants free coins for a rewarded video or a rating, asks before erasing all progress, and
// puts a burst of sparks under the finger on most taps.
//
// Sections: menu and game | bars | screens | settings | rewards and rating | reset | other controls.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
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

class MainMenuBuilder;
class ToggleableButton;
class UiParticleBurst;

class MainMenuHUDManager : public engine::Component {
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

    // The first one made; a later one neither replaces it nor is destroyed.
    static inline MainMenuHUDManager* Instance = nullptr;

    bool PlayedFromLevelSelect() const { return _playedFromLevelSelect; }
    // The main menu is up (the level behind it is only scenery).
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
    void OnDestroy() override;

private:
    friend class MainMenuBuilder;

    struct ScreenParts {
        engine::SceneObject* window;
        engine::RectTransform* rock;
        float top;
        float bottom;
    };
    ScreenParts Parts(int code) const;
    void OpenScreen(int code);
    void CloseScreen(int code);
    static bool RewardedAvailable();
    static void Click();

    engine::Routine RewardedAdPoll();
    engine::Routine DelayedEnableTapping(float delay);

    engine::Ref<engine::SceneObject> _canvas;
    engine::Template _tapParticles;
    engine::Ref<engine::SceneObject> _tapBlocker;
    engine::Ref<engine::SceneObject> _levelText;
    engine::Ref<engine::SceneObject> _shopWindow;
    engine::Ref<engine::RectTransform> _shopRock;
    float _shopRockTop = 0.0f;
    float _shopRockBottom = 0.0f;
    engine::Ref<engine::SceneObject> _customizeWindow;
    engine::Ref<engine::SceneObject> _customizeButtonNewItemIndicator;
    engine::Ref<engine::RectTransform> _customizeRock;
    float _customizeRockTop = 0.0f;
    float _customizeRockBottom = 0.0f;
    engine::Ref<engine::SceneObject> _settingsWindow;
    engine::Ref<engine::RectTransform> _settingsRock;
    float _settingsRockTop = 0.0f;
    float _settingsRockBottom = 0.0f;
    engine::Ref<engine::SceneObject> _levelSelectButton;
    engine::Ref<engine::SceneObject> _levelSelector;
    engine::Ref<engine::RectTransform> _levelSelectorRock;
    float _levelSelectorTop = 0.0f;
    float _levelSelectorBottom = 0.0f;
    float _uiRockFallTime = 0.35f;
    engine::Ref<engine::Button> _rewardedAdButton;
    engine::Ref<engine::SceneObject> _rewardSuccess;
    engine::Ref<engine::Text> _rewardSuccessCoinText;
    engine::Ref<engine::SceneObject> _rewardFailed;
    engine::Ref<engine::Button> _rateUsButton;
    engine::Ref<engine::Slider> _volumeSlider;
    engine::Ref<engine::Slider> _vibrationSlider;
    engine::Ref<engine::InputField> _levelSetField;
    engine::Ref<engine::Dropdown> _levelSkinDropdown;
    engine::Ref<engine::SceneObject> _menuBars;
    engine::Ref<engine::Text> _mainCoinCounterText;
    engine::Ref<engine::Text> _mainLevelText;
    engine::Ref<UiParticleBurst> _mainLevelUpAnimation;
    engine::Ref<engine::Slider> _mainExpSlider;
    engine::Ref<engine::SceneObject> _menuUI;
    engine::Ref<engine::SceneObject> _gameUI;
    engine::Ref<engine::SceneObject> _credits;
    engine::Ref<engine::SceneObject> _resetConfirmWindow;
    // The icons beside the two switches, shown to match the loaded settings.
    engine::Ref<ToggleableButton> _soundIcon;
    engine::Ref<ToggleableButton> _vibrationIcon;
    int _screenOpen = NoScreen;
    bool _vibrationIsEnabled = true;
    float _audioVolume = 1.0f;
    bool _playedFromLevelSelect = false;
};

}  // namespace game
