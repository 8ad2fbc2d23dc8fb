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

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Configured.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/SingleInstance.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/UiTypes.h"
#include "game/core/LevelResult.h"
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
class PauseAudioSwitches;
class TopMenuAnimation;
class UiParticleBurst;

class GameHUDManager : public engine::SingleInstance<GameHUDManager> {
public:
    // Where the enemy health warning stands; the window shows while it is not Inactive.
    enum class EnemyWarningStatus { Inactive = 0, GoblinTalking = 1, GolemTalking = 2 };
    static constexpr float GoblinTextTime = 4.0f;  // seconds to type each speaker's text
    static constexpr float GolemTextTime = 2.5f;

    static constexpr float FirstTimerEnd = 0.2f;  // fill at which each stage ends
    static constexpr float SecondTimerEnd = 0.45f;
    static constexpr float ThirdTimerEnd = 0.7f;
    static constexpr float FinalRiseTime = 0.3f;  // seconds from the third stage's end to a full bar
    static constexpr float MarkerShrinkTime = 1.5f;
    static constexpr glm::vec3 MarkerScale{0.25f, 0.25f, 1.0f};
    static constexpr float BarTransparentFrom = 0.78f;  // share of the screen height under the bar
    static constexpr float XPBarSecondsPerFill = 1.4f;
    static constexpr float LevelEndBarDelay = 2.5f;  // seconds before the level's experience fills the bars
    static constexpr engine::Color XPLabelGrey{0.23f, 0.25f, 0.27f, 1.0f};
    static constexpr engine::Color XPLabelWhite{1.0f, 1.0f, 1.0f, 1.0f};

    // Scene configuration, given once by Configure inside the build scope; optional parts may stay empty.
    struct Setup {
        // The tutorial scene's bar stays away after its one level. The game scene's bar always comes
        // back, even before the tutorial flag is saved (a build or a progress reset that reaches the
        // game without the tutorial).
        bool inTutorialScene = false;
        std::function<std::optional<int>()> levelSeed;  // the seed of the level being played, if any
        // Whether a menu window (shop, rocks, roulette) covers the level; the timer waits meanwhile, as
        // under the pause window. None: nothing covers it.
        std::function<bool()> levelCovered;
        engine::Ref<engine::SceneObject> levelCompleteWindow;
        engine::Ref<engine::SceneObject> perfectLevelAnimation;    // panel shown when no enemy is left
        engine::Ref<engine::SceneObject> imperfectLevelAnimation;  // panel shown when enemies are left
        engine::Ref<engine::SceneObject> levelCompleteStar3;
        engine::Ref<engine::SceneObject> levelCompleteStar2;
        engine::Ref<engine::SceneObject> levelCompleteStar1;
        engine::Ref<engine::SceneObject> pauseWindow;
        engine::Ref<PauseAudioSwitches> pauseAudio;  // its Sound and Music buttons
        engine::Ref<engine::SceneObject> menuUI;     // read by nothing
        engine::Ref<engine::SceneObject> gameUI;     // the level's interface root
        engine::Ref<engine::Button> rewardedButton;  // doubles the level's coins and XP
        engine::Ref<engine::SceneObject> rewardedFailWindow;
        engine::Ref<engine::SceneObject> customizeNewItemIndicator;
        engine::Ref<engine::SceneObject> closeShopsButton;  // shown while the shop is open over the game
        engine::Ref<engine::SceneObject> firstTimerItem;    // timer markers, lost at 0.2, 0.45, 0.7
        engine::Ref<engine::SceneObject> secondTimerItem;
        engine::Ref<engine::SceneObject> thirdTimerItem;
        engine::Ref<engine::Slider> levelTimer;  // its value is the timer fill
        engine::Ref<engine::Slider> levelEndXPSlider;
        engine::Ref<engine::Image> levelBarGlow;  // read by nothing
        engine::Ref<engine::Text> levelText;
        engine::Ref<engine::Text> coinCounterText;
        engine::Ref<engine::Text> levelEndCoinsText;
        engine::Ref<engine::Text> levelEndFlattenedEnemies;
        engine::Ref<engine::Text> levelEndMoves;
        engine::Ref<engine::Text> levelEndPar;  // "Moves 11 · par 9", hidden for a level without a par
        engine::Ref<engine::Text> levelEndXPCounter;
        engine::Ref<engine::Text> levelEndBonusText;
        engine::Ref<engine::Text> levelEndXPLevel;
        engine::Ref<engine::Text> levelEndCurrentXPAmount;
        engine::Ref<engine::Text> levelEndNextLevelXPAmount;
        engine::Ref<engine::Text> levelEndXPAmountSlash;
        engine::Ref<UiParticleBurst> levelEndLVLUpEffect;
        engine::Ref<engine::SceneObject> lvlUpPopup;
        engine::Ref<engine::RectTransform> lvlUpPopupWindow;  // scales in
        engine::Ref<engine::Text> lvlUpPopupLevelText;
        engine::Ref<engine::Text> lvlUpPopupNextUnlockLevelText;
        engine::Ref<engine::SceneObject> lvlUpPopupNoUnlocks;
        engine::Ref<engine::SceneObject> lvlUpPopupUnlocks;
        engine::Ref<engine::SceneObject> lvlUpPopup2MoreText;
        std::vector<engine::Ref<engine::Image>> lvlUpPopupRocks;       // unlocked rocks' pictures, in order
        engine::Ref<TopMenuAnimation> rockHUDBarController;            // slides the bar out and in
        std::vector<engine::Ref<engine::Graphic>> rockHUDBarCanvases;  // the bar's parts, tinted see-through
        engine::Ref<DeadGoblinUIManager> levelComplete1Controller;
        engine::Ref<DeadGoblinUIManager> levelComplete2Controller;
        engine::Ref<engine::SceneObject> continueButton;
        engine::Ref<engine::SceneObject> selectorButton;  // in its place after a level from the selector
    };
    void Configure(Setup setup) { _setup.Give(*this, std::move(setup)); }
    // What it was built with, for tests and tools to look at.
    const Setup& Parts() const { return *_setup; }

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
    // Opens the level-complete window on `result`: stars and panel at once, the counters and the
    // experience bar counting up after their delays.
    void ShowLevelResult(const LevelResult& result);
    void SetLevelWinCoinCounter(int coinAmount);
    void SetLevelFlattenedCounter(int flattenedAmount);
    void SetLevelMovesCounter(int moves);
    // The card's par line; hidden when the level has no par.
    void SetLevelPar(int moves, std::optional<int> par);
    static std::string ParLine(int moves, int par);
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
    // The pause window's Restart: the same level from its start, the attempt given up.
    void OnRestartTap();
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
    void Start() override;
    void Update() override;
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
    void CentreHitMarks(int hits);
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

    engine::Configured<Setup> _setup;
    engine::TweenHandle _timerTween;
    bool _canLoadNextLevel = false;
    int _appPauseSubscription = 0;
    bool _timerHeldByWindow = false;  // a window over the level paused the timer
    // Coming back to the window during a level opens the pause window, so play resumes when the
    // player chooses, not the moment the window has focus again.
    void OnAppPause(bool paused);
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
