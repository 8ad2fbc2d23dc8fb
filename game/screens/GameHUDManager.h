#pragma once
// The in-game interface: level number, coin balance and the three-stage level timer whose fill decides
// the stars; the pause window; the top bar that slides away and turns see-through over the rock; and at
// the end of a level the level-complete window with stars, bonus line, counted-up statistics, the
// experience bar with its level-up popup, the animated panel and the rewarded doubling. From there the
// player goes on, replays or leaves; completed levels decide when an interstitial ad is shown.
//
// Sections: lifecycle | level flow (called by the controller) | timer | level-complete window |
// going on | pause and bar | rewarded doubling | shop | experience bar and popup (GameHUDManagerXPBar.cpp) |
// enemy health warning (GameHUDManagerWarning.cpp).

#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Configured.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/UiTypes.h"
#include "game/screens/EnemyHPWarningSetup.h"

namespace engine {
class Button;
class Graphic;
class Image;
class RectTransform;
class Slider;
class Text;
}  // namespace engine

namespace game {

class DeadGoblinUIManager;
class TopMenuAnimation;
class UiParticleBurst;

class GameHUDManager : public engine::Component {
public:
    static inline GameHUDManager* Instance = nullptr;

    // Where the enemy health warning stands; the window shows while it is not Inactive.
    enum class EnemyWarningStatus { Inactive = 0, GoblinTalking = 1, GolemTalking = 2 };
    static constexpr float GoblinTextTime = 4.0f;  // seconds to type each speaker's text
    static constexpr float GolemTextTime = 2.5f;

    static constexpr float FirstTimerEnd = 0.2f;   // fill at which each stage ends
    static constexpr float SecondTimerEnd = 0.45f;
    static constexpr float ThirdTimerEnd = 0.7f;
    static constexpr float FinalRiseTime = 0.3f;   // seconds from the third stage's end to a full bar
    static constexpr float MarkerShrinkTime = 1.5f;
    static constexpr glm::vec3 MarkerScale{0.25f, 0.25f, 1.0f};
    static constexpr float BarTransparentFrom = 0.78f;  // share of the screen height under the bar
    static constexpr float XPBarSecondsPerFill = 1.4f;
    static constexpr engine::Color XPLabelGrey{0.23f, 0.25f, 0.27f, 1.0f};
    static constexpr engine::Color XPLabelWhite{1.0f, 1.0f, 1.0f, 1.0f};

    // Set by the tutorial scene's builder: there the bar stays away after its one level. The game
    // scene's bar always comes back, even before the tutorial flag is saved (a build or a progress
    // reset that reaches the game without the tutorial).
    bool _inTutorialScene = false;

