/*
 * Keeps the roster of a level's enemies and carries out spawning from weighted pools, wandering,
 * turning, damage and kills. _enemyScripts keeps each added enemy until ClearEnemies, dead ones
 * included, with _scriptIndex mapping an object to its slot; _aliveEnemies feeds the wander draw.
 * A kill takes two calls: PreEliminateEnemy turns the figure and takes it out of wandering, then
 * EliminateEnemy marks it, shows its death and pays its coins. Facing and cell change at once in
 * the script, while the motion interface plays the visible change over time.
 */
#include "game/enemies/EnemyManager.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/audio/GameAudioManager.h"
#include "game/enemies/IScoreText.h"
#include "game/enemies/WeightedPick.h"
#include "game/progression/SkinManager.h"
#include "game/progression/Wallet.h"

namespace game {

namespace {


std::string ToString(const glm::vec3& v) { return fmt::format("({:.2f}, {:.2f}, {:.2f})", v.x, v.y, v.z); }

}  // namespace

// The audio manager's plays are overloaded, so these ask for it rather than relay.
void GameAudioEnemySounds::PlayEnemySplat(const glm::vec3& at) {
    if (GameAudioManager* audio = _audio.Get()) audio->PlayEnemySplat(at);
}
void GameAudioEnemySounds::PlayCoinBagSpill(const glm::vec3& at) {
    if (GameAudioManager* audio = _audio.Get()) audio->PlayCoinBagSpill(at);
}
void GameAudioEnemySounds::PlayEnemyKill(int variant, EnemyType kind, const glm::vec3& at) {
    if (GameAudioManager* audio = _audio.Get()) audio->PlayEnemyKill(variant, kind, at);
}
void GameAudioEnemySounds::PlayCoinSound() {
    if (GameAudioManager* audio = _audio.Get()) audio->PlayCoinSound();
}

const glm::vec3 EnemyManager::DamageTextOffset{0.0f, 0.5f, -1.2f};

void EnemyManager::Start() { StartRoutine(WanderRoutine()); }

// Sounds given in the setup come first; otherwise the adapter to the audio manager answers, and it
// stays silent when there is no manager.
IEnemySounds& EnemyManager::Sounds() const { return _setup->sounds ? *_setup->sounds : _audioSounds; }

// --- roster ---

std::vector<EnemyPool*> EnemyManager::GetValidEnemyPools(int currentLevel) const {
    std::vector<EnemyPool*> valid;
    for (const auto& pool : _setup->enemyPools) {
        // The bound is inclusive: a pool with a minimum of 5 joins at level 5.
        if (EnemyPool* live = pool.Get(); live && live->MinLevelAppearance() <= currentLevel) valid.push_back(live);
    }
    return valid;
}

EnemyPool* EnemyManager::GetRandomEnemyPool(const std::vector<EnemyPool*>& enemyPools) const {
    std::vector<float> weights;
    weights.reserve(enemyPools.size());
    // One weight per pool in the same order, so the picked index leads straight back to its pool.
    for (const EnemyPool* pool : enemyPools) weights.push_back(pool->SpawnWeight());
    // The draw is made even for an empty list, so the generator's sequence does not depend on it.
    const float draw = engine::Random::Range(0.0f, SumWeights(weights));
    const int index = PickWeighted(weights, draw);
    return index < 0 ? nullptr : enemyPools[static_cast<size_t>(index)];
}

const EnemyTemplate* EnemyManager::ChooseTemplate(int currentLevel) const {
    EnemyPool* pool = GetRandomEnemyPool(GetValidEnemyPools(currentLevel));
    // An empty pool is caught here because GetRandomEnemy returns a reference and would have
    // nothing to refer to.
    if (!pool || pool->EnemyTemplates().empty()) {
        engine::Log::Errorf("No enemy pool can be used at level {}; the cell stays without an enemy.", currentLevel);
        return nullptr;
    }
    return &pool->GetRandomEnemy();
}

engine::SceneObject* EnemyManager::SpawnEnemy(int currentLevel, const glm::vec3& spawnPosition, int gridX, int gridY) {
    const EnemyTemplate* chosen = ChooseTemplate(currentLevel);
    if (!chosen) return nullptr;
    engine::SceneObject* copy = GetScene().Instantiate(chosen->build, spawnPosition, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    Enemy* enemy = copy ? copy->GetComponent<Enemy>() : nullptr;
    if (!enemy) {
        engine::Log::Errorf("Enemy template for level {} has no Enemy component; it is not placed.", currentLevel);
        // The copy is already in the scene, so it is removed at once; otherwise a figure the
        // roster does not know would stand on the cell.
        if (copy) GetScene().DestroyImmediate(copy);
        return nullptr;
    }
    engine::Transform& transform = copy->GetTransform();
    // Coin bags keep the spawn position, rotation and default facing; EliminateEnemy likewise
    // undoes the offset and tilt only for the others.
    if (enemy->Type() != EnemyType::CoinBag) {
        transform.SetPosition(transform.Position() + glm::vec3(0.0f, Constants::EnemyYOffset, 0.0f));
        // Facing by draw: a turn about the figure's own z (the grid's normal), +90 facing left.
        static constexpr Direction kFacingByDraw[4] = {Direction::Up, Direction::Left, Direction::Down, Direction::Right};
        // The draw is both table index and number of quarter turns: 2 turns the figure 180 degrees
        // and records Down. Table and angle must stay in step, since later turns start from the
        // recorded facing.
        const int draw = engine::Random::Range(0, 4);
        if (draw > 0) transform.Rotate(glm::vec3(0.0f, 0.0f, 1.0f), 90.0f * static_cast<float>(draw), engine::Space::Self);
        enemy->SetFacing(kFacingByDraw[draw]);
        // The tilt towards the camera comes after the turn, about the world x axis.
        transform.Rotate(glm::vec3(1.0f, 0.0f, 0.0f), Constants::EnemyFacingAngle, engine::Space::World);
    }
    if (engine::SceneObject* holder = _setup->enemyHolder.Get()) transform.SetParent(&holder->GetTransform(), true);
    copy->SetTag("Enemy");
    enemy->SetMatrixPos({gridX, gridY});
    enemy->SetRoster(this);
    AddEnemy(copy, enemy);
    return copy;
}

int EnemyManager::GetRandomEnemyCoinAmount(int currentLevel) const {
    // This is a fresh draw: it advances the random sequence and says nothing about an enemy
    // already spawned.
    const EnemyTemplate* chosen = ChooseTemplate(currentLevel);
    return chosen ? chosen->values.coinValue : 0;
}

EnemyType EnemyManager::GetRandomEnemyType(int currentLevel) const {
    const EnemyTemplate* chosen = ChooseTemplate(currentLevel);
    return chosen ? chosen->values.type : EnemyType::Soldier;
}

void EnemyManager::AddEnemy(engine::SceneObject* enemyObj, Enemy* enemyScript) {
    // The size before the push is the slot about to be filled. These indices hold because no
    // method here erases single entries from _enemyScripts; a removal in the middle would shift
    // the later ones.
    _scriptIndex[enemyObj] = _enemyScripts.size();
    _enemyScripts.push_back({enemyObj, enemyScript});
    _aliveEnemies.emplace_back(enemyObj);
}

void EnemyManager::ClearEnemies() {
    _enemyScripts.clear();
    _scriptIndex.clear();
    _aliveEnemies.clear();
}

Enemy* EnemyManager::GetEnemyScript(const engine::SceneObject* enemy) const {
    const auto it = _scriptIndex.find(enemy);
    // Null covers both an object that is not on the roster and an entry whose script is gone, so
    // callers need only one test.
    return it == _scriptIndex.end() ? nullptr : _enemyScripts[it->second].script.Get();
}

EnemyType EnemyManager::GetEnemyType(const engine::SceneObject* enemy) const {
    const Enemy* script = GetEnemyScript(enemy);
    return script ? script->Type() : EnemyType::Soldier;
}

bool EnemyManager::EnemyIsCoinBag(const engine::SceneObject* enemy) const {
    const Enemy* script = GetEnemyScript(enemy);
    return script && script->Type() == EnemyType::CoinBag;
}

int EnemyManager::GetEnemyCoins(const engine::SceneObject* enemy) const {
    const Enemy* script = GetEnemyScript(enemy);
    return script ? script->CoinValue() : 0;
}

// An empty cell makes FindEnemy return null, which is not on the roster, so the answer is 0.
int EnemyManager::GetEnemyCoins(GridPosition enemyPos) { return GetEnemyCoins(FindEnemy(enemyPos)); }

// --- wandering ---

int EnemyManager::MovingEnemyCap(int aliveEnemies) {
    // The product is truncated: 5 alive allow 3 movers (3.5 cut down), subject to the maximum. A
    // single enemy gives 0, which is raised to 1 so the last one can still wander.
    const int cap = static_cast<int>(static_cast<double>(aliveEnemies) * 0.7);
    if (cap == 0) return 1;
    return std::min(cap, MaxMovingEnemies);
}

engine::Routine EnemyManager::WanderRoutine() {
    while (true) {
        co_await engine::WaitForSeconds(engine::Random::Range(Constants::EnemyMinMoveDelay, Constants::EnemyMaxMoveDelay));
        WanderPass();
    }
}

void EnemyManager::WanderPass() {
    // An empty list would leave the index draw below without a valid result.
    if (_aliveEnemies.empty()) return;
    if (MovingEnemies() >= MovingEnemyCap(AliveEnemies())) return;
    // One pass starts at most one enemy. The tries are independent draws, so the same unsuitable
    // enemy may come up again and the pass may end with nobody moving.
    for (int attempt = 0; attempt < MoveAttempts; ++attempt) {
        engine::SceneObject* enemy = _aliveEnemies[static_cast<size_t>(engine::Random::Range(0, AliveEnemies()))].Get();
        // TryMoveEnemy comes last because it already carries out the move when it succeeds.
        if (enemy && !IsMoving(enemy) && TryMoveEnemy(enemy, Constants::EnemyMoveAnimationTime)) {
            StartRoutine(MovePause(enemy));
            return;
        }
    }
}

// The pointer serves only as a key and is not dereferenced, so the enemy may be gone by the time
// the pause ends.
engine::Routine EnemyManager::MovePause(const engine::SceneObject* enemy) {
    _movingEnemies.push_back(enemy);
    co_await engine::WaitForSeconds(MovePauseTime);
    // Searched again after the wait, since other pauses may have ended meanwhile and shifted the
    // entries.
    if (const auto it = std::find(_movingEnemies.begin(), _movingEnemies.end(), enemy); it != _movingEnemies.end()) {
        _movingEnemies.erase(it);
    }
}

bool EnemyManager::IsMoving(const engine::SceneObject* enemy) const {
    return std::find(_movingEnemies.begin(), _movingEnemies.end(), enemy) != _movingEnemies.end();
}

bool EnemyManager::TryMoveEnemy(engine::SceneObject* enemy, float time) {
    Enemy* script = GetEnemyScript(enemy);
    if (!script || !_setup->grid) return false;
    const GridPosition pos = script->MatrixPos();
    Direction valid[4];
    int count = 0;
    for (const Direction d : {Direction::Up, Direction::Right, Direction::Down, Direction::Left}) {
        if (_setup->grid->EnemyCanMove(pos, d)) valid[count++] = d;
    }
    // With no open side the draw below would have an empty range.
    if (!script->CanMove() || count == 0) return false;
    const Direction d = valid[engine::Random::Range(0, count)];
    const GridPosition target = MoveOneInDirection(pos, d);
    // The motion needs the old facing as its start, so it is called before SetFacing.
    if (_setup->motion) _setup->motion->RotateAndMoveEnemy(*enemy, target, script->Facing(), d, time);
    // The grid and the script's cell must change together, or lookups by position would disagree
    // with the grid's occupancy.
    _setup->grid->EnemyMoved(pos, target);
    script->SetFacing(d);
    script->SetMatrixPos(target);
    script->PlayMoveAnimation();
    return true;
}

void EnemyManager::StopMovingEnemy(engine::SceneObject* enemy) {
    if (Enemy* script = GetEnemyScript(enemy)) script->StopMoving();
}

void EnemyManager::ContinueMovingEnemy(engine::SceneObject* enemy) {
    if (Enemy* script = GetEnemyScript(enemy)) script->ContinueMoving();
}

void EnemyManager::RotateEnemy(engine::SceneObject* enemy, Direction finalDirection) {
    Enemy* script = GetEnemyScript(enemy);
    // An enemy already facing that way starts no motion.
    if (!script || script->Facing() == finalDirection) return;
    const Direction from = script->Facing();
    script->SetFacing(finalDirection);
    if (_setup->motion) _setup->motion->RotateEnemy(*enemy, from, finalDirection, RotateEnemyTime);
}

// --- lookups ---

engine::SceneObject* EnemyManager::FindEnemy(GridPosition pos) {
    // Eliminated enemies keep their entry and cell, so they match as well, and the first one added
    // wins. FindAliveEnemy is the lookup that skips them.
    for (const EnemyEntry& entry : _enemyScripts) {
        const Enemy* script = entry.script.Get();
        if (script && script->MatrixPos() == pos) return entry.object.Get();
    }
    engine::Log::Info("Didn't find enemy at " + ToString(pos));
    return nullptr;
}

engine::SceneObject* EnemyManager::FindAliveEnemy(GridPosition pos) const {
    for (const EnemyEntry& entry : _enemyScripts) {
        const Enemy* script = entry.script.Get();
        if (script && !script->Eliminated() && script->MatrixPos() == pos) return entry.object.Get();
    }
    return nullptr;
}

std::vector<engine::SceneObject*> EnemyManager::GetAliveEnemies() const {
    std::vector<engine::SceneObject*> alive;
    for (const EnemyEntry& entry : _enemyScripts) {
        const Enemy* script = entry.script.Get();
        // Goes by the eliminated flag, not by _aliveEnemies: an enemy between PreEliminateEnemy
        // and EliminateEnemy is still listed.
        if (script && !script->Eliminated()) alive.push_back(entry.object.Get());
    }
    return alive;
}

// --- the rock ---

int EnemyManager::CurrentRockDamage() const {
    if (const SkinManager* skins = _setup->skins.Get()) return skins->GetPlayerDamage();
    engine::Log::Error("There is no SkinManager for the rock's damage; using the default rock's 1.");
    return 1;
}

bool EnemyManager::CanFlattenEnemy(const engine::SceneObject* enemy) const {
    const Enemy* script = GetEnemyScript(enemy);
    // Equal is enough: damage 2 flattens an enemy with 2 health left, while one with 3 survives
    // with 1. It compares current health, so the answer belongs before DamageEnemy, not after.
    return script && CurrentRockDamage() >= script->CurrentHP();
}

void EnemyManager::PreDamageEnemy(engine::SceneObject* enemy, Direction rockDirection, float rotateTime) {
    Enemy* script = GetEnemyScript(enemy);
    if (!script) return;
    const Direction from = script->Facing();
    // The enemy turns to meet the rock: one rolling right is faced by looking left.
    const Direction facingRock = GetOppositeDirection(rockDirection);
    script->SetFacing(facingRock);
    if (_setup->motion) _setup->motion->RotateEnemy(*enemy, from, facingRock, rotateTime);
}

void EnemyManager::DamageEnemy(engine::SceneObject* enemy, Direction direction) {
    Enemy* script = GetEnemyScript(enemy);
    if (!script) return;
    // Read once, so the health lost and the number shown agree.
    const int damage = CurrentRockDamage();
    script->Damage(damage, direction);
    Sounds().PlayEnemySplat(enemy->GetTransform().Position());
    SpawnDamageText(damage, enemy->GetTransform().Position());
}

void EnemyManager::PreEliminateEnemy(engine::SceneObject* enemy, Direction rockDirection, float rotateTime) {
    Enemy* script = GetEnemyScript(enemy);
    if (!script) return;
    script->PlayDeathAnimation();
    const Direction from = script->Facing();
    const Direction facingRock = GetOppositeDirection(rockDirection);
    script->SetFacing(facingRock);
    // A coin bag records the new facing but its figure does not turn.
    if (script->Type() != EnemyType::CoinBag && _setup->motion) _setup->motion->RotateEnemy(*enemy, from, facingRock, rotateTime);
    // Taken out before the kill itself, so the wander pass cannot pick this enemy while the rock
    // is still on its way.
    RemoveFromAlive(enemy);
}

void EnemyManager::RemoveFromAlive(const engine::SceneObject* enemy) {
    const auto it = std::find_if(_aliveEnemies.begin(), _aliveEnemies.end(),
                                 [enemy](const engine::Ref<engine::SceneObject>& e) { return e.Get() == enemy; });
    // An enemy already taken out is simply not found, so a repeated call changes nothing.
    if (it != _aliveEnemies.end()) _aliveEnemies.erase(it);
}

void EnemyManager::EliminateEnemy(engine::SceneObject* enemy, Direction direction) {
    Enemy* script = GetEnemyScript(enemy);
    if (!script) return;
    // Any turn or step under way is finished before the transform is read; the offset and tilt
    // below must be taken from the end placement, not from one halfway.
    if (_setup->motion) _setup->motion->CompleteEnemyMotion(*enemy);
    engine::Transform& transform = enemy->GetTransform();
    if (script->Eliminated()) {
        engine::Log::Info("Tried to eliminate an eliminated enemy at " + ToString(transform.Position()));
        return;
    }
    // Marked before anything is shown or paid, so a second call stops at the test above and the
    // coins are earned once.
    script->SetEliminated(true);
    if (script->Type() == EnemyType::CoinBag) {
        script->OnKill();
        Sounds().PlayCoinBagSpill(transform.Position());
        // Hidden only after OnKill and the spill sound have used its position.
        enemy->SetActive(false);
    } else {
        // Lie flat on the cell: undo the spawn's offset and tilt, keep the facing turn.
        transform.SetPosition(transform.Position() - glm::vec3(0.0f, Constants::EnemyYOffset, 0.0f));
        transform.SetEulerAngles(transform.EulerAngles() - glm::vec3(Constants::EnemyFacingAngle, 0.0f, 0.0f));
        Sounds().PlayEnemyKill(0, script->Type(), transform.Position());
        SpawnDamageText(CurrentRockDamage(), transform.Position());
        // Called after the figure is lowered, because the bursts and the coin are placed from its
        // position.
        script->OnKill(direction);
    }
    // Coin bags and goblins both pay here; the spinning coin is only for show and adds nothing.
    if (Wallet* wallet = _setup->wallet.Get()) wallet->EarnLevelCoins(script->CoinValue());
}

void EnemyManager::SplatEnemy(engine::SceneObject* enemy, Direction direction) {
    Enemy* script = GetEnemyScript(enemy);
    // A splat alone changes neither health nor the roster, and coin bags have none.
    if (!script || script->Type() == EnemyType::CoinBag) return;
    script->Splat(direction);
    Sounds().PlayEnemySplat(enemy->GetTransform().Position());
}

void EnemyManager::SpawnDamageText(int damageAmount, const glm::vec3& pos) {
    if (!_setup->damageTextTemplate) return;
    engine::SceneObject* text =
        GetScene().Instantiate(_setup->damageTextTemplate, pos + DamageTextOffset, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    if (!text) return;
    for (const auto& component : text->Components()) {
        // The label is found by its interface, whichever component implements it. Only the first
        // match gets the number; a copy without one stays in the scene unchanged.
        if (auto* label = dynamic_cast<IScoreText*>(component.get())) {
            label->SetScoreText(std::to_string(damageAmount));
            return;
        }
    }
}

}  // namespace game
