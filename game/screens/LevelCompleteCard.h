#pragma once
// The level-complete window: the stars the timer left, the coin bonus they bring, the picture panel
// (a flattened goblin, or one laughing when some got away), the counted-up statistics with the par
// line, and the rewarded video that doubles the level's coins and experience. Its continue row
// (next level, or the selector after a level from there; replay; menu) scales in when the experience
// bar is done.

#include <optional>
#include <string>

#include "engine/core/Collaborator.h"
#include "engine/core/Component.h"
#include "engine/core/Configured.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class DeadGoblinUIManager;
class GameAudioManager;
class PavrelAdManager;

class LevelCompleteCard : public engine::Component {
public:
    static constexpr float LevelEndBarDelay = 2.5f;  // seconds before the level's experience fills the bars
    static constexpr float StatsDelay = 0.6f;        // seconds before the statistics count up
    static constexpr float StatsCountTime = 1.0f;
    static constexpr float TutorialCardHeight = 1060.0f;  // canvas units: its picture, lines and buttons

    struct Setup {
        engine::Ref<engine::SceneObject> levelCompleteWindow;
        engine::Ref<engine::Text> title;  // the ribbon's: which level was completed
        engine::Ref<engine::SceneObject> perfectLevelAnimation;    // panel shown when no enemy is left
        engine::Ref<engine::SceneObject> imperfectLevelAnimation;  // panel shown when enemies are left
        engine::Ref<engine::SceneObject> levelCompleteStar3;
        engine::Ref<engine::SceneObject> levelCompleteStar2;
        engine::Ref<engine::SceneObject> levelCompleteStar1;
        engine::Ref<engine::Text> levelEndBonusText;
        engine::Ref<engine::Text> levelEndCoinsText;
        engine::Ref<engine::Text> levelEndFlattenedEnemies;
        engine::Ref<engine::Text> levelEndMoves;
        engine::Ref<engine::Text> levelEndPar;  // "Moves 11 · par 9", hidden for a level without a par
        engine::Ref<engine::Text> levelEndXPCounter;
        engine::Ref<engine::Button> rewardedButton;  // doubles the level's coins and XP
        engine::Ref<engine::SceneObject> rewardedFailWindow;
        engine::Ref<DeadGoblinUIManager> levelComplete1Controller;
        engine::Ref<DeadGoblinUIManager> levelComplete2Controller;
        engine::Ref<engine::SceneObject> continueButton;
        engine::Ref<engine::SceneObject> selectorButton;  // in its place after a level from the selector
        engine::Required<GameAudioManager> audio;
        engine::Optional<PavrelAdManager> ads;  // none in the tutorial: no doubling offered
    };
    void Configure(Setup setup) { _setup.Give(*this, std::move(setup)); }
    const Setup& Parts() const { return *_setup; }

    // Opens on the level's stars and panel; `fromSelector` puts the selector's button in the place of
    // the next level's.
    void Open(int levelEndStars, bool enemiesAreRemaining, bool fromSelector);
    // The ribbon names the level: "Level 12 complete!", or by `levelName` when it has one (a file's).
    void NameLevel(int levelNumber, const std::string& levelName);
    // The tutorial's window: no statistics, its continue row at once.
    void OpenForTutorial();
    // The window, both panels and the offer go away.
    void Close();
    bool IsShown() const;

    // 0 to 3 stars shown; other amounts leave them as they are.
    void SetLevelEndStars(int starAmount);
    void SetLevelWinCoinCounter(int coinAmount);
    void SetLevelFlattenedCounter(int flattenedAmount);
    void SetLevelMovesCounter(int moves);
    // The par line; hidden when the level has no par.
    void SetLevelPar(int moves, std::optional<int> par);
    static std::string ParLine(int moves, int par);
    void SetLevelXPCounter(int XPAmount);

    void ActivateContinueButtons();
    // The continue buttons have scaled in and can be pressed.
    bool ContinueButtonsShown() const;

    // --- Rewarded doubling ---
    void OnRewardedButtonPress();
    // "Double Level Coins", then "Double Level XP".
    void RewardSuccess();
    void RewardFailed();
    void OnHideRewardedWindowPress();

private:
    engine::Routine AnimateTextCount(float delay, float time, engine::Ref<engine::Text> label, int value);
    void CountUp(const engine::Ref<engine::Text>& label, int value);

    engine::Configured<Setup> _setup;
};

}  // namespace game
