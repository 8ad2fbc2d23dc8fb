/*
 * Builds a level's scene from its block matrix, moves the player's rock through it and plays the
 * start, hint and end effects. BuildLevel walks the matrix once and fills two grids, world
 * positions and paintable tiles, which the motion and painting code later looks up by row and
 * column. A roll is a pair of tweens on the rock beside a routine that paints the cells it
 * crosses, and _isMoving marks a move in progress. Configure has to come before BuildLevel, and
 * BuildLevel before PlacePlayerAt, which reads the stored positions. DestroyLevel and ExplodeLevel
 * find blocks by tag, so a block without the tag is missed by both.
 */
#include "game/presentation/LevelGraphicsManager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/platform/Haptics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "game/audio/GameAudioManager.h"
#include "game/core/EventManager.h"
#include "game/core/SwipeInput.h"
#include "game/enemies/EnemyManager.h"
#include "game/presentation/CameraManager.h"
#include "game/presentation/EnemyTweenMotion.h"
#include "game/progression/SaveManager.h"
#include "game/progression/SkinManager.h"

namespace game {
namespace {

using engine::Ref;
using engine::SceneObject;

constexpr const char* LevelBlockTag = "LevelBlock";
constexpr const char* PlayerTag = "Player";

// A cell outside the matrix counts as closed, just like a wall. Contains has to be asked first,
// because callers pass neighbours such as column -1.
bool IsOpen(const BlockMatrix& blocks, GridPosition p) { return blocks.Contains(p) && blocks.State(p) != BlockState::Solid; }

// A plain object tagged as the level's own, for scenes configured without art.
engine::Template PlainBlock(const char* name) {
    return [name](engine::Scene& scene) {
        SceneObject* block = scene.CreateObject(name);
        block->SetTag(LevelBlockTag);
        return block;
    };
}

}  // namespace

// --- Lifecycle -------------------------------------------------------------------------------------

void LevelGraphicsManager::Awake() {
    // A level built before SetLevelMaterials is called gets this random skin.
    RandomizeLevelMaterials();
}

void LevelGraphicsManager::OnDestroy() {
    // The floor material is shared and can outlive this component, so the pulse is completed,
    // which puts its glow back, before the sequence is dropped.
    ResetHighlightSequence();
    _unpaintedHighlightSequence.Kill();
}

void LevelGraphicsManager::Configure(Setup setup) {
    // GetRandomFloorTile indexes this list without a check, so it must hold at least one template.
    if (setup.floorTemplates.empty()) {
        setup.floorTemplates.push_back([](engine::Scene& scene) {
            SceneObject* tile = scene.CreateObject("Floor");
            tile->AddComponent<PaintableLevelBlock>();
            return tile;
        });
    }
    if (!setup.solidCubeTemplate) setup.solidCubeTemplate = PlainBlock("Wall");
    if (!setup.torchTemplate) setup.torchTemplate = PlainBlock("Torch");
    if (!setup.playerTemplate) {
        setup.playerTemplate = [](engine::Scene& scene) {
            SceneObject* rock = scene.CreateObject("Player");
            rock->SetTag(PlayerTag);
            // RockBody looks for the first child, so even the plain rock gets one to roll while
            // its root keeps its heading.
            scene.CreateObject("RockBody", &rock->GetTransform());
            return rock;
        };
    }
    _setup.Give(*this, std::move(setup));
}

// At least 1 even with no wall materials, so the random pick has a range to draw from and skin 0
// stays a valid choice.
int LevelGraphicsManager::MaterialSetCount() const { return std::max(1, static_cast<int>(_setup->wallMaterials.size())); }

// --- Building --------------------------------------------------------------------------------------

SceneObject* LevelGraphicsManager::Create(const engine::Template& objectTemplate, glm::vec3 position, glm::quat rotation) {
    return GetScene().Instantiate(objectTemplate, position, rotation);
}

engine::Template LevelGraphicsManager::GetRandomFloorTile() const {
    // The upper bound is exclusive: three templates give 0, 1 or 2. BuildLevel makes this pick for
    // every floor cell in scan order, so adding or moving a draw changes what a stored seed
    // rebuilds.
    const int index = engine::Random::Range(0, static_cast<int>(_setup->floorTemplates.size()));
    return _setup->floorTemplates[static_cast<size_t>(index)];
}

// Grid x is the row and grid y the column throughout. Row 0 is at the top and world y falls as
// rows grow, so the cell at row 2, column 3 lies three column pitches right of the origin and two
// row pitches below it.
void LevelGraphicsManager::BuildLevel(const Level& level) {
    const BlockMatrix& blocks = level.LevelBlocks();
    const int rows = level.LevelRows();
    const int columns = level.LevelColumns();
    _levelPositions.assign(static_cast<size_t>(rows), std::vector<glm::vec3>(static_cast<size_t>(columns)));
    _paintableCubes.assign(static_cast<size_t>(rows), std::vector<Ref<PaintableLevelBlock>>(static_cast<size_t>(columns)));

    // The reference cube gives both the position of cell (0, 0) and the cell size; without it the
    // level starts at the world origin with cubes of size 1. BuildFrame derives the same values
    // again, and the two must agree or the frame would not meet the cells.
    const glm::vec3 origin = _setup->refCube ? _setup->refCube->GetTransform().Position() : glm::vec3(0.0f);
    const glm::vec3 scale = _setup->refCube ? _setup->refCube->GetTransform().LossyScale() : glm::vec3(1.0f);
    const float columnPitch = scale.x + Constants::CubeSpacing;
    const float rowPitch = scale.y + Constants::CubeSpacing;
    engine::Transform* holder = _setup->levelHolder ? &_setup->levelHolder->GetTransform() : nullptr;
    // A skin with no material of its own in the list gives null, and the tiles then keep what
    // their template gave them. A negative skin turns into a huge index in the cast and ends the
    // same way.
    _currentUnpaintedFloorMaterial = static_cast<size_t>(_currentSkin) < _setup->unpaintedFloorMaterials.size()
                                         ? _setup->unpaintedFloorMaterials[static_cast<size_t>(_currentSkin)]
                                         : nullptr;
    const std::shared_ptr<engine::Material> painted = static_cast<size_t>(_currentSkin) < _setup->paintedFloorMaterials.size()
                                                          ? _setup->paintedFloorMaterials[static_cast<size_t>(_currentSkin)]
                                                          : nullptr;

    // Torches keep their distance: a few pools of warm light, not a lit corridor. The draws for each
    // candidate wall stay as they were, so a stored seed still rebuilds the same enemies.
    std::vector<GridPosition> torches;
    auto roomForTorch = [&torches](GridPosition cell) {
        // Distance is counted in rows plus columns. With a spacing of 5, a torch at (2, 3) refuses
        // one at (4, 5), which is 4 away, but allows one at (4, 6), exactly 5 away.
        return std::none_of(torches.begin(), torches.end(),
                            [cell](GridPosition t) { return std::abs(t.x - cell.x) + std::abs(t.y - cell.y) < TorchSpacing; });
    };

    // Positions accumulate by repeated addition, so a rebuilt level lands on exactly the same floats.
    std::vector<FarFloor::Cell> farCells(static_cast<size_t>(rows) * static_cast<size_t>(columns));
    glm::vec3 p = origin;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            _levelPositions[static_cast<size_t>(r)][static_cast<size_t>(c)] = p;
            const int32_t value = blocks.At(r, c);
            SceneObject* cell = nullptr;
            if (value == static_cast<int32_t>(BlockState::Solid)) {
                cell = Create(_setup->solidCubeTemplate, p, glm::quat(1, 0, 0, 0));
                SetWallMaterial(*cell);
            } else {
                cell = Create(GetRandomFloorTile(), p, glm::quat(1, 0, 0, 0));
                SetUnpaintedFloorMaterial(*cell);
                // Walls and floor tiles without this component leave their grid entry empty, which
                // PaintableAt reports as null.
                if (auto* tile = cell->GetComponent<PaintableLevelBlock>()) {
                    tile->PaintedMaterial = painted;
                    _paintableCubes[static_cast<size_t>(r)][static_cast<size_t>(c)] = tile;
                }
                farCells[static_cast<size_t>(r) * static_cast<size_t>(columns) + static_cast<size_t>(c)].tile =
                    cell->GetComponent<engine::MeshRenderer>();
                const bool left = IsOpen(blocks, {r, c - 1});
                const bool right = IsOpen(blocks, {r, c + 1});
                // A torch needs a closed cell to its left or right, so floor with open cells on
                // both sides is ruled out before any number is drawn.
                if (!(left && right) && engine::Random::Value() < Constants::TorchQtyFactor) {
                    const float v = engine::Random::Value();
                    // Unturned, the torch belongs to the left side. With just the left closed,
                    // both halves of v give no turn; with just the right closed, both give the
                    // half turn; with both closed, v decides, so 0.3 keeps it left and 0.7 turns
                    // it right.
                    const bool noTurn = (v <= 0.5f && !left) || (v > 0.5f && right);
                    const glm::quat turn = noTurn ? glm::quat(1, 0, 0, 0) : engine::Transform::EulerToQuat({0.0f, 0.0f, 180.0f});
                    if (roomForTorch({r, c})) {
                        torches.push_back({r, c});
                        Create(_setup->torchTemplate, p, turn);
                    }
                }
                if (value == static_cast<int32_t>(BlockState::EmptyEnemy)) {
                    // Raised in the middle of the scan: this cell's position is already stored,
                    // but cells further on still have none, so a listener that runs at once should
                    // use the position sent with the event.
                    EventManager::TriggerEvent(events::SpawnEnemy,
                                               EventArgs{}.Set(keys::Position, p).Set(keys::GridX, r).Set(keys::GridY, c));
                }
            }
            cell->SetName(std::to_string(r) + "." + std::to_string(c));
            cell->SetTag(LevelBlockTag);
            if (holder) cell->GetTransform().SetParent(holder, true);
            p.x += columnPitch;
        }
        p.x = origin.x;
        p.y -= rowPitch;
    }
    if (_setup->farFloor) {
        // Beside the level's holder, not in it: the holder's children are the level's cells.
        SceneObject* floor = GetScene().CreateObject("FarFloor");
        // Configure records where each tile stands as its home and treats a tile found elsewhere
        // as having left, so this must wait until the cells are created and parented. The row
        // pitch is negative because rows run downwards. Wall entries were left empty and are
        // skipped there.
        floor->AddComponent<FarFloor>()->Configure(rows, columns, origin, {columnPitch, -rowPitch}, std::move(farCells));
        _farFloor = floor;
    }
    BuildFrame(rows, columns);
}

