#pragma once
// The controller of the main game scene: it sets levels up, passes swipes to the grid rules (keeping
// one that arrives while the rock rolls), times the level from its first move, turns the rock's hits
// into enemy reactions, keeps the level's counters, rewards a won level with stars, coin bonuses (paid
// into the wallet as the level's coins) and experience, saves progress, and moves on to the next level or back to the menu.
// Everything here is driven by the scene's event bus.
//
// Sections: lifecycle | event handlers | operations | timed routines | calls into other managers.

#include <cstdint>

#include <glm/vec3.hpp>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Configured.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/SingleInstance.h"
#include "game/core/Constants.h"
#include "game/core/EventArgs.h"
#include "game/core/GridPosition.h"
#include "game/core/LevelTimer.h"

namespace game {

class CameraManager;
class EnemyManager;
class ExpManager;
class GameAudioManager;
class GameHUDManager;
class LevelGraphicsManager;
class LevelLoader;
class LevelManager;
class MainMenuHUDManager;
class PavrelAdManager;
class SaveManager;
class ShopManager;
class SwipeInput;
class Wallet;

class GameManager : public engine::SingleInstance<GameManager> {
public:
    struct Setup {
        engine::Required<Wallet> wallet;                  // the level's coins and its bonuses are paid into it
        engine::Required<SaveManager> save;               // the level reached, the vibration setting
        engine::Required<LevelLoader> loader;             // which levels have files
        engine::Required<LevelManager> levels;            // the grid rules: set-up, moves, the win check
        engine::Required<LevelGraphicsManager> graphics;  // whether the rock rolls; the level's end
        engine::Required<EnemyManager> roster;            // the enemies a move reaches
        engine::Required<SwipeInput> input;               // stopped, kept and resumed around a level's ends
        engine::Required<CameraManager> cameras;
        engine::Required<GameAudioManager> audio;
        engine::Required<GameHUDManager> hud;             // the timer, the level-complete card, the bars
        engine::Required<MainMenuHUDManager> menu;        // whether the level came from the level list
        engine::Required<ExpManager> experience;
        engine::Required<ShopManager> shop;               // rocks unlocked by a level-up
        engine::Required<PavrelAdManager> ads;            // the banner
    };
    void Configure(Setup setup) { _setup.Give(*this, std::move(setup)); }

    // --- Event handlers, subscribed in this order by InitListeners ---
    void OnLevelComplete(const EventArgs& args);
    void NextLevel(const EventArgs& args);
    void ExitLevel(const EventArgs& args);
    void RestartLevel(const EventArgs& args);
    void OnSwipeReceived(const EventArgs& args);
    void ResetLevelCounters(const EventArgs& args);
    void DoubleLevelCoins(const EventArgs& args);
    void DoubleLevelXP(const EventArgs& args);
    void SpawnEnemy(const EventArgs& args);
    void EliminateEnemy(const EventArgs& args);
    void DamageEnemy(const EventArgs& args);
    void SplatEnemy(const EventArgs& args);
    void OnPlayerMove(const EventArgs& args);
    void OnPlayerMoveEnd(const EventArgs& args);
    void OnLevelEndAdViewed(const EventArgs& args);
    void LevelSelected(const EventArgs& args);

    // --- Operations ---
    void InitListeners();
    void LevelSetup(int levelNumber);
    // Pays ceiling((factor - 1) x the level's coins) as more of the level's coins; factors below 1 are refused.
    void MultiplyCoinAmount(float factor);
    static int GetLevelStarsFromTimer(float timerFill);
    int GetCoin() const;
    void UpdateLevelThings();
    bool CheckLevelColorChange();

    // --- State, for the HUD, tests and the autoplayer ---
    bool IsTiming() const { return _isTiming; }
    bool CompletedLevel() const { return _completedLevel; }
    int LoadedLevel() const { return _loadedLevel; }
    int CurrentCoinAmount() const;
    int LevelGoblins() const { return _levelGoblins; }
    int LevelGoblinsFlattened() const { return _levelGoblinsFlattened; }
    int LevelPlayerMoves() const { return _levelPlayerMoves; }
    int LevelCoinAmount() const;
    int LastLevelStars() const { return _lastLevelStars; }
    int LastLevelXP() const { return _lastLevelXP; }
    const std::vector<EnemyType>& CurrentEliminatedEnemies() const { return _currentEliminatedEnemies; }
    Direction PendingSwipe() const { return _pendingSwipe; }
    const LevelTimer& Timer() const { return _timer; }

protected:
    void Start() override;

private:
    // --- Timed routines ---
    // `move` numbers the counted moves of the scene, so the roll's end knows which enemies it reached.
    engine::Routine DelayedOnPlayerMove(Direction direction, uint64_t move);
    // The level ends in pieces and, LevelEndTime later, the next one (or the same, replayed) is built.
    void ExplodeAndSwitch(bool replay);
    // Leaving a level unfinished, to the menu or to start it over.
    void GiveUpAttempt();
    engine::Routine DelayedLevelSwitch(float delay, bool isReplayingLevel);
    engine::Routine DelayedLevelExit(float delay);
    engine::Routine DelayedEliminateEnemy(float delay, uint64_t elimination);
    // Pays every enemy flattened by move `move` or earlier and not yet paid for.
    void SettleEliminationsOfMovesUpTo(uint64_t move);
    void PayElimination(uint64_t elimination);
    engine::Routine DelayedDamageEnemy(float delay, engine::Ref<engine::SceneObject> enemy, Direction direction);
    engine::Routine DelayedSplatEnemy(float delay, engine::Ref<engine::SceneObject> enemy, Direction direction);

    // --- The level timer, kept here and shown by the HUD when there is one ---
    // The three timer stages' lengths for the level set up, from its walkable cells.
    struct TimerStages {
        float first = 0.0f;
        float second = 0.0f;
        float third = 0.0f;
    };
    TimerStages LevelTimerStages() const;
    void TimerReset(int levelNumber);
    void TimerStart(float first, float second, float third);
    float TimerFill() const;
    void TimerStop();
    // The HUD's way back to the menu.
    void BackToMenu();
    // The enemy's kind from the roster, else (no enemy there any more) from the grid rules.
    EnemyType EnemiesGetEnemyType(engine::SceneObject* enemy, GridPosition pos) const;
    // Haptics, gated by the saved vibration setting.
    enum class HapticStyle { Failure, Rigid, Light };
    void Vibrate(HapticStyle style);

    engine::Configured<Setup> _setup;
    bool _isTiming = false;
    bool _completedLevel = false;
    bool _leavingLevel = false;  // "Exit Level" came; the next set-up clears it
    int _loadedLevel = 0;
    int _levelGoblins = 0;
    int _levelGoblinsFlattened = 0;
    int _levelPlayerMoves = 0;
    std::vector<EnemyType> _currentEliminatedEnemies;
    // Flattened enemies whose coins are still to come, with the move whose roll reaches them.
    struct PendingElimination {
        uint64_t id = 0;
        engine::Ref<engine::SceneObject> enemy;
        Direction direction = Direction::NULL_;
        uint64_t move = 0;
    };
    std::vector<PendingElimination> _pendingEliminations;
    uint64_t _nextElimination = 1;
    uint64_t _movesStarted = 0;
    Direction _pendingSwipe = Direction::NULL_;

    LevelTimer _timer;  // the stage lengths, and the fill while no HUD is in the scene
    int _lastLevelStars = 0;
    int _lastLevelXP = 0;
};

}  // namespace game
