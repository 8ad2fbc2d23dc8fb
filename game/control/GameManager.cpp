#include "game/control/GameManager.h"

#include "game/ads/PavrelAdManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/platform/Haptics.h"
#include "game/audio/GameAudioManager.h"
#include "game/control/LevelManager.h"
#include "game/core/EventManager.h"
#include "game/core/LevelResult.h"
#include "game/core/SwipeInput.h"
#include "game/enemies/EnemyManager.h"
#include "game/levels/LevelLoader.h"
#include "game/menus/MainMenuHUDManager.h"
#include "game/presentation/CameraManager.h"
#include "game/presentation/LevelGraphicsManager.h"
#include "game/progression/ExpManager.h"
#include "game/progression/SaturatingMath.h"
#include "game/progression/SaveManager.h"
#include "game/progression/Wallet.h"
#include "game/screens/GameHUDManager.h"
#include "game/screens/ShopManager.h"

namespace game {
namespace {


GridPosition CellOf(const EventArgs& args) { return {args.GetInt(keys::Row), args.GetInt(keys::Column)}; }

}  // namespace

// --- Lifecycle -------------------------------------------------------------------------------------

void GameManager::Start() {
    _loadedLevel = _setup->save->GetMaxLevelPast() + 1;
    InitListeners();
    LevelSetup(_loadedLevel);
}

void GameManager::InitListeners() {
    EventManager::StartListening(events::LevelComplete, EventListener::Bind(this, &GameManager::OnLevelComplete));
    EventManager::StartListening(events::LoadNextLevel, EventListener::Bind(this, &GameManager::NextLevel));
    EventManager::StartListening(events::ExitLevel, EventListener::Bind(this, &GameManager::ExitLevel));
    EventManager::StartListening(events::RestartLevel, EventListener::Bind(this, &GameManager::RestartLevel));
    EventManager::StartListening(events::Swiped, EventListener::Bind(this, &GameManager::OnSwipeReceived));
    EventManager::StartListening(events::ResetLevelCoins, EventListener::Bind(this, &GameManager::ResetLevelCounters));
    EventManager::StartListening(events::DoubleLevelCoins, EventListener::Bind(this, &GameManager::DoubleLevelCoins));
    EventManager::StartListening(events::DoubleLevelXP, EventListener::Bind(this, &GameManager::DoubleLevelXP));
    EventManager::StartListening(events::SpawnEnemy, EventListener::Bind(this, &GameManager::SpawnEnemy));
    EventManager::StartListening(events::DestroyEnemy, EventListener::Bind(this, &GameManager::EliminateEnemy));
    EventManager::StartListening(events::DamageEnemy, EventListener::Bind(this, &GameManager::DamageEnemy));
    EventManager::StartListening(events::SplatEnemy, EventListener::Bind(this, &GameManager::SplatEnemy));
    EventManager::StartListening(events::PlayerMoved, EventListener::Bind(this, &GameManager::OnPlayerMove));
    EventManager::StartListening(events::PlayerMoveEnded, EventListener::Bind(this, &GameManager::OnPlayerMoveEnd));
    EventManager::StartListening(events::LevelEndAdViewed, EventListener::Bind(this, &GameManager::OnLevelEndAdViewed));
    EventManager::StartListening(events::LevelSelected, EventListener::Bind(this, &GameManager::LevelSelected));
}

// --- Level set-up ----------------------------------------------------------------------------------

void GameManager::LevelSetup(int levelNumber) {
    // Each level starts a fresh period of the log: a diagnostic repeated during a level is written once.
    engine::Log::BeginPeriod();
    _currentEliminatedEnemies.clear();
    _pendingSwipe = Direction::NULL_;  // a swipe kept from the level before belongs to it
    _leavingLevel = false;
    if (CheckLevelColorChange()) _setup->graphics->RandomizeLevelMaterials();
    _setup->input->StopSwipeCatch();
    if (_setup->loader->LevelExists(levelNumber)) {
        _setup->levels->SetUpLevel(levelNumber);
    } else {
        engine::Log::Info("Didn't find level " + std::to_string(levelNumber) + ". Randomizing.");
        _setup->levels->SetUpRandomLevel();
    }
    TimerReset(levelNumber);
    _setup->cameras->ResetCamera();
    _levelGoblins = _setup->roster->AliveEnemies();
}

bool GameManager::CheckLevelColorChange() {
    if (_loadedLevel % 10 == 0) return true;
    return _setup->menu->PlayedFromLevelSelect() && engine::Random::Value() < 0.2f;
}

void GameManager::LevelSelected(const EventArgs& args) {
    if (!args.Has(keys::Level)) return;
    const int level = args.GetInt(keys::Level);
    _loadedLevel = level;
    _setup->save->SaveCurrentLevel(level);
    LevelSetup(level);
}

// --- Swipes and moves ------------------------------------------------------------------------------

void GameManager::OnSwipeReceived(const EventArgs& args) {
    const Direction direction = args.GetDirection(keys::SwipeDir);
    const bool rolling = _setup->graphics->IsMoving();
    if (!rolling) {
        _setup->levels->MovePlayer(direction);
    } else if (!_completedLevel) {
        _pendingSwipe = direction;  // a later swipe of the same roll replaces it
    }
}

void GameManager::OnPlayerMoveEnd(const EventArgs&) {
    if (_pendingSwipe == Direction::NULL_) return;
    if (_completedLevel) {
        _pendingSwipe = Direction::NULL_;
        return;
    }
    const Direction pending = _pendingSwipe;
    _setup->levels->MovePlayer(pending);
    _pendingSwipe = Direction::NULL_;
}

void GameManager::OnPlayerMove(const EventArgs& args) {
    if (!_isTiming) {
        _isTiming = true;
        _setup->wallet->BeginLevelPlay();
        const TimerStages stages = LevelTimerStages();
        TimerStart(stages.first, stages.second, stages.third);
    }
    _levelPlayerMoves += 1;
    _movesStarted += 1;
    StartRoutine(DelayedOnPlayerMove(args.GetDirection(keys::MoveDirection), _movesStarted));
}

engine::Routine GameManager::DelayedOnPlayerMove(Direction direction, uint64_t move) {
    co_await engine::WaitForSeconds(Constants::PlayerMoveTime);
    // Every enemy this roll flattened has been reached when it ends, the one on its last cell too
    // (whose delay may come out a hair above the roll's time in floats): its coins belong to the
    // level before the win is checked.
    SettleEliminationsOfMovesUpTo(move);
    _setup->cameras->DirectedShakeCamera(direction);
    _setup->audio->PlayRockBump();
    Vibrate(HapticStyle::Rigid);
    _setup->hud->UpdateGameHUDBarTransparency(_setup->graphics->GetPlayerPosition());
    // The presentation may end this roll and start a kept swipe's roll before this check runs (both
    // orders happen): the grid then already holds the newer roll's painting, so the win is that roll's
    // to announce when it ends, once the enemies it flattens are paid.
    const bool newerRollStarted = move != _movesStarted;
    if (!_leavingLevel && !newerRollStarted) _setup->levels->CheckWin();
}

// --- Enemy reactions -------------------------------------------------------------------------------

void GameManager::SpawnEnemy(const EventArgs& args) {
    _setup->roster->SpawnEnemy(_loadedLevel, args.GetVector(keys::Position), args.GetInt(keys::GridX),
          args.GetInt(keys::GridY));
}

void GameManager::EliminateEnemy(const EventArgs& args) {
    const GridPosition pos = CellOf(args);
    const float delay = args.GetFloat(keys::Delay);
    const Direction direction = args.GetDirection(keys::Direction);
    engine::SceneObject* enemy = _setup->roster->FindAliveEnemy(pos);
    const EnemyType type = EnemiesGetEnemyType(enemy, pos);
    if (type != EnemyType::CoinBag) _levelGoblinsFlattened += 1;
    _currentEliminatedEnemies.push_back(type);
    if (enemy) _setup->roster->PreEliminateEnemy(enemy, direction, delay / 3.0f);
    const uint64_t id = _nextElimination++;
    _pendingEliminations.push_back({id, enemy, direction, _movesStarted});
    StartRoutine(DelayedEliminateEnemy(delay, id));
}

engine::Routine GameManager::DelayedEliminateEnemy(float delay, uint64_t elimination) {
    co_await engine::WaitForSeconds(delay);
    PayElimination(elimination);
}

void GameManager::SettleEliminationsOfMovesUpTo(uint64_t move) {
    std::vector<uint64_t> due;
    for (const PendingElimination& p : _pendingEliminations) {
        if (p.move <= move) due.push_back(p.id);
    }
    for (const uint64_t id : due) PayElimination(id);
}

void GameManager::PayElimination(uint64_t elimination) {
    const auto it = std::find_if(_pendingEliminations.begin(), _pendingEliminations.end(),
                                 [elimination](const PendingElimination& p) { return p.id == elimination; });
    if (it == _pendingEliminations.end()) return;  // settled already, when its roll ended
    const PendingElimination pending = *it;
    _pendingEliminations.erase(it);
    if (pending.enemy) _setup->roster->EliminateEnemy(pending.enemy.Get(), pending.direction);
    Vibrate(HapticStyle::Light);
}

void GameManager::DamageEnemy(const EventArgs& args) {
    const GridPosition pos = CellOf(args);
    const float delay = args.GetFloat(keys::Delay);
    const Direction direction = args.GetDirection(keys::Direction);
    engine::SceneObject* enemy = _setup->roster->FindAliveEnemy(pos);
    if (enemy) {
        _setup->roster->StopMovingEnemy(enemy);
        _setup->roster->PreDamageEnemy(enemy, direction, delay / 3.0f);
    }
    StartRoutine(DelayedDamageEnemy(delay, enemy, direction));
}

engine::Routine GameManager::DelayedDamageEnemy(float delay, engine::Ref<engine::SceneObject> enemy, Direction direction) {
    co_await engine::WaitForSeconds(delay);
    _setup->cameras->DirectedShakeCamera(direction);
    if (enemy) _setup->roster->DamageEnemy(enemy.Get(), direction);
}

void GameManager::SplatEnemy(const EventArgs& args) {
    engine::SceneObject* enemy = _setup->roster->FindEnemy(CellOf(args));
    StartRoutine(DelayedSplatEnemy(args.GetFloat(keys::Delay), enemy, args.GetDirection(keys::Direction)));
}

engine::Routine GameManager::DelayedSplatEnemy(float delay, engine::Ref<engine::SceneObject> enemy, Direction direction) {
    co_await engine::WaitForSeconds(delay);
    if (enemy) _setup->roster->SplatEnemy(enemy.Get(), direction);
    Vibrate(HapticStyle::Light);
}

// --- Coins -----------------------------------------------------------------------------------------

int GameManager::GetCoin() const { return _setup->wallet->Balance(); }
int GameManager::CurrentCoinAmount() const { return _setup->wallet->Balance(); }
int GameManager::LevelCoinAmount() const { return _setup->wallet->LevelCoins(); }

void GameManager::ResetLevelCounters(const EventArgs&) {
    _levelGoblinsFlattened = 0;
    _levelPlayerMoves = 0;
    _setup->wallet->ResetLevelCoins();
    _pendingEliminations.clear();  // a new level owes nothing for the enemies of the one before
}

void GameManager::MultiplyCoinAmount(float factor) {
    if (factor < 1.0f) {
        engine::Log::Info("Cannot multiply coins by a factor of less than 1");
        return;
    }
    // 32-bit floats on purpose: 1.1 x 50 level coins gives a bonus of 6, and 1.1 after 1.3 on 100 gives 14.
    const float extra = factor - 1.0f;
    Wallet& wallet = *_setup->wallet;
    const float product = extra * static_cast<float>(wallet.LevelCoins());
    const int bonus = SaturatingToInt(std::ceil(product), "coin bonus");
    wallet.EarnLevelCoins(bonus);
    _setup->hud->SetLevelWinCoinCounter(wallet.LevelCoins());
}

void GameManager::DoubleLevelCoins(const EventArgs&) { MultiplyCoinAmount(2.0f); }

void GameManager::DoubleLevelXP(const EventArgs&) {
    const int before = _setup->experience->CurrentXPLevel();
    const int xp = _setup->experience->MultiplyLevelXP(2.0f);
    if (_setup->experience->CurrentXPLevel() != before) UpdateLevelThings();
    _setup->hud->SetBarAnimation(0.3f);
    _setup->hud->SetLevelXPCounter(xp);
    _lastLevelXP = xp;
}

void GameManager::OnLevelEndAdViewed(const EventArgs&) { _setup->hud->SetCanLoadNextLevel(true); }

void GameManager::UpdateLevelThings() { _setup->shop->UpdateCustomizeUnlocks(); }

// --- Winning ---------------------------------------------------------------------------------------

int GameManager::GetLevelStarsFromTimer(float timerFill) {
    if (timerFill == 1.0f) return 0;
    if (timerFill <= 0.2f) return 3;
    if (timerFill <= 0.45f) return 2;
    return 1;
}

void GameManager::OnLevelComplete(const EventArgs&) {
    // A roll still under way when the player left the level can paint its last cell during the exit:
    // that level is gone, and winning it then would open its window over the menu.
    if (_completedLevel || _leavingLevel) return;
    _completedLevel = true;
    // The win is saved whole or not at all: level reached, result, coins with bonuses, experience.
    SaveManager::Transaction saveTheWin;
    const int stars = GetLevelStarsFromTimer(TimerFill());
    SaveManager* save = _setup->save.Get();
    if (save && save->GetMaxLevelPast() < _loadedLevel) save->SaveMaxLevelPast(_loadedLevel);
    _setup->input->StopSwipeCatch();
    _setup->cameras->RumbleCamera();
    _setup->audio->PlayRumbleLoop();
    _pendingSwipe = Direction::NULL_;  // nothing is left to roll for
    _isTiming = false;
    Wallet& wallet = *_setup->wallet;
    // The level's bonuses are not picked up in play: they come with the win, saved with it.
    wallet.EndLevelPlay();
    TimerStop();
    const int alive = _setup->roster->AliveEnemies();

    const int before = _setup->experience->CurrentXPLevel();
    const int walkable = _setup->levels->CurrentLevelWalkableTiles();
    const int xp = _setup->experience->AddLevelFinishedXP(walkable, _currentEliminatedEnemies, stars);
    const bool leveledUp = _setup->experience->CurrentXPLevel() != before;

    if (stars == 3) MultiplyCoinAmount(1.3f);
    if (stars == 2) MultiplyCoinAmount(1.2f);
    if (stars == 1) MultiplyCoinAmount(1.1f);
    // The all-clear bonus applies to the level's coins with the star bonus already in them.
    if (alive <= 0) MultiplyCoinAmount(1.1f);
    if (leveledUp) UpdateLevelThings();

    if (save)
        save->SetLevelStatus(_loadedLevel, stars, _levelGoblins, _levelGoblinsFlattened, wallet.LevelCoins(), _levelPlayerMoves);
    const std::optional<int> par = _setup->levels->CurrentLevelPar();
    if (save && par) save->SetLevelPar(_loadedLevel, *par, _levelPlayerMoves);
    _setup->hud->ShowLevelResult(LevelResult{.stars = stars,
                                             .enemiesRemaining = alive > 0,
                                             .leveledUp = leveledUp,
                                             .coins = wallet.LevelCoins(),
                                             .flattened = _levelGoblinsFlattened,
                                             .moves = _levelPlayerMoves,
                                             .xp = xp,
                                             .par = par});
    // After the window: opening it shows the menu's bars at the new level, which they then count up to.
    _setup->menu->UpdateBars(GameHUDManager::LevelEndBarDelay);
    _lastLevelStars = stars;
    _lastLevelXP = xp;
}

// --- Going on --------------------------------------------------------------------------------------

void GameManager::NextLevel(const EventArgs& args) {
    _completedLevel = false;
    ExplodeAndSwitch(args.GetBool(keys::ReplayLevel));
    _setup->cameras->StopCameraRumble();
    _setup->ads->ResetBanner();
}

void GameManager::RestartLevel(const EventArgs&) {
    // A level won while the pause window was up goes on from its card, not from here.
    if (_completedLevel || _leavingLevel) return;
    GiveUpAttempt();
    TimerStop();
    ExplodeAndSwitch(true);
}

void GameManager::ExplodeAndSwitch(bool replay) {
    _setup->graphics->ExplodeLevel(Constants::LevelEndBlockForce, Constants::LevelEndBlockRotationFactor);
    Vibrate(HapticStyle::Failure);
    // A swipe while the card closes and the next board comes is meant for that board.
    _setup->input->DropKeptSwipe();
    _setup->input->KeepSwipesUntilResume();
    StartRoutine(DelayedLevelSwitch(Constants::LevelEndTime, replay));
    _setup->graphics->JumpPlayerToCamera(Constants::LevelEndTime);
}

engine::Routine GameManager::DelayedLevelSwitch(float delay, bool isReplayingLevel) {
    co_await engine::WaitForSeconds(delay);
    _isTiming = false;
    if (!isReplayingLevel) {
        _loadedLevel += 1;
        _setup->save->SaveCurrentLevel(_loadedLevel);
    }
    LevelSetup(_loadedLevel);
    _setup->levels->PlacePlayer();
    EventManager::TriggerEvent(events::ResetLevelCoins, EventArgs{});
}

void GameManager::ExitLevel(const EventArgs&) {
    GiveUpAttempt();
    _setup->graphics->ExplodeLevel(0.0f, 1000.0f);
    StartRoutine(DelayedLevelExit(0.5f));
    _completedLevel = false;
}

void GameManager::GiveUpAttempt() {
    // The attempt's coins were never won, and a roll still under way must not win the level while it
    // is torn down (LevelSetup clears the flag).
    _leavingLevel = true;
    _isTiming = false;
    _pendingSwipe = Direction::NULL_;
    _setup->input->DropKeptSwipe();
    // What the level paid before it was left stays.
    _setup->wallet->EndLevelPlay();
}

engine::Routine GameManager::DelayedLevelExit(float delay) {
    co_await engine::WaitForSeconds(delay);
    TimerStop();
    BackToMenu();
    _loadedLevel = _setup->save->GetMaxLevelPast() + 1;
    LevelSetup(_loadedLevel);
}

// --- Calls into other managers ---------------------------------------------------------------------
// The level timer keeps the stage lengths; the HUD shows it and its fill decides the stars.

GameManager::TimerStages GameManager::LevelTimerStages() const {
    const auto walkable = static_cast<float>(_setup->levels->CurrentLevelWalkableTiles());
    // 32-bit floats, in this order: the stages end 0.35, 0.7 and 1.2 seconds per walkable cell in.
    TimerStages stages;
    stages.first = walkable * Constants::ThreeStarSecondsPerCell;
    stages.second = walkable * 0.7f - stages.first;
    stages.third = walkable * 1.2f - stages.first - stages.second;
    return stages;
}

void GameManager::TimerReset(int levelNumber) {
    _timer.Reset();
    _setup->hud->NewLevel(levelNumber);
    // The goal is on the bar before the first swipe starts the clock.
    const TimerStages stages = LevelTimerStages();
    _setup->hud->ShowTimerStages(stages.first, stages.second, stages.third);
}
void GameManager::TimerStart(float first, float second, float third) {
    _timer.Start(first, second, third);
    _setup->hud->StartUICountdown(first, second, third);
}
float GameManager::TimerFill() const { return _setup->hud->GetTimerFill(); }
void GameManager::TimerStop() {
    _timer.Stop();
    _setup->hud->StopTimer();
}
void GameManager::BackToMenu() { _setup->hud->GameToMenuUI(); }

EnemyType GameManager::EnemiesGetEnemyType(engine::SceneObject* enemy, GridPosition pos) const {
    if (enemy) return _setup->roster->GetEnemyType(enemy);
    // With no enemy found there, the grid rules' own view decides between a coin bag and a goblin.
    const bool coinBag = _setup->levels->EnemyIsCoinBag(pos);
    return coinBag ? EnemyType::CoinBag : EnemyType::Soldier;
}

void GameManager::Vibrate(HapticStyle style) {
    if (!_setup->save->_vibrationStatus) return;
    switch (style) {
        case HapticStyle::Failure: engine::Haptics::Impact(engine::HapticStyle::Failure); break;
        case HapticStyle::Rigid: engine::Haptics::Impact(engine::HapticStyle::Rigid); break;
        case HapticStyle::Light: engine::Haptics::Impact(engine::HapticStyle::Light); break;
    }
}

}  // namespace game
