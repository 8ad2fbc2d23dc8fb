#include "game/control/LevelManager.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/audio/GameAudioManager.h"
#include "game/core/EventManager.h"
#include "game/core/SwipeInput.h"
#include "game/core/TickCount.h"
#include "game/enemies/RosterEnemyQuery.h"
#include "game/levels/LevelLoader.h"
#include "game/presentation/LevelGraphicsManager.h"
#include "game/progression/SaveManager.h"
#include "game/screens/GameHUDManager.h"

namespace game {
namespace {

// Last of the three rule sources, used when there is neither _enemyRules nor an enemy roster.
const FlattenEveryEnemy GridOnlyRules;

}  // namespace

bool LevelManager::EnemyIsCoinBag(GridPosition cell) const {
    if (_enemyRules) return _enemyRules->EnemyIsCoinBag(cell);
    if (const EnemyManager* roster = _setup->roster.Get()) return RosterEnemyQuery(*roster).EnemyIsCoinBag(cell);
    return GridOnlyRules.EnemyIsCoinBag(cell);
}

// --- Set-up ----------------------------------------------------------------------------------------

void LevelManager::SetUpLevel(int levelNumber) {
    _setup->graphics->DestroyLevel();
    CreateLevel(levelNumber, false);
}

void LevelManager::SetUpRandomLevel() {
    _setup->graphics->DestroyLevel();
    // Drawn from the generator as the previous level left it, before the new level's seed.
    const std::optional<int> number = _setup->loader->DrawRandomLevelNumber();
    CreateLevel(number.value_or(Constants::RandomLevelMinRange), true);
}

void LevelManager::CreateLevel(int levelNumber, bool randomize) {
    _currentLevelNumber = levelNumber;
    _setup->graphics->ResetHighlightSequence();

    int seed = _setup->save->GetLevelSeed();
    if (seed == 0) seed = static_cast<int>(TickCount::Milliseconds());
    // Every draw of the set-up (variant, enemy cells, enemy kinds, decoration) follows from here, in a
    // fixed order, so a stored seed rebuilds the same level.
    engine::Random::InitState(seed);
    _currentLevelSeed = seed;

    std::optional<Level> level;
    // A file nobody can finish is played no more than a broken one (the tutorial's comes this way too).
    if (_setup->loader->LevelExists(levelNumber)) level = _setup->loader->ReadLevel(levelNumber, randomize);
    if (!level) {
        engine::Log::Warningf("Level {} could not be read; playing the built-in level", levelNumber);
        level = LevelFileStore::BuiltInLevel();
    }
    _currentLevel = std::move(level);
    _grid = LevelGrid(_currentLevel->LevelBlocks());

    _setup->graphics->BuildLevel(*_currentLevel);
    _grid.SetPlayerPos(PlayerStartingPosition(*_currentLevel));
    _currentLevelWalkableTiles = CalculateCrossableTiles();
}

void LevelManager::PlacePlayer() {
    const std::vector<int>& warnings = _setup->enemyHPWarningLevels;
    for (size_t i = 0; i < warnings.size(); ++i) {
        if (warnings[i] == _currentLevelNumber) EnableEnemyHPWarning(static_cast<int>(i) + 1);
    }
    _grid.PlacePlayer();
    // The rock drops onto a board already on screen: a swipe made before it lands is played then.
    _setup->input->KeepSwipesUntilResume();
    PlayRockWoosh();
    _setup->graphics->PlacePlayerAt(_grid.PlayerPos());
}

// --- Play ------------------------------------------------------------------------------------------

void LevelManager::MovePlayer(Direction direction) {
    // With every floor cell painted the level is won, whatever the win check has yet to announce: a
    // swipe or key that comes during the winning roll has nothing left to do.
    if (_grid.IsLevelComplete()) return;
    const EnemyManager* roster = _setup->roster.Get();
    const SlideResult slide = _enemyRules ? _grid.MovePlayer(direction, *_enemyRules)
                              : roster    ? _grid.MovePlayer(direction, RosterEnemyQuery(*roster))
                                          : _grid.MovePlayer(direction, GridOnlyRules);
    LevelGraphicsManager* graphics = _setup->graphics.Get();

    // Announced in every case; the list holds at most the enemy that stopped the rock.
    SetEnemyDamage(slide.damaged, direction);
    if (slide.Nothing()) return;
    if (!slide.Counted()) {
        // A strong enemy right beside the rock: a bounce on the spot that does not count as a move.
        if (graphics) graphics->MoveAndBounceBackPlayer(slide.stop, slide.BounceFrom(), direction, 0.0f);
        return;
    }

    ResetMoveTimeCounter();
    EventManager::TriggerEvent(events::PlayerMoved, EventArgs{}.Set(keys::MoveDirection, direction));
    if (graphics) graphics->DelayedPaintPositions(slide.start, slide.stop, direction);
    SetEnemyEliminate(slide.flattened, direction);
    SetEnemySplat(slide.splatted, direction);
    PlayRockRotate();
    if (!graphics) return;
    if (slide.bounce) {
        graphics->MoveAndBounceBackPlayer(slide.stop, slide.BounceFrom(), direction, slide.Rotations());
    } else {
        graphics->MovePlayer(slide.stop, direction, slide.Rotations());
    }
}

bool LevelManager::CheckWin() {
    if (!_grid.IsLevelComplete()) return false;
    EventManager::TriggerEvent(events::LevelComplete, EventArgs{});
    _setup->input->StopSwipeCatch();
    return true;
}

void LevelManager::ResetMoveTimeCounter() {
    // Stopping the old countdown leaves one running at most; otherwise an earlier move's countdown
    // could highlight floors too soon after the latest move.
    if (_moveTimeCounter) StopRoutine(_moveTimeCounter);
    _moveTimeCounter = StartRoutine(PlayerMoveTimeCounter());
}

engine::Routine LevelManager::PlayerMoveTimeCounter() {
    co_await engine::WaitForSeconds(Constants::LevelCubeHighlightWaitTime);
    if (_grid.WantsUnpaintedHint()) _setup->graphics->HighlightUnpaintedFloors();
}

// --- Enemy events ----------------------------------------------------------------------------------

void LevelManager::PublishEnemyEvent(std::string_view eventName, const EnemyContact& contact, Direction direction) {
    // The cell's x travels as Row and y as Column, the order in which GameManager's CellOf
    // rebuilds it; swapping them would look up another cell. The delay postpones the reaction, and
    // a third of it goes to the preparatory one: 0.3 gives 0.1.
    EventManager::TriggerEvent(eventName, EventArgs{}
                                              .Set(keys::Row, contact.cell.x)
                                              .Set(keys::Column, contact.cell.y)
                                              .Set(keys::Delay, contact.delay)
                                              .Set(keys::Direction, direction));
}

// One event goes out per contact, in list order; an empty list sends none.
void LevelManager::SetEnemyDamage(const std::vector<EnemyContact>& enemies, Direction direction) {
    for (const EnemyContact& contact : enemies) PublishEnemyEvent(events::DamageEnemy, contact, direction);
}

void LevelManager::SetEnemyEliminate(const std::vector<EnemyContact>& enemies, Direction direction) {
    for (const EnemyContact& contact : enemies) PublishEnemyEvent(events::DestroyEnemy, contact, direction);
}

void LevelManager::SetEnemySplat(const std::vector<EnemyContact>& enemies, Direction direction) {
    for (const EnemyContact& contact : enemies) PublishEnemyEvent(events::SplatEnemy, contact, direction);
}

// --- Calls into other managers ---------------------------------------------------------------------

void LevelManager::PlayRockRotate() { _setup->audio->PlayRockRotate(); }
void LevelManager::PlayRockWoosh() { _setup->audio->PlayRockWoosh(); }
void LevelManager::EnableEnemyHPWarning(int tier) { _setup->hud->EnableEnemyHPWarning(tier); }

}  // namespace game
