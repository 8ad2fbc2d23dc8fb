#pragma once
// The in-game interface's top bar and the way from one level to the next. The bar shows the level
// number and the coin balance, slides away under the windows and turns see-through over the rock; the
// shop buttons beside it open the menu's windows over the level. From the level-complete window the
// player goes on, replays or leaves; completed levels decide when an interstitial ad is shown.
//
// The other things the player sees during a level are pieces of their own, handed in by the builder:
// the timer (TimerBar), the level-complete window (LevelCompleteCard), its experience bar and the
// level-up popup (ExperienceBar), the pause window (PauseWindow) and the enemy health warning
// (EnemyHPWarning). The level's controllers reach them through the operations below, which keep the
// names the rest of the game calls them by.
//
// Sections: lifecycle | level flow (called by the controllers) | going on | top bar | shop.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Collaborator.h"
#include "engine/core/Component.h"
#include "engine/core/Configured.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/SingleInstance.h"
#include "game/core/LevelResult.h"
#include "game/screens/EnemyHPWarning.h"
#include "game/screens/LevelCompleteCard.h"

namespace engine {
class Graphic;
class Text;
}  // namespace engine

namespace game {

class ExperienceBar;
class GameAudioManager;
class MainMenuHUDManager;
class PavrelAdManager;
class PauseWindow;
class SaveManager;
class ShopManager;
class TimerBar;
class TopMenuAnimation;

class GameHUDManager : public engine::SingleInstance<GameHUDManager> {
public:
    using EnemyWarningStatus = EnemyHPWarning::EnemyWarningStatus;
    static constexpr float LevelEndBarDelay = LevelCompleteCard::LevelEndBarDelay;
    static constexpr float BarTransparentFrom = 0.78f;  // share of the screen height under the bar

    // Scene configuration, given once by Configure inside the build scope; optional parts may stay empty.
    struct Setup {
        // The tutorial scene's bar stays away after its one level. The game scene's bar always comes
        // back, even before the tutorial flag is saved (a build or a progress reset that reaches the
        // game without the tutorial).
        bool inTutorialScene = false;
        std::function<std::optional<int>()> levelSeed;  // the seed of the level being played, if any
        engine::Ref<engine::SceneObject> gameUI;        // the level's interface root
        engine::Ref<engine::Text> levelText;
        engine::Ref<engine::Text> coinCounterText;
        engine::Ref<engine::SceneObject> customizeNewItemIndicator;
        engine::Ref<engine::SceneObject> closeShopsButton;             // shown while the shop is open over the game
        // The shop and rocks buttons beside the bar: away with the bar, so no window has them peeking out.
        std::vector<engine::Ref<engine::SceneObject>> shopButtons;
        // A level played from a file is named by the file in the bar and on the card, not by a number
        // that is the player's own level and not this one's. Empty: the level number.
        std::string levelName;
        engine::Ref<TopMenuAnimation> rockHUDBarController;            // slides the bar out and in
        std::vector<engine::Ref<engine::Graphic>> rockHUDBarCanvases;  // the bar's parts, tinted see-through
        // The pieces.
        engine::Required<TimerBar> timer;
        engine::Required<LevelCompleteCard> card;
        engine::Required<ExperienceBar> xpBar;
        engine::Required<PauseWindow> pause;
        engine::Required<EnemyHPWarning> warning;
        engine::Required<GameAudioManager> audio;
        engine::Required<SaveManager> save;     // the level's seed, kept for a replay or the way back
        engine::Optional<PavrelAdManager> ads;  // the interstitial between levels; none in the tutorial
    };
    void Configure(Setup setup) { _setup.Give(*this, std::move(setup)); }

    // The menu and the shop, built after the level's interface; the tutorial has neither, and then
    // the calls into them are skipped.
    struct MenuLinks {
        engine::Optional<MainMenuHUDManager> menu;
        engine::Optional<ShopManager> shop;
    };
    void ConnectMenu(MenuLinks links) { _menu.Give(*this, std::move(links)); }
    // What it was built with, for tests and tools to look at.
    const Setup& Parts() const { return *_setup; }

    // --- Level flow, called by the game and tutorial controllers ---
    void NewLevel(int levelNumber);
    void NewTutorialLevel();
    void StartUICountdown(float firstInterval, float secondInterval, float thirdInterval);
    // Writes on the timer bar when each stage of these lengths ends, before the clock runs.
    void ShowTimerStages(float firstInterval, float secondInterval, float thirdInterval);
    float GetTimerFill() const;
    void StopTimer();
    // See-through while the rock (a world position) is under the bar, in the top 22 % of the screen.
    void UpdateGameHUDBarTransparency(const glm::vec3& playerPosition);
    void LevelComplete(int levelEndStars, bool enemiesAreRemaining, bool leveledUp);
    // Opens the level-complete window on `result`: stars and panel at once, the counters and the
    // experience bar counting up after their delays.
    void ShowLevelResult(const LevelResult& result);
    void SetLevelWinCoinCounter(int coinAmount);
    void SetLevelFlattenedCounter(int flattenedAmount);
    void SetLevelMovesCounter(int moves);
    void SetLevelXPCounter(int XPAmount);
    // The experience bar from the amount before the level to the amount after, `delay` seconds on.
    void SetBarAnimation(float delay);
    void SetCoinCounter(int Counter);
    void TutorialComplete();
    void EnableEnemyHPWarning(int warningTier);
    void GameToMenuUI();
    void SetCanLoadNextLevel(bool canLoad) { _canLoadNextLevel = canLoad; }

    // --- Going on, from the level-complete window's and the pause window's buttons ---
    void OnNextLevelTap(bool isReplaying);
    void OnBackToMenuTap();

    // --- Top bar ---
    void LevelHud(int level);
    void UpdateLevelText(const std::string& info);
    void HideNavBar();
    void ShowNavBar();

    // --- Shop and customize over the game ---
    void UpdateCustomizeNewIndicator();
    void OnShopButtonPress();
    void OnCustomizeButtonPress();
    void OnCloseShopsButtonPress();

    // --- State, for the autoplayer and tests ---
    int LevelsPassed() const { return _levelsPassed; }
    int LevelsBeforeAd() const { return _levelsBeforeAd; }
    bool CanLoadNextLevel() const { return _canLoadNextLevel; }

protected:
    void Start() override;

private:
    bool PlayedFromLevelSelect() const;

    engine::Configured<Setup> _setup;
    engine::Configured<MenuLinks> _menu;
    bool _canLoadNextLevel = false;
    int _levelsBeforeAd = 4;
    int _levelsPassed = 0;
    int _levelNumber = 1;
};

}  // namespace game