void LevelGraphicsManager::BuildFrame(int levelRows, int levelColumns) {
    const glm::vec3 origin = _setup->refCube ? _setup->refCube->GetTransform().Position() : glm::vec3(0.0f);
    const glm::vec3 scale = _setup->refCube ? _setup->refCube->GetTransform().LossyScale() : glm::vec3(1.0f);
    const float px = scale.x + Constants::CubeSpacing;
    const float py = scale.y + Constants::CubeSpacing;
    engine::Transform* holder = _setup->frameHolder ? &_setup->frameHolder->GetTransform() : nullptr;

    auto place = [&](glm::vec3 q) {
        // No tag is set here, unlike on the level's cells. DestroyLevel and ExplodeCubes find a
        // frame block through the tag its template sets, as PlainBlock does.
        SceneObject* block = Create(_setup->solidCubeTemplate, q, glm::quat(1, 0, 0, 0));
        if (holder) block->GetTransform().SetParent(holder, true);
        SetWallMaterial(*block);
        _currentCube = block;
    };
    const glm::vec3 start{origin.x - px, origin.y + py, origin.z};
    glm::vec3 q = start;
    // Each side places its first corner and stops one step before the next, so no corner is built
    // twice. For 3 rows and 4 columns the sides take 5, 4, 5 and 4 blocks, 18 in all, which is the
    // 5 by 6 outline less its 12 inner cells.
    for (int i = 0; i < levelColumns + 1; ++i, q.x += px) place(q);
    const glm::vec3 topRight = q;
    for (int i = 0; i < levelRows + 1; ++i, q.y -= py) place(q);
    for (int i = 0; i < levelColumns + 1; ++i, q.x -= px) place(q);
    const glm::vec3 bottomLeft = q;
    for (int i = 0; i < levelRows + 1; ++i, q.y += py) place(q);

    // The third corner is read for its y alone, so the bottom left one serves. With 4 columns the
    // frame's corners lie at columns -1 and 4, and their middle, 1.5, is the middle of columns 0
    // to 3.
    _levelCenterPos = CalculateLevelCenter(start, topRight, bottomLeft, origin.z);
    _levelOffset = CalculateLevelOffset();
}

