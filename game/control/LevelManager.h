#pragma once
// The rules of the level being played: sets a level up, keeps the grid and the rock's cell, turns a
// swipe into a slide with its painting and enemy contacts, and tells when the level is won. The grid
// changes at once; the presentation shows the move over the following PlayerMoveTime.

#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Configured.h"
#include "engine/core/SingleInstance.h"
#include "game/core/EnemyQuery.h"
#include "game/core/LevelGrid.h"
#include "game/enemies/LevelGridEnemyMoves.h"
#include "game/levels/Level.h"

namespace game {

class EnemyManager;
class GameAudioManager;
class GameHUDManager;
class LevelGraphicsManager;
class LevelLoader;
class SaveManager;
class SwipeInput;

class LevelManager : public engine::SingleInstance<LevelManager> {
public:
    struct Setup {
        // Level numbers that switch the enemy health warning on, tier = index + 1.
        std::vector<int> enemyHPWarningLevels;
        engine::Required<LevelLoader> loader;           // the level files
        engine::Required<SaveManager> save;             // the stored level seed
        engine::Required<LevelGraphicsManager> graphics;  // shows the level and the rock's moves
        engine::Required<EnemyManager> roster;          // answers what an enemy in the rock's way does
        engine::Required<SwipeInput> input;             // stopped on a win, held while the rock lands
        engine::Required<GameAudioManager> audio;
        engine::Required<GameHUDManager> hud;           // the enemy health warning
    };
    void Configure(Setup setup) { _setup.Give(*this, std::move(setup)); }

    // --- Set-up ---
    // Tears the shown level down and builds level `levelNumber` in its file's orientation.
    void SetUpLevel(int levelNumber);
    // Tears the shown level down and builds a random variant of a random level file.
    void SetUpRandomLevel();
    void CreateLevel(int levelNumber, bool randomize);
    // Puts the rock on its start cell and starts the level's entry.
    void PlacePlayer();

    // --- Play ---
    // One swipe; `direction` is one of the four real directions.
    void MovePlayer(Direction direction);
    // Publishes "Level Complete" and stops input when no unpainted floor is left.
    bool CheckWin();
    void ResetMoveTimeCounter();
    engine::Routine PlayerMoveTimeCounter();

    // --- Enemies met by a move, as events ---
    // Each contact carries the moment within the roll at which the rock reaches it.
    void SetEnemyDamage(const std::vector<EnemyContact>& enemies, Direction direction);
    void SetEnemyEliminate(const std::vector<EnemyContact>& enemies, Direction direction);
    void SetEnemySplat(const std::vector<EnemyContact>& enemies, Direction direction);
    // Where an enemy may step, and its step recorded in the grid (the wandering scheduler's calls).
    DirectionList GetValidEnemyMoveDirections(GridPosition position) const { return _grid.GetValidEnemyMoveDirections(position); }
    bool EnemyCanMove(GridPosition position, Direction direction) const { return _grid.EnemyCanMove(position, direction); }
    void EnemyMoved(GridPosition startPosition, GridPosition finalPos) { _grid.EnemyMoved(startPosition, finalPos); }

    // --- Queries ---
    bool CanMove(GridPosition position, Direction direction) const { return _grid.CanMove(position, direction); }
    bool PointIsInsideMatrix(int i, int j) const { return _grid.PointIsInsideMatrix(i, j); }
    bool IsEmptyBlock(GridPosition position) const { return _grid.IsEmptyBlock(position); }
    void ChangeBlockState(GridPosition block, BlockState finalBlockState) { _grid.ChangeBlockState(block, finalBlockState); }
    int CalculateCrossableTiles() const { return _grid.CalculateCrossableTiles(); }
    float EmptyOverPaintablePositions() const { return _grid.EmptyOverPaintablePositions(); }
    static GridPosition PlayerStartingPosition(const Level& level) {
        return LevelGrid::PlayerStartingPosition(level.LevelBlocks());
    }

    const LevelGrid& Grid() const { return _grid; }
    GridPosition PlayerPos() const { return _grid.PlayerPos(); }
    const std::optional<Level>& CurrentLevel() const { return _currentLevel; }
    int CurrentLevelNumber() const { return _currentLevelNumber; }
    int CurrentLevelSeed() const { return _currentLevelSeed; }
    int CurrentLevelWalkableTiles() const { return _currentLevelWalkableTiles; }
    // The level's fewest swipes, when its file gives them and it is played as written.
    std::optional<int> CurrentLevelPar() const { return _currentLevel ? _currentLevel->Par() : std::nullopt; }

    // The grid as the wandering enemies see it.
    IEnemyGrid& EnemyGrid() { return _enemyMoves; }
    // Overrides what the slide asks about an enemy in the rock's way (tests); by default the roster
    // answers, and with no roster in the scene every enemy is a goblin the rock flattens.
    void SetEnemyRules(const EnemyQuery* rules) { _enemyRules = rules; }
    bool EnemyIsCoinBag(GridPosition cell) const;

private:
    void PublishEnemyEvent(std::string_view eventName, const EnemyContact& contact, Direction direction);
    void PlayRockRotate();
    void PlayRockWoosh();
    void EnableEnemyHPWarning(int tier);

    engine::Configured<Setup> _setup;
    std::optional<Level> _currentLevel;
    LevelGrid _grid;
    int _currentLevelNumber = 0;
    int _currentLevelWalkableTiles = 0;
    int _currentLevelSeed = 0;
    engine::RoutineHandle _moveTimeCounter = 0;
    const EnemyQuery* _enemyRules = nullptr;
    LevelGridEnemyMoves _enemyMoves{_grid};
};

}  // namespace game
