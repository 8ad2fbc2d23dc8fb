/*
 * Runs one enemy's reactions: health and its bar, hit and death effects, the dropped coin and idle
 * glances. Damage lowers health and starts a timed recovery that lets the enemy wander again;
 * OnKill with a direction swaps the standing model for the flat pictures and drops a coin, whose
 * tween or fallback routine ends in DisappearCoin. Effects are copies of templates, and an unset
 * template or part is skipped. The eliminated flag is read here only to silence idle glances;
 * callers set it.
 */
#include "game/enemies/Enemy.h"

#include <cmath>
#include <optional>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Objects.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "game/enemies/EnemyManager.h"

namespace game {

namespace {

const glm::quat kNoRotation{1.0f, 0.0f, 0.0f, 0.0f};
const glm::quat kHalfTurnAboutY = glm::angleAxis(glm::radians(180.0f), glm::vec3(0.0f, 1.0f, 0.0f));

std::optional<glm::vec3> MainCameraPosition() {
    if (engine::SceneObject* camera = engine::FindWithTag("MainCamera")) return camera->GetTransform().Position();
    return std::nullopt;
}

// Points the object's +z at `target`, keeping world up.
void LookAt(engine::Transform& transform, const glm::vec3& target) {
    const glm::vec3 toTarget = target - transform.Position();
    // A target at the object's own place gives no direction, and normalising a zero vector would
    // put NaN into the rotation, so the old one stays.
    if (glm::dot(toTarget, toTarget) < 1e-12f) return;
    transform.SetRotation(glm::quatLookAtLH(glm::normalize(toTarget), glm::vec3(0.0f, 1.0f, 0.0f)));
}

}  // namespace

Enemy::Enemy(const EnemyValues& values, EnemyParts parts) : _values(values), _parts(std::move(parts)) {}

void Enemy::Awake() {
    // Health is full from the moment the figure exists, so the rock's rules never see a zero.
    if (IsCoinBag()) _canMove = false;
    _currentHP = _values.hp;
    if (_values.hasShield && _parts.animator) _parts.animator->SetBool("HasShield", true);
}

void Enemy::Start() {
    // Started here, not in Awake, so its first draw comes after the level's building draws.
    if (!IsCoinBag()) StartRoutine(IdleRoutine());
}

void Enemy::Damage(int damageMagnitude, Direction damageDirection) {
    _currentHP -= damageMagnitude;
    // A template without a health bar still takes the hit (its figure just shows no bar).
    if (EnemyHealthBar* bar = _parts.hpSlider.Get()) {
        bar->GetSceneObject().SetActive(true);
        if (const auto camera = MainCameraPosition()) LookAt(bar->GetTransform(), *camera);
        // The casts keep the fraction: 3 hp hit for 1 glides to 2/3, where integer division would
        // give 0.
        bar->GlideTo(static_cast<float>(_currentHP) / static_cast<float>(_values.hp), HealthBarGlideTime);
    }
    DamageAnimation(damageDirection);
}

void Enemy::DamageAnimation(Direction) {
    SpawnCopy(_parts.smallSplatParticle, GetTransform().Position(), kHalfTurnAboutY);
    SetTrigger("Damaged");
    StartRoutine(DelayedRecovery(RecoveryDelay));
}

engine::Routine Enemy::DelayedRecovery(float delay) {
    co_await engine::WaitForSeconds(delay);
    if (engine::SceneObject* hide = _parts.damageHide.Get()) hide->SetActive(false);
    // The first hit costs the figure its shield, and nothing here raises it again; HasShield()
    // goes on reporting the template's value.
    if (_values.hasShield && _parts.animator) _parts.animator->SetBool("HasShield", false);
    // This also undoes a StopMoving made during the delay.
    _canMove = true;
}

void Enemy::OnKill(Direction direction) {
    if (engine::SceneObject* model = _parts.model.Get()) model->SetActive(false);
    if (engine::SceneObject* blood = _parts.bloodSplatterSprite.Get()) blood->SetActive(true);
    if (engine::SceneObject* flat = _parts.flattenedSprite.Get()) flat->SetActive(true);
    Splat(direction);
    OnKill();
    const glm::vec3 coinPosition = GetTransform().Position() + glm::vec3(0.0f, 0.0f, Constants::EnemyCoinZOffset);
    if (engine::SceneObject* coin = SpawnCopy(_parts.droppedCoin, coinPosition, kNoRotation)) {
        coin->GetTransform().SetParent(&GetTransform(), true);
        SpinCoin(coin);
    }
}

void Enemy::OnKill() {
    if (engine::SceneObject* burst = SpawnCopy(_parts.explodeParticle, GetTransform().Position(), kNoRotation)) {
        if (const auto camera = MainCameraPosition()) LookAt(burst->GetTransform(), *camera);
    }
    // A killing hit does not pass through Damage, so a bar raised by earlier hits is put away
    // here.
    if (EnemyHealthBar* bar = _parts.hpSlider.Get()) bar->GetSceneObject().SetActive(false);
}

void Enemy::SpinCoin(engine::Ref<engine::SceneObject> coin) {
    engine::SceneObject* live = coin.Get();
    if (!live) return;
    // The callback holds the Ref rather than the raw pointer: a coin destroyed before the spin
    // ends comes back as null, and DisappearCoin then does nothing.
    engine::TweenHandle spin =
        engine::Tweens::RotateBy(live->GetTransform(), glm::vec3(0.0f, CoinSpinDegrees, 0.0f), engine::Space::World, CoinSpinTime)
            .SetEase(engine::Ease::InSine)
            .OnComplete([this, coin] { DisappearCoin(coin.Get()); });
    // Without a running tween manager the coin still goes, at the end of the spin's time.
    if (!spin) StartRoutine(DisappearCoinLater(coin));
}

engine::Routine Enemy::DisappearCoinLater(engine::Ref<engine::SceneObject> coin) {
    co_await engine::WaitForSeconds(CoinSpinTime);
    if (engine::SceneObject* live = coin.Get()) {
        // The whole turn is applied in one step, so the coin leaves with the rotation the tween
        // would have given it.
        live->GetTransform().Rotate(glm::vec3(0.0f, CoinSpinDegrees, 0.0f), engine::Space::World);
        DisappearCoin(live);
    }
}

void Enemy::Splat(Direction) { SpawnCopy(_parts.splatParticle, GetTransform().Position(), kHalfTurnAboutY); }

void Enemy::SetRoster(EnemyManager* roster) { _roster = roster; }

void Enemy::DisappearCoin(engine::SceneObject* coin) {
    if (!coin) return;
    // Read before Destroy, because the burst appears where the coin was.
    const glm::vec3 lastPosition = coin->GetTransform().Position();
    GetScene().Destroy(coin);
    SpawnCopy(_parts.droppedCoinParticle, lastPosition, kNoRotation);
    // The sound goes through the roster, so an enemy without one loses its coin silently.
    if (EnemyManager* roster = _roster.Get()) roster->Sounds().PlayCoinSound();
}

void Enemy::PlayMoveAnimation() {
    if (!IsCoinBag()) SetTrigger("Move");
}

void Enemy::PlayDeathAnimation() {
    if (!IsCoinBag()) SetTrigger("Death");
}

engine::Routine Enemy::IdleRoutine() {
    // A random first wait of up to a second keeps enemies that start together from glancing in
    // step.
    co_await engine::WaitForSeconds(engine::Random::Range(0.0f, 1.0f));
    while (true) {
        co_await engine::WaitForSeconds(1.0f);
        // The flag is tested first, so an eliminated enemy takes nothing from the random sequence.
        // The draw for the side is made only when a glance happens.
        if (!_eliminated && engine::Random::Value() < Constants::EnemyHeadAnimationChance) {
            SetTrigger(engine::Random::Value() < 0.5f ? "LookLeft" : "LookRight");
        }
    }
}

void Enemy::SetTrigger(const char* name) {
    if (EnemyAnimator* animator = _parts.animator.Get()) animator->SetTrigger(name);
}

engine::SceneObject* Enemy::SpawnCopy(const engine::Template& objectTemplate, const glm::vec3& position,
                                      const glm::quat& rotation) {
    if (!objectTemplate) return nullptr;
    return GetScene().Instantiate(objectTemplate, position, rotation);
}

}  // namespace game