    // --- Scene references (set by the scene builder; optional ones may stay empty) ---
    engine::Ref<engine::SceneObject> _levelCompleteWindow;
    engine::Ref<engine::SceneObject> _perfectLevelAnimation;
    engine::Ref<engine::SceneObject> _imperfectLevelAnimation;
    engine::Ref<engine::SceneObject> _levelCompleteStar3;
    engine::Ref<engine::SceneObject> _levelCompleteStar2;
    engine::Ref<engine::SceneObject> _levelCompleteStar1;
    engine::Ref<engine::SceneObject> _pauseWindow;
    engine::Ref<engine::SceneObject> _menuUI;
    engine::Ref<engine::SceneObject> _gameUI;
    engine::Ref<engine::Button> _rewardedButton;
    engine::Ref<engine::SceneObject> _rewardedFailWindow;
    engine::Ref<engine::SceneObject> _customizeNewItemIndicator;
    engine::Ref<engine::SceneObject> _closeShopsButton;
    engine::Ref<engine::SceneObject> _firstTimerItem;
    engine::Ref<engine::SceneObject> _secondTimerItem;
    engine::Ref<engine::SceneObject> _thirdTimerItem;
    engine::Ref<engine::Slider> _levelTimer;
    engine::Ref<engine::Slider> _levelEndXPSlider;
    engine::Ref<engine::Image> _levelBarGlow;
    engine::Ref<engine::Text> _levelText;
    engine::Ref<engine::Text> _coinCounterText;
    engine::Ref<engine::Text> _levelEndCoinsText;
    engine::Ref<engine::Text> _levelEndFlattenedEnemies;
    engine::Ref<engine::Text> _levelEndMoves;
    engine::Ref<engine::Text> _levelEndXPCounter;
    engine::Ref<engine::Text> _levelEndBonusText;
    engine::Ref<engine::Text> _levelEndXPLevel;
    engine::Ref<engine::Text> _levelEndCurrentXPAmount;
    engine::Ref<engine::Text> _levelEndNextLevelXPAmount;
    engine::Ref<engine::Text> _levelEndXPAmountSlash;
    engine::Ref<UiParticleBurst> _levelEndLVLUpEffect;
    engine::Ref<engine::SceneObject> _lvlUpPopup;
    engine::Ref<engine::RectTransform> _lvlUpPopupWindow;
    engine::Ref<engine::Text> _lvlUpPopupLevelText;
    engine::Ref<engine::Text> _lvlUpPopupNextUnlockLevelText;
    engine::Ref<engine::SceneObject> _lvlUpPopupNoUnlocks;
    engine::Ref<engine::SceneObject> _lvlUpPopupUnlocks;
    engine::Ref<engine::SceneObject> _lvlUpPopup2MoreText;
    std::vector<engine::Ref<engine::Image>> _lvlUpPopupRocks;
    engine::Ref<TopMenuAnimation> _rockHUDBarController;
    std::vector<engine::Ref<engine::Graphic>> _rockHUDBarCanvases;
    engine::Ref<DeadGoblinUIManager> _levelComplete1Controller;
    engine::Ref<DeadGoblinUIManager> _levelComplete2Controller;
    engine::Ref<engine::SceneObject> _continueButton;
    engine::Ref<engine::SceneObject> _selectorButton;

    // --- Level flow, called by the game controller ---
    void NewLevel(int levelNumber);
    // Stages of `first`, `second` and `third` seconds, then a 0.3 s rise to a full bar.
    void StartUICountdown(float firstInterval, float secondInterval, float thirdInterval);
    // See-through while the rock (a world position) is under the bar, in the top 22 % of the screen.
    void UpdateGameHUDBarTransparency(const glm::vec3& playerPosition);
    float GetTimerFill() const;
    // The fill stays where it is.
    void StopTimer();
    void LevelComplete(int levelEndStars, bool enemiesAreRemaining, bool leveledUp);
    void SetLevelWinCoinCounter(int coinAmount);
    void SetLevelFlattenedCounter(int flattenedAmount);
    void SetLevelMovesCounter(int moves);
    void SetLevelXPCounter(int XPAmount);
    // The experience bar from the amount before the level to the amount after, `delay` seconds on.
    void SetBarAnimation(float delay);
    void SetCoinCounter(int Counter);
    void GameToMenuUI();
    void SetCanLoadNextLevel(bool canLoad) { _canLoadNextLevel = canLoad; }

    // --- Tutorial and shop ---
    void NewTutorialLevel();
    void TutorialComplete();
    void UpdateCustomizeNewIndicator();

    // --- Bound to buttons ---
    void OpenPauseWindow();
    void ClosePauseWindow();
    void OnNextLevelTap(bool isReplaying);
    void OnBackToMenuTap();
    void OnRewardedButtonPress();
    void OnHideRewardedWindowPress();
    void TestRewardedSuccess() { RewardSuccess(); }
    void OnShopButtonPress();
    void OnCustomizeButtonPress();
    void OnCloseShopsButtonPress();
    void HideLevelUpPopup();

