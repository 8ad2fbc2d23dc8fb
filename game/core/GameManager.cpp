/*
 * Runs a level from set-up to win or exit by reacting to bus events. Swipes become moves, and each
 * move starts a routine that waits for the roll to end, settles its flattened enemies and then
 * checks the win. Enemy events change the counters at once, while their visible effects wait for
 * the moment of contact. _loadedLevel must be set before LevelSetup runs, and _completedLevel,
 * _leavingLevel and _pendingSwipe decide which late events still count. Calls to other managers go
 * through small wrappers that tolerate a missing manager.
 */
#include "game/core/GameManager.h"

#include "game/ads/PavrelAdManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/platform/Haptics.h"
#include "game/audio/GameAudioManager.h"
#include "game/core/EventManager.h"
#include "game/core/LevelManager.h"
#include "game/core/SwipeInput.h"
#include "game/enemies/EnemyManager.h"
#include "game/levels/LevelLoader.h"
#include "game/presentation/CameraManager.h"
#include "game/menus/MainMenuHUDManager.h"
#include "game/presentation/LevelGraphicsManager.h"
#include "game/progression/ExpManager.h"
#include "game/progression/SaveManager.h"
#include "game/screens/GameHUDManager.h"

namespace game {
namespace {

// The row goes into x and the column into y, the order BlockMatrix indexes by. A payload without
// either key throws EventArgsError and ends that publication's dispatch.
GridPosition CellOf(const EventArgs& args) { return {args.GetInt("row"), args.GetInt("column")}; }

}  // namespace

// --- Lifecycle -------------------------------------------------------------------------------------

void GameManager::Awake() {
    // The first instance to wake keeps the slot; a later one leaves it alone.
    if (Instance == nullptr) Instance = this;
}

void GameManager::OnDestroy() {
    // Guarded so that destroying another instance does not clear the slot of the one in use.
    if (Instance == this) Instance = nullptr;
}

void GameManager::Start() {
    // Play resumes on the level after the highest one won: a record of 7 loads level 8, and no
    // save manager loads level 1.
    _loadedLevel = (SaveManager::Instance ? SaveManager::Instance->GetMaxLevelPast() : 0) + 1;
    _currentCoinAmount = GetCoin();
    // Subscribes before the first set-up. Dispatch is synchronous and nothing is queued, so a
    // Spawn Enemy published while the level is built would otherwise be lost.
    InitListeners();
    LevelSetup(_loadedLevel);
}

void GameManager::InitListeners() {
    // Nothing here is unsubscribed by hand: Bind stores the owner's life token, and the bus skips
    // a listener whose owner is destroyed. The literals must match the strings in Events.h
    // exactly, since a misspelt name subscribes without an error.
    EventManager::StartListening("Level Complete", EventListener::Bind(this, &GameManager::OnLevelComplete));
    EventManager::StartListening("Load Next Level", EventListener::Bind(this, &GameManager::NextLevel));
    EventManager::StartListening("Exit Level", EventListener::Bind(this, &GameManager::ExitLevel));
    EventManager::StartListening("Swiped", EventListener::Bind(this, &GameManager::OnSwipeReceived));
    EventManager::StartListening("Changed Coin Amount", EventListener::Bind(this, &GameManager::ChangeCoins));
    EventManager::StartListening("Reset Level Coins", EventListener::Bind(this, &GameManager::ResetLevelCounters));
    EventManager::StartListening("Double Level Coins", EventListener::Bind(this, &GameManager::DoubleLevelCoins));
    EventManager::StartListening("Double Level XP", EventListener::Bind(this, &GameManager::DoubleLevelXP));
    EventManager::StartListening("Spawn Enemy", EventListener::Bind(this, &GameManager::SpawnEnemy));
    EventManager::StartListening("DestroyEnemy", EventListener::Bind(this, &GameManager::EliminateEnemy));
    EventManager::StartListening("DamageEnemy", EventListener::Bind(this, &GameManager::DamageEnemy));
    EventManager::StartListening("SplatEnemy", EventListener::Bind(this, &GameManager::SplatEnemy));
    EventManager::StartListening("PlayerMoved", EventListener::Bind(this, &GameManager::OnPlayerMove));
    EventManager::StartListening("PlayerMoveEnded", EventListener::Bind(this, &GameManager::OnPlayerMoveEnd));
    EventManager::StartListening("LevelEndAdViewed", EventListener::Bind(this, &GameManager::OnLevelEndAdViewed));
    EventManager::StartListening("Level Selected", EventListener::Bind(this, &GameManager::LevelSelected));
}

// --- Level set-up ----------------------------------------------------------------------------------

void GameManager::LevelSetup(int levelNumber) {
    // Precondition: _loadedLevel already holds levelNumber. The colour check and SpawnEnemy read
    // the field, not the parameter, so a caller that set it afterwards would mix two levels.
    _currentEliminatedEnemies.clear();
    _pendingSwipe = Direction::NULL_;  // a swipe kept from the level before belongs to it
    _leavingLevel = false;
    if (CheckLevelColorChange() && LevelGraphicsManager::Instance) LevelGraphicsManager::Instance->RandomizeLevelMaterials();
    if (SwipeInput::Instance) SwipeInput::Instance->StopSwipeCatch();
    LevelManager* levels = LevelManager::Instance;
    // A number without a level file still gets a playable level: the grid is random, while
    // _loadedLevel, the HUD and the saved progress keep the requested number.
    if (LevelLoader::Instance && LevelLoader::Instance->LevelExists(levelNumber)) {
        if (levels) levels->SetUpLevel(levelNumber);
    } else {
        engine::Log::Info("Didn't find level " + std::to_string(levelNumber) + ". Randomizing.");
        if (levels) levels->SetUpRandomLevel();
    }
    HudNewLevel(levelNumber);
    CameraResetCamera();
    // Counted after the set-up, when the new level's enemies have been spawned; taken earlier it
    // would describe the previous roster.
    _levelGoblins = EnemiesAliveEnemies();
}

bool GameManager::CheckLevelColorChange() {
    // Levels 10, 20, 30 and so on always change colour. Any other level does so with a chance of
    // 0.2, and just when play came from the level selector; otherwise no random number is drawn.
    if (_loadedLevel % 10 == 0) return true;
    return MenuPlayedFromLevelSelect() && engine::Random::Value() < 0.2f;
}

void GameManager::LevelSelected(const EventArgs& args) {
    // Checked first because GetInt throws on a missing key; a selection without a level is
    // ignored.
    if (!args.Has("level")) return;
    const int level = args.GetInt("level");
    _loadedLevel = level;
    if (SaveManager::Instance) SaveManager::Instance->SaveCurrentLevel(level);
    LevelSetup(level);
}

// --- Swipes and moves ------------------------------------------------------------------------------

void GameManager::OnSwipeReceived(const EventArgs& args) {
    const Direction direction = args.GetDirection("swipeDir");
    // Without a graphics manager no roll is ever seen as under way, so the swipe moves the rock at
    // once.
    const bool rolling = LevelGraphicsManager::Instance && LevelGraphicsManager::Instance->IsMoving();
    if (!rolling) {
        if (LevelManager::Instance) LevelManager::Instance->MovePlayer(direction);
    } else if (!_completedLevel) {
        _pendingSwipe = direction;  // a later swipe of the same roll replaces it
    }
}

void GameManager::OnPlayerMoveEnd(const EventArgs&) {
    if (_pendingSwipe == Direction::NULL_) return;
    // The win may have come after the swipe was kept; rolling then would move the rock on a
    // finished level.
    if (_completedLevel) {
        _pendingSwipe = Direction::NULL_;
        return;
    }
    const Direction pending = _pendingSwipe;
    if (LevelManager::Instance) LevelManager::Instance->MovePlayer(pending);
    _pendingSwipe = Direction::NULL_;
}

void GameManager::OnPlayerMove(const EventArgs& args) {
    // The countdown starts with the first roll, not with the level's appearance. _isTiming holds
    // it to one start until a win, an exit or a level switch lowers the flag.
    if (!_isTiming) {
        _isTiming = true;
        const auto walkable = static_cast<float>(LevelManager::Instance ? LevelManager::Instance->CurrentLevelWalkableTiles() : 0);
        // 32-bit floats, in this order: the stages end 0.35, 0.7 and 1.2 seconds per walkable cell in.
        const float first = walkable * 0.35f;
        // Each stage is the remainder after the ones before it. With 20 walkable cells the stages
        // last about 7, 7 and 10 seconds, ending near 7, 14 and 24.
        const float second = walkable * 0.7f - first;
        const float third = walkable * 1.2f - first - second;
        HudStartUICountdown(first, second, third);
    }
    _levelPlayerMoves += 1;
    // Unlike _levelPlayerMoves, this number is not reset between levels, so a routine left over
    // from an earlier level cannot share its number with a new roll.
    _movesStarted += 1;
    // The direction and number are passed by value: the payload belongs to the publisher and may
    // be gone when the routine resumes, and _movesStarted may have grown by then.
    StartRoutine(DelayedOnPlayerMove(args.GetDirection("moveDirection"), _movesStarted));
}

engine::Routine GameManager::DelayedOnPlayerMove(Direction direction, uint64_t move) {
    co_await engine::WaitForSeconds(Constants::PlayerMoveTime);
    // Every enemy this roll flattened has been reached when it ends, the one on its last cell too
    // (whose delay may come out a hair above the roll's time in floats): its coins belong to the
    // level before the win is checked.
    SettleEliminationsOfMovesUpTo(move);
    CameraDirectedShakeCamera(direction);
    AudioPlayRockBump();
    Vibrate(HapticStyle::Rigid);
    if (LevelGraphicsManager::Instance) HudUpdateGameHUDBarTransparency(LevelGraphicsManager::Instance->GetPlayerPosition());
    // Comes last, because a win publishes Level Complete synchronously and OnLevelComplete then
    // reads the coins settled above. It is skipped while the player is leaving the level.
    if (LevelManager::Instance && !_leavingLevel) LevelManager::Instance->CheckWin();
}

// --- Enemy reactions -------------------------------------------------------------------------------

void GameManager::SpawnEnemy(const EventArgs& args) {
    // Here gridX is the row and gridY the column, as the event's keys define them.
    EnemiesSpawnEnemy(_loadedLevel, args.GetVector("position"), args.GetInt("gridX"), args.GetInt("gridY"));
}

void GameManager::EliminateEnemy(const EventArgs& args) {
    const GridPosition pos = CellOf(args);
    const float delay = args.GetFloat("delay");
    const Direction direction = args.GetDirection("direction");
    // Looked up now, while the enemy still counts as alive; the effects after the delay use this
    // stored reference instead of searching the cell again.
    engine::SceneObject* enemy = EnemiesFindAliveEnemy(pos);
    const EnemyType type = EnemiesGetEnemyType(enemy, pos);
    if (type != EnemyType::CoinBag) _levelGoblinsFlattened += 1;
    // Recorded at the start of the roll, so the experience for a win at its end includes this
    // enemy. Coin bags are listed here too, though they are left out of the flattened goblins.
    _currentEliminatedEnemies.push_back(type);
    // The roster gets a third of the contact time: an enemy reached after 0.3 seconds is passed
    // 0.1.
    if (EnemyManager* roster = EnemyManager::Instance(); roster && enemy) roster->PreEliminateEnemy(enemy, direction, delay / 3.0f);
    const uint64_t id = _nextElimination++;
    // Two paths can settle this entry, its own delay or the end of the roll. The id lets whichever
    // comes second notice that the work is done.
    _pendingEliminations.push_back({id, enemy, direction, _movesStarted});
    StartRoutine(DelayedEliminateEnemy(delay, id));
}

engine::Routine GameManager::DelayedEliminateEnemy(float delay, uint64_t elimination) {
    // Holds just the id during the wait, as the entry may be settled or cleared meanwhile and its
    // place in the vector is not stable.
    co_await engine::WaitForSeconds(delay);
    PayElimination(elimination);
}

void GameManager::SettleEliminationsOfMovesUpTo(uint64_t move) {
    // The ids are gathered first because PayElimination erases from the vector, which would
    // invalidate the iterators of a loop still running over it.
    std::vector<uint64_t> due;
    for (const PendingElimination& p : _pendingEliminations) {
        // Entries stamped with a higher number stay pending. At the end of move 4, stamps 3 and 4
        // are settled and 5 waits.
        if (p.move <= move) due.push_back(p.id);
    }
    for (const uint64_t id : due) PayElimination(id);
}

void GameManager::PayElimination(uint64_t elimination) {
    const auto it = std::find_if(_pendingEliminations.begin(), _pendingEliminations.end(),
                                 [elimination](const PendingElimination& p) { return p.id == elimination; });
    if (it == _pendingEliminations.end()) return;  // settled already, when its roll ended
    // Copied out and erased before the roster is called. That call can lead to further events, and
    // by then this entry must no longer be found or referred to.
    const PendingElimination pending = *it;
    _pendingEliminations.erase(it);
    if (EnemyManager* roster = EnemyManager::Instance(); roster && pending.enemy) {
        roster->EliminateEnemy(pending.enemy.Get(), pending.direction);
    }
    Vibrate(HapticStyle::Light);
}

void GameManager::DamageEnemy(const EventArgs& args) {
    const GridPosition pos = CellOf(args);
    const float delay = args.GetFloat("delay");
    const Direction direction = args.GetDirection("direction");
    engine::SceneObject* enemy = EnemiesFindAliveEnemy(pos);
    if (EnemyManager* roster = EnemyManager::Instance(); roster && enemy) {
        // The enemy is stopped as soon as the roll starts, not at contact, so it does not wander
        // off the cell the rock is heading for.
        roster->StopMovingEnemy(enemy);
        roster->PreDamageEnemy(enemy, direction, delay / 3.0f);
    }
    StartRoutine(DelayedDamageEnemy(delay, enemy, direction));
}

engine::Routine GameManager::DelayedDamageEnemy(float delay, engine::Ref<engine::SceneObject> enemy, Direction direction) {
    // The reference parameter was copied into the routine when it started. It is tested again
    // after the wait, since the enemy may have gone in between.
    co_await engine::WaitForSeconds(delay);
    CameraDirectedShakeCamera(direction);
    if (EnemyManager* roster = EnemyManager::Instance(); roster && enemy) roster->DamageEnemy(enemy.Get(), direction);
}

void GameManager::SplatEnemy(const EventArgs& args) {
    // A flattened body is no longer alive, so this uses the general lookup instead of
    // FindAliveEnemy.
    engine::SceneObject* enemy = EnemiesFindEnemy(CellOf(args));
    StartRoutine(DelayedSplatEnemy(args.GetFloat("delay"), enemy, args.GetDirection("direction")));
}

engine::Routine GameManager::DelayedSplatEnemy(float delay, engine::Ref<engine::SceneObject> enemy, Direction direction) {
    co_await engine::WaitForSeconds(delay);
    if (EnemyManager* roster = EnemyManager::Instance(); roster && enemy) roster->SplatEnemy(enemy.Get(), direction);
    Vibrate(HapticStyle::Light);
}

// --- Coins -----------------------------------------------------------------------------------------

int GameManager::GetCoin() const { return SaveManager::Instance ? SaveManager::Instance->GetCoinAmount() : 0; }

void GameManager::ChangeCoins(const EventArgs& args) {
    const int change = args.GetInt("coinAmount");
    // The change is signed, so a shop price arrives as a negative number. It enters both the saved
    // balance and the level's own sum, which Reset Level Coins sets back to zero.
    _currentCoinAmount += change;
    _levelCoinAmount += change;
    HudSetCoinCounter(_currentCoinAmount);
    MenuSetCoinCounter(_currentCoinAmount);
    if (SaveManager::Instance) SaveManager::Instance->SaveCoinAmount(_currentCoinAmount);
}

void GameManager::ResetLevelCounters(const EventArgs&) {
    // The balance in _currentCoinAmount is left as it is. Routines still waiting for a cleared
    // elimination find no entry and do nothing.
    _levelGoblinsFlattened = 0;
    _levelPlayerMoves = 0;
    _levelCoinAmount = 0;
    _pendingEliminations.clear();  // a new level owes nothing for the enemies of the one before
}

void GameManager::MultiplyCoinAmount(float factor) {
    if (factor < 1.0f) {
        engine::Log::Info("Cannot multiply coins by a factor of less than 1");
        return;
    }
    // 32-bit floats on purpose: 1.1 x 50 level coins gives a bonus of 6, and 1.1 after 1.3 on 100 gives 14.
    const float extra = factor - 1.0f;
    // Only the part above 1 is paid, since the level's coins are already in the balance: factor 2
    // on 80 coins adds 80.
    const float product = extra * static_cast<float>(_levelCoinAmount);
    const int bonus = static_cast<int>(std::ceil(product));
    // Dispatch is synchronous, so ChangeCoins has already added the bonus to _levelCoinAmount when
    // the next line shows it.
    EventManager::TriggerEvent("Changed Coin Amount", EventArgs{}.Set("coinAmount", bonus));
    HudSetLevelWinCoinCounter(_levelCoinAmount);
}

void GameManager::DoubleLevelCoins(const EventArgs&) { MultiplyCoinAmount(2.0f); }

void GameManager::DoubleLevelXP(const EventArgs&) {
    // The level is read on both sides of the change, because the multiplied experience may cross a
    // level boundary.
    const int before = ExpCurrentXPLevel();
    const int xp = ExpMultiplyLevelXP(2.0f);
    if (ExpCurrentXPLevel() != before) UpdateLevelThings();
    HudSetBarAnimation(0.3f);
    HudSetLevelXPCounter(xp);
    _lastLevelXP = xp;
}

void GameManager::OnLevelEndAdViewed(const EventArgs&) { HudSetCanLoadNextLevel(true); }

void GameManager::UpdateLevelThings() { ShopUpdateCustomizeUnlocks(); }

// --- Winning ---------------------------------------------------------------------------------------

int GameManager::GetLevelStarsFromTimer(float timerFill) {
    // Upper bounds are inclusive: a fill of 0.2 earns three stars, 0.45 two and 0.9 one. None are
    // given for exactly 1, so a fill slightly below it still earns one.
    if (timerFill == 1.0f) return 0;
    if (timerFill <= 0.2f) return 3;
    if (timerFill <= 0.45f) return 2;
    return 1;
}

void GameManager::OnLevelComplete(const EventArgs&) {
    // A roll still under way when the player left the level can paint its last cell during the exit:
    // that level is gone, and winning it then would open its window over the menu.
    if (_completedLevel || _leavingLevel) return;
    // Raised before anything is paid. A later Level Complete for the same level then returns
    // above, and bonuses, experience and saves happen once.
    _completedLevel = true;
    // Reads the fill before HudStopTimer is called further down, so the stars reflect the moment
    // of the win.
    const int stars = GetLevelStarsFromTimer(HudGetTimerFill());
    SaveManager* save = SaveManager::Instance;
    // Winning an older level again does not lower the record: with 12 stored, a win on level 5
    // leaves 12.
    if (save && save->GetMaxLevelPast() < _loadedLevel) save->SaveMaxLevelPast(_loadedLevel);
    if (SwipeInput::Instance) SwipeInput::Instance->StopSwipeCatch();
    CameraRumbleCamera();
    AudioPlayRumbleLoop();
    _pendingSwipe = Direction::NULL_;  // nothing is left to roll for
    _isTiming = false;
    HudStopTimer();
    const int alive = EnemiesAliveEnemies();

    const int before = ExpCurrentXPLevel();
    const int walkable = LevelManager::Instance ? LevelManager::Instance->CurrentLevelWalkableTiles() : 0;
    const int xp = ExpAddLevelFinishedXP(walkable, _currentEliminatedEnemies, stars);
    const bool leveledUp = ExpCurrentXPLevel() != before;
    HudLevelComplete(stars, alive > 0, leveledUp);

    // The bonuses compound through _levelCoinAmount. With 100 coins, three stars add 30 and the
    // all-clear bonus adds 14 on 130, making 144. With no stars, just the all-clear bonus can
    // apply.
    if (stars == 3) MultiplyCoinAmount(1.3f);
    if (stars == 2) MultiplyCoinAmount(1.2f);
    if (stars == 1) MultiplyCoinAmount(1.1f);
    // The all-clear bonus applies to the level's coins with the star bonus already in them.
    if (alive <= 0) MultiplyCoinAmount(1.1f);
    if (leveledUp) UpdateLevelThings();

    // Saved after the multipliers, so the stored coin figure contains the bonuses.
    if (save) save->SetLevelStatus(_loadedLevel, stars, _levelGoblins, _levelGoblinsFlattened, _levelCoinAmount, _levelPlayerMoves);
    MenuUpdateBars(2.5f);
    HudSetBarAnimation(2.5f);
    HudSetLevelWinCoinCounter(_levelCoinAmount);
    HudSetLevelFlattenedCounter(_levelGoblinsFlattened);
    HudSetLevelMovesCounter(_levelPlayerMoves);
    HudSetLevelXPCounter(xp);
    _lastLevelStars = stars;
    _lastLevelXP = xp;
}

// --- Going on --------------------------------------------------------------------------------------

void GameManager::NextLevel(const EventArgs& args) {
    _completedLevel = false;
    const bool replay = args.GetBool("replayLevel");
    if (LevelGraphicsManager::Instance) {
        LevelGraphicsManager::Instance->ExplodeLevel(Constants::LevelEndBlockForce, Constants::LevelEndBlockRotationFactor);
    }
    Vibrate(HapticStyle::Failure);
    // The old grid and counters stay until the routine resumes after LevelEndTime, which leaves
    // the explosion and the rock's jump time to play.
    StartRoutine(DelayedLevelSwitch(Constants::LevelEndTime, replay));
    if (LevelGraphicsManager::Instance) LevelGraphicsManager::Instance->JumpPlayerToCamera(Constants::LevelEndTime);
    CameraStopCameraRumble();
    AdsResetBanner();
}

engine::Routine GameManager::DelayedLevelSwitch(float delay, bool isReplayingLevel) {
    co_await engine::WaitForSeconds(delay);
    // Lowered again after the wait: a roll begun meanwhile would have raised it, and the new
    // level's first move could then not start the countdown.
    _isTiming = false;
    if (!isReplayingLevel) {
        // A replay skips this and sets the same number up again. Otherwise the number grows before
        // LevelSetup, which depends on it.
        _loadedLevel += 1;
        if (SaveManager::Instance) SaveManager::Instance->SaveCurrentLevel(_loadedLevel);
    }
    LevelSetup(_loadedLevel);
    if (LevelManager::Instance) LevelManager::Instance->PlacePlayer();
    // Published after the set-up, so the counters and pending eliminations of the old level are
    // dropped before play on the new one.
    EventManager::TriggerEvent("Reset Level Coins", EventArgs{});
}

void GameManager::ExitLevel(const EventArgs&) {
    // Stays raised until LevelSetup runs in DelayedLevelExit. In between, a finishing roll neither
    // checks the win nor completes the level.
    _leavingLevel = true;
    _isTiming = false;
    _pendingSwipe = Direction::NULL_;
    if (LevelGraphicsManager::Instance) LevelGraphicsManager::Instance->ExplodeLevel(0.0f, 1000.0f);
    StartRoutine(DelayedLevelExit(0.5f));
    _completedLevel = false;
}

engine::Routine GameManager::DelayedLevelExit(float delay) {
    co_await engine::WaitForSeconds(delay);
    HudStopTimer();
    HudGameToMenuUI();
    // Recomputed from the record, so leaving a replayed older level prepares the furthest open
    // one. The rock is not placed here, in contrast to DelayedLevelSwitch.
    _loadedLevel = (SaveManager::Instance ? SaveManager::Instance->GetMaxLevelPast() : 0) + 1;
    LevelSetup(_loadedLevel);
}

// --- Calls into other managers ---------------------------------------------------------------------
// The HUD, menu, camera, sound, ads, experience, shop and enemy roster join the scene as they are
// built; until a manager is there its calls do nothing, as for any missing optional scene reference.
// The level timer keeps the stage lengths and stands in for the HUD's fill while there is no HUD.

void GameManager::HudNewLevel(int levelNumber) {
    // The own timer is reset, started and stopped alongside the HUD's, so its fill is usable
    // whenever no HUD is there.
    _timer.Reset();
    if (GameHUDManager* hud = GameHUDManager::Instance) hud->NewLevel(levelNumber);
}
void GameManager::HudStartUICountdown(float first, float second, float third) {
    _timer.Start(first, second, third);
    if (GameHUDManager* hud = GameHUDManager::Instance) hud->StartUICountdown(first, second, third);
}
float GameManager::HudGetTimerFill() const {
    return GameHUDManager::Instance ? GameHUDManager::Instance->GetTimerFill() : _timer.Fill();
}
void GameManager::HudStopTimer() {
    _timer.Stop();
    if (GameHUDManager* hud = GameHUDManager::Instance) hud->StopTimer();
}
void GameManager::HudLevelComplete(int stars, bool enemiesAreRemaining, bool leveledUp) {
    if (GameHUDManager* hud = GameHUDManager::Instance) hud->LevelComplete(stars, enemiesAreRemaining, leveledUp);
}
void GameManager::HudSetLevelWinCoinCounter(int amount) {
    if (GameHUDManager* hud = GameHUDManager::Instance) hud->SetLevelWinCoinCounter(amount);
}
void GameManager::HudSetLevelFlattenedCounter(int amount) {
    if (GameHUDManager* hud = GameHUDManager::Instance) hud->SetLevelFlattenedCounter(amount);
}
void GameManager::HudSetLevelMovesCounter(int amount) {
    if (GameHUDManager* hud = GameHUDManager::Instance) hud->SetLevelMovesCounter(amount);
}
void GameManager::HudSetLevelXPCounter(int amount) {
    if (GameHUDManager* hud = GameHUDManager::Instance) hud->SetLevelXPCounter(amount);
}
void GameManager::HudSetCoinCounter(int amount) {
    if (GameHUDManager* hud = GameHUDManager::Instance) hud->SetCoinCounter(amount);
}
void GameManager::HudSetBarAnimation(float delay) {
    if (GameHUDManager* hud = GameHUDManager::Instance) hud->SetBarAnimation(delay);
}
void GameManager::HudUpdateGameHUDBarTransparency(glm::vec3 playerPosition) {
    if (GameHUDManager* hud = GameHUDManager::Instance) hud->UpdateGameHUDBarTransparency(playerPosition);
}
void GameManager::HudGameToMenuUI() {
    // The HUD takes precedence and the menu is called directly just when there is no HUD, so the
    // switch is not requested twice.
    if (GameHUDManager* hud = GameHUDManager::Instance) {
        hud->GameToMenuUI();
    } else if (MainMenuHUDManager* menu = MainMenuHUDManager::Instance) {
        menu->GameToMenu();
    }
}
void GameManager::HudSetCanLoadNextLevel(bool canLoad) {
    if (GameHUDManager* hud = GameHUDManager::Instance) hud->SetCanLoadNextLevel(canLoad);
}

void GameManager::MenuUpdateBars(float delay) {
    if (MainMenuHUDManager::Instance) MainMenuHUDManager::Instance->UpdateBars(delay);
}
void GameManager::MenuSetCoinCounter(int amount) {
    if (MainMenuHUDManager::Instance) MainMenuHUDManager::Instance->SetCoinCounter(amount);
}
bool GameManager::MenuPlayedFromLevelSelect() const {
    return MainMenuHUDManager::Instance && MainMenuHUDManager::Instance->PlayedFromLevelSelect();
}

void GameManager::CameraResetCamera() {
    if (CameraManager::Instance) CameraManager::Instance->ResetCamera();
}
void GameManager::CameraRumbleCamera() {
    if (CameraManager::Instance) CameraManager::Instance->RumbleCamera();
}
void GameManager::CameraStopCameraRumble() {
    if (CameraManager::Instance) CameraManager::Instance->StopCameraRumble();
}
void GameManager::CameraDirectedShakeCamera(Direction direction) {
    if (CameraManager::Instance) CameraManager::Instance->DirectedShakeCamera(direction);
}

void GameManager::AudioPlayRumbleLoop() {
    if (GameAudioManager::Instance) GameAudioManager::Instance->PlayRumbleLoop();
}
void GameManager::AudioPlayRockBump() {
    if (GameAudioManager::Instance) GameAudioManager::Instance->PlayRockBump();
}

void GameManager::AdsResetBanner() {
    if (PavrelAdManager* ads = PavrelAdManager::Instance) ads->ResetBanner();
}

// The constant 1 makes the level before and after a win equal, so without an experience manager no
// level-up is reported.
int GameManager::ExpCurrentXPLevel() const { return ExpManager::Instance() ? ExpManager::Instance()->CurrentXPLevel() : 1; }
int GameManager::ExpAddLevelFinishedXP(int levelTiles, const std::vector<EnemyType>& eliminatedEnemies, int nuggetsEarned) {
    ExpManager* exp = ExpManager::Instance();
    return exp ? exp->AddLevelFinishedXP(levelTiles, eliminatedEnemies, nuggetsEarned) : 0;
}
int GameManager::ExpMultiplyLevelXP(float factor) { return ExpManager::Instance() ? ExpManager::Instance()->MultiplyLevelXP(factor) : 0; }

void GameManager::ShopUpdateCustomizeUnlocks() {}

void GameManager::EnemiesSpawnEnemy(int level, glm::vec3 position, int gridX, int gridY) {
    if (EnemyManager* roster = EnemyManager::Instance()) roster->SpawnEnemy(level, position, gridX, gridY);
}
// No roster counts as no living enemies, so OnLevelComplete then grants the all-clear bonus.
int GameManager::EnemiesAliveEnemies() const { return EnemyManager::Instance() ? EnemyManager::Instance()->AliveEnemies() : 0; }
engine::SceneObject* GameManager::EnemiesFindAliveEnemy(GridPosition pos) const {
    return EnemyManager::Instance() ? EnemyManager::Instance()->FindAliveEnemy(pos) : nullptr;
}
engine::SceneObject* GameManager::EnemiesFindEnemy(GridPosition pos) const {
    return EnemyManager::Instance() ? EnemyManager::Instance()->FindEnemy(pos) : nullptr;
}
EnemyType GameManager::EnemiesGetEnemyType(engine::SceneObject* enemy, GridPosition pos) const {
    // A roster without a matching enemy also falls through to the grid rules below, which need
    // just the cell.
    if (EnemyManager* roster = EnemyManager::Instance(); roster && enemy) return roster->GetEnemyType(enemy);
    // Without the roster the grid rules' own view of the enemy decides between a coin bag and a goblin.
    const bool coinBag = LevelManager::Instance && LevelManager::Instance->EnemyIsCoinBag(pos);
    return coinBag ? EnemyType::CoinBag : EnemyType::Soldier;
}

void GameManager::Vibrate(HapticStyle style) {
    // The player's vibration setting lives in the save manager, so without one the device stays
    // still.
    if (!SaveManager::Instance || !SaveManager::Instance->_vibrationStatus) return;
    switch (style) {
        case HapticStyle::Failure: engine::Haptics::Impact(engine::HapticStyle::Failure); break;
        case HapticStyle::Rigid: engine::Haptics::Impact(engine::HapticStyle::Rigid); break;
        case HapticStyle::Light: engine::Haptics::Impact(engine::HapticStyle::Light); break;
    }
}

}  // namespace game