glm::vec3 LevelGraphicsManager::CalculateLevelCenter(glm::vec3 topLeft, glm::vec3 topRight, glm::vec3 bottomRight, float z) {
    return {(topLeft.x + topRight.x) * 0.5f, (topRight.y + bottomRight.y) * 0.5f, z};
}

// A position off the grid, or asked for before a level is built, gives the world origin rather
// than an error, and the caller cannot tell it from a real cell there.
glm::vec3 LevelGraphicsManager::PositionToXYZ(GridPosition position) const {
    if (position.x < 0 || position.x >= static_cast<int>(_levelPositions.size())) return glm::vec3(0.0f);
    const auto& row = _levelPositions[static_cast<size_t>(position.x)];
    if (position.y < 0 || position.y >= static_cast<int>(row.size())) return glm::vec3(0.0f);
    return row[static_cast<size_t>(position.y)];
}

// Null covers a cell off the grid, a wall and a tile that cannot be painted, so PaintPos can be
// called for any position.
PaintableLevelBlock* LevelGraphicsManager::PaintableAt(GridPosition position) const {
    if (position.x < 0 || position.x >= static_cast<int>(_paintableCubes.size())) return nullptr;
    const auto& row = _paintableCubes[static_cast<size_t>(position.x)];
    if (position.y < 0 || position.y >= static_cast<int>(row.size())) return nullptr;
    return row[static_cast<size_t>(position.y)].Get();
}

void LevelGraphicsManager::PaintPos(GridPosition position) {
    if (PaintableLevelBlock* tile = PaintableAt(position)) tile->Paint();
}

void LevelGraphicsManager::RandomizeLevelMaterials() { _currentSkin = engine::Random::Range(0, MaterialSetCount()); }

