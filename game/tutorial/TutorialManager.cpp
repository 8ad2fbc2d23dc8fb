/*
 * Runs the one tutorial level as a chain of events and timed routines. Start subscribes the
 * handlers and sets up the level; from then on a swipe moves the rock at once, or waits in a
 * single slot that Update empties when the rock stops. The move comes back as an event, and after
 * a short delay it is counted, shown and heard, checked for a win and answered with the next
 * message. Winning opens the way on; leaving clears the stage, records that the tutorial was
 * played and loads the next scene.
 */
#include "game/tutorial/TutorialManager.h"

#include "engine/i18n/Translations.h"
#include "engine/core/Engine.h"
#include "engine/ui/Text.h"
#include "game/audio/GameAudioManager.h"
#include "game/control/LevelManager.h"
#include "game/core/EventManager.h"
#include "game/core/Events.h"
#include "game/core/SwipeInput.h"
#include "game/enemies/EnemyManager.h"
#include "game/presentation/CameraManager.h"
#include "game/presentation/LevelGraphicsManager.h"
#include "game/progression/SaveManager.h"
#include "game/screens/GameHUDManager.h"

namespace game {

// The default serves both ends of the range: 0 or below gives the swipe hint, while 7 passes the >
// 4 test and gives an empty text.
std::string TutorialManager::MessageForMove(int moveCount) {
    switch (moveCount) {
        case 1: return engine::Tr("Moving paints the floor");
        case 2: return engine::Tr("Roll over goblins or sacks to get coins");
        case 3: return engine::Tr("Paint all the squares to pass the level");
        case 4: return engine::Tr("Have fun!");
        default: return moveCount > 4 ? "" : engine::Tr("Swipe to roll the rock");
    }
}

// --- Lifecycle -------------------------------------------------------------------------------------

void TutorialManager::Start() {
    // Subscribed before the level is set up, so that an event raised during setup, such as an
    // enemy spawning, already finds its handler.
    InitListeners();
    TutorialSetup(TutorialLevel);
}

void TutorialManager::InitListeners() {
    // Coins, damage, splats and roll ends have no listener here: in the tutorial they change nothing.
    EventManager::StartListening(events::LevelComplete, EventListener::Bind(this, &TutorialManager::OnLevelComplete));
    EventManager::StartListening(events::Swiped, EventListener::Bind(this, &TutorialManager::OnSwipeReceived));
    EventManager::StartListening(events::LoadNextLevel, EventListener::Bind(this, &TutorialManager::NextLevel));
    EventManager::StartListening(events::DestroyEnemy, EventListener::Bind(this, &TutorialManager::DestroyEnemy));
    EventManager::StartListening(events::PlayerMoved, EventListener::Bind(this, &TutorialManager::OnPlayerMove));
    EventManager::StartListening(events::SpawnEnemy, EventListener::Bind(this, &TutorialManager::SpawnEnemy));
}

void TutorialManager::TutorialSetup(int levelNumber) {
    // Input stays off for the same 2.5 s after which the message window opens, so the player can
    // first swipe at about the moment the message appears.
    _setup->input->PauseInputFor(InputPause);
    StartRoutine(DelayedShowMessageScreen(InputPause));
    _setup->levels->SetUpLevel(levelNumber);
    _setup->hud->NewTutorialLevel();
    _setup->cameras->ResetCamera();
    _setup->levels->PlacePlayer();
}

engine::Routine TutorialManager::DelayedShowMessageScreen(float delay) {
    co_await engine::WaitForSeconds(delay);
    // Looked up after the wait, not before, so a window that has gone in the meantime is skipped.
    if (engine::SceneObject* window = _setup->messageWindow.Get()) window->SetActive(true);
}

// --- Swipes and moves ------------------------------------------------------------------------------

void TutorialManager::OnSwipeReceived(const EventArgs& args) {
    const Direction direction = args.GetDirection(keys::SwipeDir);
    const bool rolling = _setup->graphics->IsMoving();
    if (!rolling) {
        _setup->levels->MovePlayer(direction);
    } else {
        // One slot, not a queue: swiping left and then up during the same roll keeps only up.
        _pendingSwipe = direction;
    }
}

void TutorialManager::Update() {
    // A swipe that came while the rock rolled is played once it stops, so a new player's quick
    // second swipe is not lost; no roll-end listener is needed for that.
    if (_pendingSwipe == Direction::NULL_ || _leaving) return;
    if (_setup->graphics->IsMoving()) return;
    if (!_setup->input->CanSwipe()) {
        _pendingSwipe = Direction::NULL_;  // input was stopped (the level was won): the swipe lapses
        return;
    }
    // The slot is emptied before the move is made, so the next frame cannot play the same swipe
    // again.
    const Direction pending = _pendingSwipe;
    _pendingSwipe = Direction::NULL_;
    _setup->levels->MovePlayer(pending);
}

void TutorialManager::OnPlayerMove(const EventArgs& args) {
    StartRoutine(DelayedOnPlayerMove(args.GetDirection(keys::MoveDirection)));
}

engine::Routine TutorialManager::DelayedOnPlayerMove(Direction direction) {
    co_await engine::WaitForSeconds(Constants::PlayerMoveTime * Constants::PlayerSwipeCooldownFactor);
    // Counted after the wait, so PlayerMoveCount lags a move that has just begun. Each move runs
    // its own routine and adds its own 1.
    _playerMoveCount += 1;
    _setup->cameras->DirectedShakeCamera(direction);
    _setup->audio->PlayRockBump();
    _setup->levels->CheckWin();
    // The count is copied into the function handed to the label, so whenever it is called it gives
    // this move's message, even if the count has gone on.
    if (engine::Text* text = _setup->messageText.Get()) text->SetTextFrom([moves = _playerMoveCount] { return MessageForMove(moves); });
}

// --- Enemies ---------------------------------------------------------------------------------------

void TutorialManager::SpawnEnemy(const EventArgs& args) {
    // Enemies are made for level 0 here, whatever number TutorialSetup was given.
    _setup->roster->SpawnEnemy(TutorialLevel, args.GetVector(keys::Position), args.GetInt(keys::GridX), args.GetInt(keys::GridY));
}

void TutorialManager::DestroyEnemy(const EventArgs& args) {
    EnemyManager* roster = _setup->roster.Get();
    const GridPosition pos{args.GetInt(keys::Row), args.GetInt(keys::Column)};
    const float delay = args.GetFloat(keys::Delay);
    const Direction direction = args.GetDirection(keys::Direction);
    // A living enemy on the cell comes first, and only it turns to the rock; otherwise one found
    // by the wider search is flattened without turning. With a delay of 0.6 s the turn gets 0.3 s
    // and the flattening follows at 0.6 s.
    engine::SceneObject* enemy = roster->FindAliveEnemy(pos);
    if (enemy) {
        // The enemy turns to the rock over half the delay (the main game uses a third).
        roster->PreEliminateEnemy(enemy, direction, delay * 0.5f);
    } else {
        enemy = roster->FindEnemy(pos);
    }
    StartRoutine(DelayedFlattenEnemy(delay, enemy, direction));
}

engine::Routine TutorialManager::DelayedFlattenEnemy(float delay, engine::Ref<engine::SceneObject> enemy, Direction direction) {
    co_await engine::WaitForSeconds(delay);
    // Tested after the wait: the reference may have been null from the start, or its object may be
    // gone by now.
    if (enemy) _setup->roster->EliminateEnemy(enemy.Get(), direction);
}

// --- Winning and leaving ---------------------------------------------------------------------------

void TutorialManager::OnLevelComplete(const EventArgs&) {
    // The level-complete card takes the message's place; a message left under it peeks out below.
    if (engine::SceneObject* window = _setup->messageWindow.Get()) window->SetActive(false);
    _setup->hud->TutorialComplete();
    _setup->audio->WinLevel();
    StartRoutine(DelayedLevelWin());
}

engine::Routine TutorialManager::DelayedLevelWin() {
    co_await engine::WaitForSeconds(0.4f);
    // Swipes are stopped only now, 0.4 s after the win. One still waiting in the slot then lapses
    // in Update.
    _setup->input->StopSwipeCatch();
    _setup->cameras->RumbleCamera();
    _setup->hud->SetCanLoadNextLevel(true);
    _setup->hud->TutorialComplete();
}

void TutorialManager::NextLevel(const EventArgs&) {
    // "replayLevel" is not read: continue and replay both leave the tutorial.
    _leaving = true;
    // With _leaving set, Update plays no waiting swipe while the level flies apart. The jump and
    // the scene switch are given the same LevelEndTime, so they end together.
    _setup->graphics->ExplodeLevel(Constants::LevelEndBlockForce, Constants::LevelEndBlockRotationFactor);
    StartRoutine(DelayedLevelSwitch(Constants::LevelEndTime));
    _setup->graphics->JumpPlayerToCamera(Constants::LevelEndTime);
    _setup->roster->ClearEnemies();
    _setup->cameras->StopCameraRumble();
}

engine::Routine TutorialManager::DelayedLevelSwitch(float delay) {
    co_await engine::WaitForSeconds(delay);
    // Recorded before the load, which can end this object and its routine. Without a current
    // engine the mark is still set, but no scene is opened.
    _setup->save->SetPlayedTutorial(true);
    if (engine::Engine* e = engine::Engine::Current()) e->Scenes().LoadScene(NextSceneName);
}

}  // namespace game
