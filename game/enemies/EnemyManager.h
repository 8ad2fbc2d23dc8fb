#pragma once
// The level's enemies: spawning from weighted pools that unlock by level number, the roster and its
// lookups, the wandering scheduler, and the enemy side of the rock's hits (turn, damage, kill, splat).
//
//   roster      SpawnEnemy, AddEnemy, ClearEnemies, ClearAliveEnemies, AliveEnemies, GetEnemy*
//   pools       GetValidEnemyPools, GetRandomEnemyPool, GetRandomEnemyCoinAmount, GetRandomEnemyType
//   wandering   WanderRoutine (started on first activation), TryMoveEnemy, Stop/ContinueMovingEnemy
//   lookups     FindEnemy, FindAliveEnemy, GetAliveEnemies, GetEnemyScript
//   the rock    CanFlattenEnemy, PreDamageEnemy, DamageEnemy, PreEliminateEnemy, EliminateEnemy, SplatEnemy

#include <unordered_map>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Configured.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/SingleInstance.h"
#include "game/core/Constants.h"
#include "game/core/GridPosition.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyPool.h"
#include "game/enemies/IEnemyGrid.h"
#include "game/enemies/IEnemyMotion.h"
#include "game/enemies/IEnemySounds.h"

namespace game {

class GameAudioManager;
class SkinManager;
class Wallet;

// The scene's audio manager as the roster's sounds; silent while there is none.
class GameAudioEnemySounds final : public IEnemySounds {
public:
    explicit GameAudioEnemySounds(const engine::Optional<GameAudioManager>& audio) : _audio(audio) {}
    void PlayEnemySplat(const glm::vec3& at) override;
    void PlayCoinBagSpill(const glm::vec3& at) override;
    void PlayEnemyKill(int variant, EnemyType kind, const glm::vec3& at) override;
    void PlayCoinSound() override;

private:
    const engine::Optional<GameAudioManager>& _audio;
};

// One spawned enemy: its object and its component, kept in spawn order.
struct EnemyEntry {
    engine::Ref<engine::SceneObject> object;
    engine::Ref<Enemy> script;
};

class EnemyManager : public engine::SingleInstance<EnemyManager> {
public:
    static constexpr int MoveAttempts = 10;  // picks per wander pass before it gives up
    static constexpr int MaxMovingEnemies = 6;
    // An enemy's turn and step take 0.4 s at most; this leaves it at least 0.08 s on its new cell.
    static constexpr float MovePauseTime = 0.48f;
    static constexpr float RotateEnemyTime = 0.3f;
    static const glm::vec3 DamageTextOffset;  // (0, 0.5, -1.2): above the figure, towards the camera

    // The interfaces are not owned; each must outlive the roster's use of it.
    struct Setup {
        std::vector<engine::Ref<EnemyPool>> enemyPools;  // the weighted pools, in configuration order
        engine::Ref<engine::SceneObject> enemyHolder;    // parent of every spawned enemy
        engine::Template damageTextTemplate;             // the floating number over a hit; none shows nothing
        IEnemyGrid* grid = nullptr;                      // the grid rules the wandering asks; none: no one moves
        IEnemyMotion* motion = nullptr;                  // shows turns and steps; none: positions jump
        IEnemySounds* sounds = nullptr;                  // none: the audio manager's sounds
        engine::Optional<GameAudioManager> audio;        // none (the tools): silence
        // The rock's damage; none (the tools): the default rock's.
        engine::Optional<SkinManager> skins;
        // What a flattened enemy pays (its template's coin value) goes in as the level's coins; none
        // (the tutorial, the tools): a flattened enemy pays nothing.
        engine::Ref<Wallet> wallet;
    };
    void Configure(Setup setup) { _setup.Give(*this, std::move(setup)); }

    IEnemySounds& Sounds() const;

    // --- roster ---
    // One enemy on the cell (gridX = row, gridY = column) whose world position is spawnPosition.
    engine::SceneObject* SpawnEnemy(int currentLevel, const glm::vec3& spawnPosition, int gridX, int gridY);
    // Pools with MinLevelAppearance <= currentLevel, in configuration order.
    std::vector<EnemyPool*> GetValidEnemyPools(int currentLevel) const;
    // Weighted choice (one float draw in [0, sum], both ends possible); nullptr for an empty list.
    EnemyPool* GetRandomEnemyPool(const std::vector<EnemyPool*>& enemyPools) const;
    // What SpawnEnemy would pick, with the same draws, without creating anything (the balance tool).
    int GetRandomEnemyCoinAmount(int currentLevel) const;
    EnemyType GetRandomEnemyType(int currentLevel) const;

