#pragma once
// The controller of "TutorialScene": it plays level 0 once with the game's grid rules, presentation,
// enemies and HUD, but without a timer, stars, experience or coin bookkeeping. A message window opens
// when the rock has landed and its text follows the player's first moves. Going on from the
// level-complete window (continue or replay alike) marks the tutorial played and opens "GameScene".

#include <string>

#include "engine/core/Configured.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/SingleInstance.h"
#include "game/core/Constants.h"
#include "game/core/EventArgs.h"

namespace engine {
class Text;
}

namespace game {

class CameraManager;
class EnemyManager;
class GameAudioManager;
class GameHUDManager;
class LevelGraphicsManager;
class LevelManager;
class SaveManager;
class SwipeInput;

class TutorialManager : public engine::SingleInstance<TutorialManager> {
public:
    struct Setup {
        engine::Ref<engine::SceneObject> messageWindow;  // hidden at first; opens after the input pause
        engine::Ref<engine::Text> messageText;           // its first text is the scene's
        engine::Required<LevelManager> levels;           // the grid rules
        engine::Required<LevelGraphicsManager> graphics; // whether the rock still rolls; the level's end
        engine::Required<EnemyManager> roster;
        engine::Required<SwipeInput> input;
        engine::Required<CameraManager> cameras;
        engine::Required<GameAudioManager> audio;
        engine::Required<GameHUDManager> hud;
        engine::Required<SaveManager> save;              // that the tutorial was played
    };
    void Configure(Setup setup) { _setup.Give(*this, std::move(setup)); }

    static constexpr int TutorialLevel = 0;
    static constexpr float InputPause = 2.5f;  // seconds without input while the level lands
    static constexpr const char* NextSceneName = "GameScene";

    // The message for the move count reached; empty from the fifth move on.
    static std::string MessageForMove(int moveCount);

    // --- Event handlers, subscribed in this order by InitListeners ---
    void OnLevelComplete(const EventArgs& args);
    void OnSwipeReceived(const EventArgs& args);
    void NextLevel(const EventArgs& args);
    void DestroyEnemy(const EventArgs& args);
    void OnPlayerMove(const EventArgs& args);
    void SpawnEnemy(const EventArgs& args);

    // --- Operations ---
    void InitListeners();
    void TutorialSetup(int levelNumber);

    // --- State, for tests and the autoplayer ---
    int PlayerMoveCount() const { return _playerMoveCount; }
    Direction PendingSwipe() const { return _pendingSwipe; }
    bool Leaving() const { return _leaving; }

protected:
    void Start() override;
    void Update() override;

private:
    engine::Routine DelayedShowMessageScreen(float delay);
    engine::Routine DelayedOnPlayerMove(Direction direction);
    engine::Routine DelayedFlattenEnemy(float delay, engine::Ref<engine::SceneObject> enemy, Direction direction);
    engine::Routine DelayedLevelWin();
    engine::Routine DelayedLevelSwitch(float delay);

    engine::Configured<Setup> _setup;
    Direction _pendingSwipe = Direction::NULL_;
    int _playerMoveCount = 0;
    bool _leaving = false;
};

}  // namespace game