void LevelGraphicsManager::SetLevelMaterials(int materialNumber) {
    // An unknown number falls back to the first skin instead of keeping the current one.
    _currentSkin = (materialNumber >= 0 && materialNumber < MaterialSetCount()) ? materialNumber : 0;
}

void LevelGraphicsManager::DestroyLevel() {
    engine::Scene& scene = GetScene();
    // The far floor sits outside the holder and is given no level tag, so the sweep below would
    // not find it. It goes first because it holds the tiles' renderers by bare pointer.
    if (SceneObject* floor = _farFloor.Get()) scene.DestroyImmediate(floor);
    _farFloor.Reset();
    for (SceneObject* block : scene.FindObjectsWithTag(LevelBlockTag)) scene.DestroyImmediate(block);
    // Has to run while the rock still exists, since the tweens are found through its transform and
    // its body's.
    KillRockTweens();
    if (SceneObject* rock = scene.FindWithTag(PlayerTag)) scene.DestroyImmediate(rock);
    _playerBall.Reset();
    _playerParticles.Reset();
    _paintableCubes.clear();
    DestroyEnemies();
}

void LevelGraphicsManager::DestroyEnemies() {
    EnemyManager* roster = _setup->roster.Get();
    if (!roster) return;  // the scene is going
    // A copy: the roster's list must not change under the loop. The objects go at the end of the frame.
    const std::vector<EnemyEntry> enemies = roster->EnemyScripts();
    for (const EnemyEntry& entry : enemies) {
        if (entry.object) GetScene().Destroy(entry.object.Get());
    }
    roster->ClearEnemies();
}

// --- Rock motion -----------------------------------------------------------------------------------

engine::Template LevelGraphicsManager::PlayerRockTemplate() const {
    // A skin manager with at least one skin takes precedence; the configured template serves when
    // there is none.
    if (const SkinManager* skins = _setup->skins.Get(); skins && skins->GetSkinCount() > 0) return skins->GetPlayerRock();
    return _setup->playerTemplate;
}

engine::Transform* LevelGraphicsManager::RockBody() const {
    if (!_playerBall) return nullptr;
    // The roll turns the rock's body, its first child, so the trail on the root keeps its heading.
    engine::Transform& root = _playerBall->GetTransform();
    // A rock without children rolls as a whole, so callers get null only when there is no rock.
    return root.ChildCount() > 0 ? root.GetChild(0) : &root;
}

void LevelGraphicsManager::KillRockTweens() {
    // The final jump is stopped by its id, which works even when the rock's reference is already
    // empty.
    engine::Tweens::Kill("PlayerJump");
    if (!_playerBall) return;
    engine::Tweens::KillTarget(&_playerBall->GetTransform());
    if (engine::Transform* body = RockBody()) engine::Tweens::KillTarget(body);
}

void LevelGraphicsManager::PlacePlayerAt(GridPosition coordinates) {
    // Stays set until OnPlayerFallEnd, so ChangePlayerRock refuses to swap the rock during the
    // fall.
    _isMoving = true;
    const glm::vec3 target = PositionToXYZ(coordinates) + glm::vec3(0.0f, 0.0f, Constants::PlayerZOffset);
    const glm::vec3 start = target + glm::vec3(0.0f, 0.0f, Constants::LevelStartPlayerPosZ);
    // The previous level's jump ends here.
    KillRockTweens();
    SceneObject* rock = Create(PlayerRockTemplate(), start, glm::quat(1, 0, 0, 0));
    rock->SetName("Player");
    rock->SetTag(PlayerTag);
    _playerBall = rock;
    _playerParticles = rock->GetComponent<engine::ParticleSystem>();
    // The falling rock changes position every frame, and LateUpdate would raise dust for that if
    // this flag were still set from the last level.
    _particlesOn = false;
    _lastRockPosition = start;
    engine::Tweens::Move(rock->GetTransform(), target, Constants::LevelStartTime)
        .SetEase(engine::Ease::InCubic)
        .OnComplete([this, coordinates] { OnPlayerFallEnd(coordinates); });
    // Kept for JumpPlayerToCamera, whose fall ends below this spot and not below the cell where
    // the rock finished.
    _playerStartingPos = target;
}

// Swaps the rock for one from the current template while it rests, and returns false when there is
// no rock or it is busy. The new rock takes over position, heading and the body's turn, so the
// swap shows as a change of look alone.
bool LevelGraphicsManager::ChangePlayerRock() {
    SceneObject* old = _playerBall.Get();
    if (!old || _isMoving) return false;
    engine::Transform& oldRoot = old->GetTransform();
    engine::Transform* oldBody = RockBody();
    // _isMoving does not cover the jump at the level's end, so the tweens are asked as well. A
    // tween still running would be left working on the transform of the destroyed rock.
    if (const engine::TweenManager* tweens = engine::TweenManager::Current();
        tweens && (tweens->IsTweening(&oldRoot) || (oldBody && tweens->IsTweening(oldBody)))) {
        return false;
    }
    const glm::quat bodyTurn = oldBody ? oldBody->LocalRotation() : glm::quat(1, 0, 0, 0);
    SceneObject* rock = Create(PlayerRockTemplate(), oldRoot.Position(), oldRoot.Rotation());
    rock->SetName("Player");
    rock->SetTag(PlayerTag);
    // Removed at once, not at the end of the frame, so that a search for the Player tag cannot
    // find the old rock beside the new one.
    GetScene().DestroyImmediate(old);
    _playerBall = rock;
    if (engine::Transform* body = RockBody()) body->SetLocalRotation(bodyTurn);
    _playerParticles = rock->GetComponent<engine::ParticleSystem>();
    if (engine::ParticleSystem* trail = _playerParticles.Get()) trail->SetEmissionEnabled(false);
    _lastRockPosition = rock->GetTransform().Position();
    return true;
}