    // --- Other operations ---
    void PauseTimer();
    void ResumeTimer();
    // An idle timer: fill 0 and every marker back.
    void ResetTimer();
    void HideNavBar();
    void ShowNavBar();
    // 0 to 3 stars shown; other amounts leave them as they are.
    void SetLevelEndStars(int starAmount);
    void ActivateContinueButtons();
    void RewardSuccess();
    void RewardFailed();
    void LevelHud(int level);
    void UpdateLevelText(const std::string& info);
    void SetLevelAndXPIndicator(int xpLevel, int xpAmount);
    void PlayBarLevelUpAnimation();
    // The rocks are sprite names; each goes to a picture slot in order.
    void ShowLevelUpPopup(const std::vector<std::string>& unlocks, int nextUnlockLevel);

    // --- Enemy health warning ---
    // Given once by the builder; without a window the warning never shows.
    void ConfigureEnemyHPWarning(EnemyHPWarningSetup setup) { _enemyHPWarning.Give(*this, std::move(setup)); }
    // Opens the warning with the goblin's turn. Tiers other than 1 and 2 have no enemy to introduce
    // and show nothing. The rock takes no input until the window closes.
    void EnableEnemyHPWarning(int warningTier);
    // The golem's turn.
    void SwitchEnemyHPWarning();
    // The window's tap: hurries a text being typed, else goes on to the golem or closes.
    void OnContinueHPWarningPress();
    EnemyWarningStatus WarningStatus() const { return _warningStatus; }

    // --- State, for the autoplayer and tests ---
    int LevelsPassed() const { return _levelsPassed; }
    int LevelsBeforeAd() const { return _levelsBeforeAd; }
    bool CanLoadNextLevel() const { return _canLoadNextLevel; }
    // The level-complete window's continue buttons have scaled in and can be pressed.
    bool ContinueButtonsShown() const;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // --- Timer stages ---
    void OnFirstTimerEnd();
    void OnSecondTimerEnd();
    void OnThirdTimerEnd();
    void LoseTimerMarker(engine::SceneObject* marker);
    void RunTimerStage(float end, float seconds, void (GameHUDManager::*onEnd)());

    // --- Timed routines ---
    engine::Routine AnimateTextCount(float delay, float time, engine::Ref<engine::Text> label, int value);
    engine::Routine AnimateLevelCompleteXPText(float delay, float time, int currentValue, int finalValue);
    engine::Routine UpdateXPLevelTextColor(float runningTime);
    engine::Routine DelayedShowLvlUpPopup(float delay);

    // --- Enemy health warning turns ---
    void GoblinSpeaks();
    void GoblinTurnEnds();
    void GolemSpeaks();
    void GolemTurnEnds();
    void SetWarningTapInteractable(bool interactable);

    // --- Calls into other managers; each is skipped while its manager is not in the scene ---
    // MainMenuHUDManager
    bool MenuPlayedFromLevelSelect() const;
    void MenuShowBars();
    void MenuHideBars();
    void MenuUpdateCustomizeNewIndicator();
    void MenuGameToMenu();
    void MenuOnShopButtonPress();
    void MenuOnCustomizeButtonPress();
    void MenuOnShopCloseButtonPress();
    void MenuOnCustomizeCloseButtonPress();
    // ShopManager
    bool ShopHasNewItems() const;

    engine::TweenHandle _timerTween;
    bool _canLoadNextLevel = false;
    int _levelsBeforeAd = 4;
    int _levelsPassed = 0;
    float _firstTimerInterval = 0.0f;
    float _secondTimerInterval = 0.0f;
    float _thirdTimerInterval = 0.0f;
    float _levelStatsAnimationDelay = 0.6f;
    float _levelStatsAnimationTime = 1.0f;

    engine::Configured<EnemyHPWarningSetup> _enemyHPWarning;
    EnemyWarningStatus _warningStatus = EnemyWarningStatus::Inactive;
    engine::TweenHandle _levelWarningTextScroll;
    engine::TweenHandle _goblinBobAnimation;
    engine::TweenHandle _golemBobAnimation;
    std::string _goblinSpeech;  // the turns' texts, taken from their labels
    std::string _golemSpeech;
};

}  // namespace game
