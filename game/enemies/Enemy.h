#pragma once
// One enemy on the grid: a goblin (Soldier, Royal, Shield, Brute) or a coin bag. It keeps its health, cell,
// facing and whether it may wander, and plays its own reactions; when to damage, kill or move it is
// decided by the rules and the roster (EnemyManager).

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "game/core/Constants.h"
#include "game/core/GridPosition.h"
#include "game/enemies/EnemyAnimator.h"
#include "game/enemies/EnemyHealthBar.h"

namespace game {

class EnemyManager;

// The per-template values.
struct EnemyValues {
    EnemyType type = EnemyType::Soldier;
    int hp = 1;
    int coinValue = 1;
    bool hasShield = false;
};

// The parts of the template's figure the reactions show, hide or copy. Only damageHide and hpSlider
// may be left out.
struct EnemyParts {
    engine::Ref<engine::SceneObject> model;
    engine::Ref<engine::SceneObject> flattenedSprite;
    engine::Ref<engine::SceneObject> bloodSplatterSprite;
    engine::Ref<engine::SceneObject> damageHide;
    engine::Ref<EnemyHealthBar> hpSlider;
    engine::Ref<EnemyAnimator> animator;
    engine::Template droppedCoin;
    engine::Template droppedCoinParticle;
    engine::Template explodeParticle;
    engine::Template splatParticle;
    engine::Template smallSplatParticle;
};

class Enemy : public engine::Component {
public:
    static constexpr float RecoveryDelay = 0.4f;  // a hit goblin stands still this long
    static constexpr float HealthBarGlideTime = 0.2f;
    static constexpr float CoinSpinTime = 0.8f;
    static constexpr float CoinSpinDegrees = 540.0f;  // one and a half turns about the world y axis

    Enemy(const EnemyValues& values, EnemyParts parts);

    Direction Facing() const { return _facing; }
    void SetFacing(Direction facing) { _facing = facing; }
    bool Eliminated() const { return _eliminated; }
    void SetEliminated(bool eliminated) { _eliminated = eliminated; }
    bool CanMove() const { return _canMove; }
    int CurrentHP() const { return _currentHP; }
    int HP() const { return _values.hp; }
    int CoinValue() const { return _values.coinValue; }
    EnemyType Type() const { return _values.type; }
    bool HasShield() const { return _values.hasShield; }
    GridPosition MatrixPos() const { return _matrixPos; }
    void SetMatrixPos(GridPosition position) { _matrixPos = position; }
    const EnemyParts& Parts() const { return _parts; }
    // The roster that placed it, whose sounds it plays.
    void SetRoster(EnemyManager* roster);

    // Lowers health (unclamped: the rules only hit an enemy that survives it) and plays the reaction.
    void Damage(int damageMagnitude, Direction damageDirection);
    // The reaction alone: splat burst, "Damaged", and the recovery 0.4 s later.
    void DamageAnimation(Direction direction);
    // A goblin's death: flat picture, bursts, and a coin that spins and vanishes.
    void OnKill(Direction direction);
    // The death burst alone (all a coin bag shows).
    void OnKill();
    void Splat(Direction direction);
    // Removes a dropped coin with a burst and the coin sound.
    void DisappearCoin(engine::SceneObject* coin);
    void PlayMoveAnimation();
    void PlayDeathAnimation();
    void StopMoving() { _canMove = false; }
    void ContinueMoving() { _canMove = true; }

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Routine IdleRoutine();
    engine::Routine DelayedRecovery(float delay);
    void SpinCoin(engine::Ref<engine::SceneObject> coin);
    engine::Routine DisappearCoinLater(engine::Ref<engine::SceneObject> coin);
    bool IsCoinBag() const { return _values.type == EnemyType::CoinBag; }
    void SetTrigger(const char* name);
    engine::SceneObject* SpawnCopy(const engine::Template& objectTemplate, const glm::vec3& position, const glm::quat& rotation);

    Direction _facing = Direction::Up;
    bool _eliminated = false;
    bool _canMove = true;
    int _currentHP = 0;
    EnemyValues _values;
    EnemyParts _parts;
    GridPosition _matrixPos;
    engine::Ref<EnemyManager> _roster;
};

}  // namespace game