glm::vec3 LevelGraphicsManager::GetPlayerPosition() const {
    return _playerBall ? _playerBall->GetTransform().Position() : glm::vec3(0.0f);
}

void LevelGraphicsManager::FinishMove(bool plainRoll) {
    // Cleared before the event, so a listener that starts the next move or swaps the rock is not
    // turned away, nor its new flag wiped afterwards. A bounce ends without the event.
    _isMoving = false;
    if (plainRoll) EventManager::TriggerEvent(events::PlayerMoveEnded, EventArgs{});
}

engine::Transform* LevelGraphicsManager::BeginRockMove(Direction direction) {
    _isMoving = true;
    EnablePlayerMoveParticles(direction);
    if (!_playerBall) return nullptr;
    engine::Transform& rock = _playerBall->GetTransform();
    // Stops an unfinished slide, which would otherwise pull the root towards its old target along
    // with the new one. Tweens on the rock's body are not touched here.
    engine::Tweens::KillTarget(&rock);
    return &rock;
}

void LevelGraphicsManager::RollRock(engine::Transform& rock, const glm::vec3& target, Direction direction, float rotations,
                                    bool plainRoll) {
    // The ease must stay linear: PaintPositionsRoutine spreads its steps evenly over the same
    // PlayerMoveTime, and with any other curve the paint would run ahead of the rock or lag behind
    // it.
    engine::Tweens::Move(rock, target, Constants::PlayerMoveTime).SetEase(engine::Ease::Linear).OnComplete([this, plainRoll] {
        FinishMove(plainRoll);
    });
    RotatePlayer(direction, rotations);
}

glm::vec3 LevelGraphicsManager::RockRestingPosition(GridPosition cell) const {
    return PositionToXYZ(cell) + glm::vec3(0.0f, 0.0f, Constants::PlayerZOffset);
}

void LevelGraphicsManager::MovePlayer(GridPosition finalPos, Direction direction, float rotations) {
    if (engine::Transform* rock = BeginRockMove(direction))
        RollRock(*rock, RockRestingPosition(finalPos), direction, rotations, true);
}

void LevelGraphicsManager::MoveAndBounceBackPlayer(GridPosition finalPos, GridPosition /*bounceFromPos*/, Direction direction,
                                                   float rotations) {
    engine::Transform* rock = BeginRockMove(direction);
    if (!rock) return;
    const glm::vec3 target = RockRestingPosition(finalPos);
    // The comparison is exact, so a rock even slightly off its resting place rolls there instead
    // of jolting.
    if (GetPlayerPosition() != target) {
        RollRock(*rock, target, direction, rotations, false);
    } else {
        // Right against the enemy: the rock only jolts where it stands.
        engine::Tweens::ShakeRotation(*rock, 0.15f, 50.0f, 4, 90.0f, true).OnComplete([this] { FinishMove(false); });
    }
}

void LevelGraphicsManager::RotatePlayer(Direction direction, float rotations) {
    // One rotation is a full turn, so 1.5 gives 540 degrees. The axes are the world's, which keeps
    // the roll in line with the heading however the body has been turned by earlier rolls.
    const float a = 360.0f * rotations;
    glm::vec3 added{0.0f};
    switch (direction) {
        case Direction::Up: added = {a, 0.0f, 0.0f}; break;
        case Direction::Right: added = {0.0f, -a, 0.0f}; break;
        case Direction::Down: added = {-a, 0.0f, 0.0f}; break;
        case Direction::Left: added = {0.0f, a, 0.0f}; break;
        case Direction::NULL_: return;
    }
    if (engine::Transform* body = RockBody())
        engine::Tweens::RotateBy(*body, added, engine::Space::World, Constants::PlayerMoveTime);
}