    void AddEnemy(engine::SceneObject* enemyObj, Enemy* enemyScript);
    // Forgets every enemy; the scene objects are the teardown's to destroy.
    void ClearEnemies();
    // Stops all wandering (the level's end) while EnemyScripts still lists every enemy.
    void ClearAliveEnemies() { _aliveEnemies.clear(); }
    // Enemies neither dying nor dead.
    int AliveEnemies() const { return static_cast<int>(_aliveEnemies.size()); }
    // Every enemy spawned since the last ClearEnemies, eliminated ones included, in spawn order.
    const std::vector<EnemyEntry>& EnemyScripts() const { return _enemyScripts; }

    EnemyType GetEnemyType(const engine::SceneObject* enemy) const;
    bool EnemyIsCoinBag(const engine::SceneObject* enemy) const;
    int GetEnemyCoins(const engine::SceneObject* enemy) const;
    int GetEnemyCoins(GridPosition enemyPos);

    // --- wandering ---
    // How many enemies may be in their post-step pause at once for this many living enemies.
    static int MovingEnemyCap(int aliveEnemies);
    // One wander step taking `time` seconds; false when the enemy may not or cannot move.
    bool TryMoveEnemy(engine::SceneObject* enemy, float time);
    void StopMovingEnemy(engine::SceneObject* enemy);
    void ContinueMovingEnemy(engine::SceneObject* enemy);
    // Turns the enemy to finalDirection over 0.3 s if it faces elsewhere.
    void RotateEnemy(engine::SceneObject* enemy, Direction finalDirection);
    int MovingEnemies() const { return static_cast<int>(_movingEnemies.size()); }

    // --- lookups ---
    // The first enemy in spawn order on the cell, dead or alive; logs when there is none.
    engine::SceneObject* FindEnemy(GridPosition pos);
    // The first enemy in spawn order on the cell that is not Eliminated.
    engine::SceneObject* FindAliveEnemy(GridPosition pos) const;
    // Every enemy not Eliminated, dying ones included, in spawn order.
    std::vector<engine::SceneObject*> GetAliveEnemies() const;
    Enemy* GetEnemyScript(const engine::SceneObject* enemy) const;

    // --- the rock ---
    // The current rock damage is at least the enemy's health (equal is enough).
    bool CanFlattenEnemy(const engine::SceneObject* enemy) const;
    // Turns the enemy to face the incoming rock over rotateTime.
    void PreDamageEnemy(engine::SceneObject* enemy, Direction rockDirection, float rotateTime);
    // The hit of a rock too weak to flatten it.
    void DamageEnemy(engine::SceneObject* enemy, Direction direction);
    // The enemy starts dying: death animation, turn to the rock, out of the alive list.
    void PreEliminateEnemy(engine::SceneObject* enemy, Direction rockDirection, float rotateTime);
    // The kill when the rock reaches it; pays its coin value into the wallet as the level's coins.
    void EliminateEnemy(engine::SceneObject* enemy, Direction direction);
    // The rock rolls over a flattened body.
    void SplatEnemy(engine::SceneObject* enemy, Direction direction);
    // A floating number over the position.
    void SpawnDamageText(int damageAmount, const glm::vec3& pos);

    // The current skin's damage; 1 (the default rock's) with an error logged when there is no SkinManager.
    int CurrentRockDamage() const;

protected:
    void Start() override;

private:
    engine::Routine WanderRoutine();
    engine::Routine MovePause(const engine::SceneObject* enemy);
    void WanderPass();
    bool IsMoving(const engine::SceneObject* enemy) const;
    const EnemyTemplate* ChooseTemplate(int currentLevel) const;
    void RemoveFromAlive(const engine::SceneObject* enemy);

    engine::Configured<Setup> _setup;
    mutable GameAudioEnemySounds _audioSounds{_setup->audio};

    std::vector<EnemyEntry> _enemyScripts;
    std::unordered_map<const engine::SceneObject*, size_t> _scriptIndex;  // object -> entry of _enemyScripts
    std::vector<engine::Ref<engine::SceneObject>> _aliveEnemies;
    std::vector<const engine::SceneObject*> _movingEnemies;  // identities only, never dereferenced
};

}  // namespace game