void LevelGraphicsManager::EnablePlayerMoveParticles(Direction direction) {
    // This only allows dust; LateUpdate switches the emission itself, frame by frame.
    _particlesOn = true;
    engine::ParticleSystem* trail = _playerParticles.Get();
    if (!trail) return;
    // The dust leaves backwards from the rock's heading: (angle, 90, 0) with Up 90, Right 180, Down 270, Left 0.
    float angle = 0.0f;
    switch (direction) {
        case Direction::Up: angle = 90.0f; break;
        case Direction::Right: angle = 180.0f; break;
        case Direction::Down: angle = 270.0f; break;
        case Direction::Left: angle = 0.0f; break;
        case Direction::NULL_: return;
    }
    trail->settings.shapeRotation = {angle, 90.0f, 0.0f};
}

void LevelGraphicsManager::DisablePlayerMoveParticles() {
    _particlesOn = false;
    if (engine::ParticleSystem* trail = _playerParticles.Get()) trail->SetEmissionEnabled(false);
}

void LevelGraphicsManager::LateUpdate() {
    // The trail stays switched on between rolls, but a resting rock raises no dust: it only emits on
    // frames in which the rock has moved.
    engine::ParticleSystem* trail = _playerParticles.Get();
    if (!trail || !_playerBall) return;
    const glm::vec3 position = GetPlayerPosition();
    trail->SetEmissionEnabled(_particlesOn && position != _lastRockPosition);
    // Stored on frames without dust too, so the next comparison is with the previous frame and not
    // with the place where dust last rose.
    _lastRockPosition = position;
}

void LevelGraphicsManager::ResetPlayerRotation() {
    if (_playerBall) _playerBall->GetTransform().SetEulerAngles(glm::vec3(0.0f));
}

// Paints the cells from start to end in step with the roll, both ends included. A roll of 4 cells
// paints 5 tiles: the first at once, then one after each quarter of PlayerMoveTime. The arguments
// are taken by value because the routine goes on after its caller has returned.
engine::Routine LevelGraphicsManager::PaintPositionsRoutine(GridPosition startPos, GridPosition endPos, Direction direction) {
    int length = 0;
    if (direction == Direction::Up || direction == Direction::Down) length = std::abs(endPos.x - startPos.x);
    if (direction == Direction::Left || direction == Direction::Right) length = std::abs(endPos.y - startPos.y);
    if (length == 0) co_return;  // callers start it for rolls of at least one cell
    const float wait = Constants::PlayerMoveTime / static_cast<float>(length);
    // Each step is timed from the start of the roll, not from the frame the last one ran, so frame
    // rounding does not add up and the last tile turns when the rock arrives.
    const double start = engine::Time::Now();
    for (int i = 0; i <= length; ++i) {
        GridPosition cell = startPos;
        switch (direction) {
            // Rows are numbered downwards, so moving up lowers x.
            case Direction::Up: cell.x -= i; break;
            case Direction::Down: cell.x += i; break;
            case Direction::Left: cell.y -= i; break;
            case Direction::Right: cell.y += i; break;
            case Direction::NULL_: break;
        }
        PaintPos(cell);
        // Leaves before the wait, so the routine ends with the last tile and not one step later.
        if (i == length) break;
        const double next = start + static_cast<double>(wait) * (i + 1);
        co_await engine::WaitForSeconds(static_cast<float>(next - engine::Time::Now()));
    }
}

void LevelGraphicsManager::DelayedPaintPositions(GridPosition startPos, GridPosition endPos, Direction direction) {
    StartRoutine(PaintPositionsRoutine(startPos, endPos, direction));
}

// --- Enemy motion ----------------------------------------------------------------------------------

int LevelGraphicsManager::GetRotationFromDirections(Direction startDir, Direction endDir) {
    // The turn about z, in degrees, from one heading to the other. This relies on the four
    // headings being numbered consecutively round the circle: a step of 3 wraps round and equals a
    // step of -1, hence 90 for both. Steps of 2 and -2 reach the same heading by sweeping opposite
    // ways.
    switch (static_cast<int>(endDir) - static_cast<int>(startDir)) {
        case -3: return -90;
        case -2: return 180;
        case -1: return 90;
        case 0: return 0;
        case 1: return -90;
        case 2: return -180;
        case 3: return 90;
        default: return 0;
    }
}

void LevelGraphicsManager::RotateAndMoveEnemy(SceneObject* enemy, GridPosition endPos, Direction startDir, Direction endDir,
                                              float time) {
    if (!enemy) return;
    const glm::vec3 target = PositionToXYZ(endPos) + glm::vec3(0.0f, Constants::EnemyYOffset, 0.0f);
    EnemyTweenMotion::TurnAndStep(*enemy, target, startDir, endDir, time);
}

void LevelGraphicsManager::RotateEnemy(SceneObject* enemy, Direction startDir, Direction endDir, float time) {
    if (enemy) EnemyTweenMotion::Turn(*enemy, startDir, endDir, time);
}

// --- Start and end effects -------------------------------------------------------------------------

void LevelGraphicsManager::OnPlayerFallEnd(GridPosition playerPos) {
    // The starting cell is painted by the landing itself, before any roll has crossed it.
    PaintPos(playerPos);
    if (_setup->rockCrashParticle && _playerBall) Create(_setup->rockCrashParticle, GetPlayerPosition(), glm::quat(1, 0, 0, 0));
    // The crash particle may be missing, but the cameras, audio and input are used without a
    // check, so the setup must supply them before a rock lands.
    _setup->cameras->ZPunchCamera(Constants::LevelStartCameraPunchHeight, Constants::LevelStartCameraPunchDuration);
    _setup->audio->PlayRockCrash();
    VibrateMedium();
    _setup->input->ResumeSwipeCatch();
    _isMoving = false;
}

void LevelGraphicsManager::HighlightUnpaintedFloors() {
    // An earlier pulse must be finished before the colour is read below. Otherwise a half-risen
    // glow would be taken for the resting colour, and each early repeat would leave the floor
    // brighter.
    ResetHighlightSequence();
    ++_highlightCount;
    engine::Material* material = _currentUnpaintedFloorMaterial.get();
    if (!material) return;
    // Every unpainted tile shares this material, so they all glow at once and painted ones never do.
    const glm::vec4 c = material->GetColor(engine::Material::kEmissionColor);
    // Both closures hold the material by bare pointer and rely on its owners keeping it alive
    // while the sequence runs.
    auto get = [material] { return material->GetColor(engine::Material::kEmissionColor); };
    auto set = [material](const glm::vec4& value) { material->SetColor(engine::Material::kEmissionColor, value); };
    // With reduced motion the hint swells and fades slowly at half the strength: a glow, not a flash.
    const bool gentle = SaveManager::ReducedMotionOn();
    // Only the alpha of the emission changes, while its colour stays as it is. Alpha acts as the
    // glow's strength: FarFloor multiplies the colour by it when it copies a tile, so the hint
    // shows in the far view too.
    const float alpha = gentle ? HighlightAlpha * 0.5f : HighlightAlpha;
    const float rise = gentle ? GentleHighlightRiseTime : HighlightRiseTime;
    _unpaintedHighlightSequence = engine::Tweens::Sequence();
    _unpaintedHighlightSequence
        .Append(engine::Tweens::To<glm::vec4>(get, set, glm::vec4(c.r, c.g, c.b, alpha), rise)
                    .SetEase(gentle ? engine::Ease::InOutSine : engine::Ease::OutQuad))
        .Append(engine::Tweens::To<glm::vec4>(get, set, c, HighlightFallTime).SetEase(engine::Ease::InCubic))
        .SetTarget(*this);
}

void LevelGraphicsManager::RefreshPaintMarks() {
    for (const auto& row : _paintableCubes) {
        for (const engine::Ref<PaintableLevelBlock>& tile : row) {
            if (PaintableLevelBlock* t = tile.Get()) t->RefreshPaintMark();
        }
    }
}

// Completing rather than killing jumps to the end of the fall, where the material has its resting
// glow again; a kill would leave the shared material stuck at whatever brightness it had reached.
void LevelGraphicsManager::ResetHighlightSequence() { _unpaintedHighlightSequence.Complete(); }

void LevelGraphicsManager::ExplodeLevel(float spreadForce, float rotateFactor) {
    if (SaveManager::ReducedMotionOn()) {
        // A gentler end: the blocks drift apart and turn slowly instead of flying.
        spreadForce *= ReducedMotionSpreadFactor;
        // Both values are local copies, so the caller's numbers stay as they were, and blocks and
        // enemies get the same reduction.
        rotateFactor *= ReducedMotionSpinFactor;
    }
    ExplodeCubes(spreadForce, rotateFactor);
    ExplodeEnemies(spreadForce, rotateFactor);
}

void LevelGraphicsManager::Throw(SceneObject& object, glm::vec3 from, float spreadForce, float rotateFactor) {
    glm::vec3 d = object.GetTransform().Position() - from;
    // An object exactly at the source has no direction, and normalizing a zero vector would give
    // invalid numbers that spread into the body. It gets a random direction in the level's plane,
    // or straight along x if both draws are zero.
    if (glm::dot(d, d) == 0.0f) {
        d = glm::vec3(engine::Random::Range(0.0f, 1.0f), engine::Random::Range(0.0f, 1.0f), 0.0f);
        if (glm::dot(d, d) == 0.0f) d = {1.0f, 0.0f, 0.0f};
    }
    // Distance drops out here: near and far objects get the same push apart from the random
    // factor. With a spread force of 400, each gets between 200 and 400.
    d = glm::normalize(d);
    // Bodies join the physics world here, when they start to matter (see content::FloorTiles).
    engine::RigidBody* body = object.GetComponent<engine::RigidBody>();
    if (!body) {
        body = object.AddComponent<engine::RigidBody>();
        // An object with no renderer of its own, such as a root whose parts carry the meshes, gets
        // a fixed size. A body that was already there keeps the size it has.
        if (!object.GetComponent<engine::MeshRenderer>()) body->size = EnemyBodySize;
    }
    body->Release();
    const float s = engine::Random::Range(0.5f, 1.0f);
    const glm::vec3 torque(engine::Random::Range(10.0f, 50.0f), engine::Random::Range(10.0f, 50.0f),
                           engine::Random::Range(10.0f, 50.0f));
    body->AddForce(d * spreadForce * s, engine::ForceMode::Force);
    body->AddTorque(torque * rotateFactor, engine::ForceMode::Force);
}

void LevelGraphicsManager::ExplodeCubes(float spreadForce, float rotateFactor) {
    // This sets gravity for the whole physics world, and nothing here puts it back afterwards.
    if (engine::PhysicsWorld* world = engine::PhysicsWorld::Current()) world->SetGravity(ExplosionGravity);
    const glm::vec3 rock = GetPlayerPosition();
    // The blocks fly away from the rock, whereas the enemies are thrown from the level's centre. A
    // floor tile that moves off its home is also handed back by FarFloor to draw itself.
    for (SceneObject* block : GetScene().FindObjectsWithTag(LevelBlockTag)) Throw(*block, rock, spreadForce, rotateFactor);
}

void LevelGraphicsManager::ExplodeEnemies(float spreadForce, float rotateFactor) {
    EnemyManager* roster = _setup->roster.Get();
    if (!roster) return;
    for (const EnemyEntry& entry : std::vector<EnemyEntry>(roster->EnemyScripts())) {
        if (SceneObject* enemy = entry.object.Get()) {
            // A turn or step still running would go on writing the transform and fight the physics
            // body that Throw starts.
            engine::Tweens::KillTarget(&enemy->GetTransform());
            Throw(*enemy, _levelCenterPos, spreadForce, rotateFactor);
        }
    }
    // The enemy objects are not destroyed here, since they are still flying; removing them is left
    // to DestroyEnemies.
    roster->ClearAliveEnemies();
}

void LevelGraphicsManager::JumpPlayerToCamera(float time) {
    DisablePlayerMoveParticles();
    if (!_playerBall) return;
    engine::Transform& rock = _playerBall->GetTransform();
    // Must come before the new tweens are made, because it stops everything on the rock, including
    // a jump with the same id.
    KillRockTweens();
    const glm::vec3 fallEnd = _playerStartingPos + glm::vec3(0.0f, 0.0f, Constants::LevelEndPlayerFallDistance);
    // Used when there is no camera manager; otherwise the manager's own centre replaces it.
    glm::vec3 centre = _levelCenterPos + _levelOffset;
    float cameraZ = centre.z;
    if (const CameraManager* cameras = _setup->cameras.Get()) {
        centre = cameras->CenterCameraPos();
        if (const engine::Camera* camera = cameras->MainCamera()) cameraZ = camera->GetTransform().Position().z;
    }
    // The apex is half the camera's z nearer to the level than the centre point. With both the
    // centre and the camera at z -10 it lies at -5, midway between the camera and the plane at z
    // 0.
    const glm::vec3 apex = centre - glm::vec3(0.0f, 0.0f, cameraZ * 0.5f);
    // The spin turns the root, not the body as a roll does, and lasts for both parts of the jump:
    // with a time of 2 the rock rises for 0.8 seconds, falls for 1.2 and turns for 2.
    engine::Tweens::RotateBy(rock, glm::vec3(360.0f), engine::Space::Self, time * 0.4f + time * 0.6f);
    engine::Tweens::Sequence()
        .Append(engine::Tweens::Move(rock, apex, time * 0.4f).SetEase(engine::Ease::OutQuad))
        .Append(engine::Tweens::Move(rock, fallEnd, time * 0.6f).SetEase(engine::Ease::InQuad))
        .SetId("PlayerJump")
        .SetTarget(&rock, *_playerBall);
}

// --- Visuals ---------------------------------------------------------------------------------------

void LevelGraphicsManager::SetWallMaterial(SceneObject& block) {
    // A skin without a wall material leaves the block with its template's look.
    if (static_cast<size_t>(_currentSkin) >= _setup->wallMaterials.size()) return;
    if (auto* renderer = block.GetComponent<engine::MeshRenderer>()) {
        // Set as a shared material, so the walls of a level use one object and a change to it
        // shows on them all.
        renderer->SetSharedMaterial(_setup->wallMaterials[static_cast<size_t>(_currentSkin)]);
    }
}

void LevelGraphicsManager::SetUnpaintedFloorMaterial(SceneObject& tile) {
    // Tiles must share this very material, because HighlightUnpaintedFloors makes them glow by
    // changing it alone; a copy per tile would stay dark.
    if (!_currentUnpaintedFloorMaterial) return;
    if (auto* renderer = tile.GetComponent<engine::MeshRenderer>()) renderer->SetSharedMaterial(_currentUnpaintedFloorMaterial);
}

void LevelGraphicsManager::VibrateMedium() {
    if (_setup->save->_vibrationStatus) engine::Haptics::Impact(engine::HapticStyle::Medium);
}

}  // namespace game
