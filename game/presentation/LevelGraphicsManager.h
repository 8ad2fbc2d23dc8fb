#pragma once
// Shows the level grid: builds the cell and frame blocks, announces the enemy cells, animates the rock
// (its drop, rolls, bounces and painting), and plays the level's landing and explosion.
//
// Sections: lifecycle | building | rock motion | enemy motion | start and end effects | visuals.

#include <array>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Configured.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/SingleInstance.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/SequenceHandle.h"
#include "game/core/Constants.h"
#include "game/core/GridPosition.h"
#include "game/levels/Level.h"
#include "game/levels/LevelFileParser.h"
#include "game/presentation/FarFloor.h"
#include "game/presentation/PaintableLevelBlock.h"

namespace game {

class CameraManager;
class EnemyManager;
class GameAudioManager;
class SaveManager;
class SkinManager;
class SwipeInput;

class LevelGraphicsManager : public engine::SingleInstance<LevelGraphicsManager> {
public:
    // Scene configuration, given once by Configure inside the build scope; the code only reads it.
    struct Setup {
        engine::Ref<engine::SceneObject> levelHolder;  // parent of every cell object
        engine::Ref<engine::SceneObject> frameHolder;  // parent of every frame block
        engine::Ref<engine::SceneObject> refCube;      // cell (0, 0): its position, its world scale the pitch
        std::vector<engine::Template> floorTemplates;  // floor tile variants, each with a PaintableLevelBlock
        engine::Template solidCubeTemplate;            // wall block; carries the tag "LevelBlock" itself
        engine::Template torchTemplate;                // hangs on the wall to the left of its cell
        engine::Template rockCrashParticle;            // burst where the rock lands
        engine::Template playerTemplate;               // the rock when no skin catalogue is in the scene
        // The material sets, indexed alike; the wall list's length is the number of sets.
        std::vector<std::shared_ptr<engine::Material>> wallMaterials;
        std::vector<std::shared_ptr<engine::Material>> unpaintedFloorMaterials;
        std::vector<std::shared_ptr<engine::Material>> paintedFloorMaterials;
        glm::vec3 coinDestinationScreenPosition{0.0f};  // configured; nothing reads it
        // Levels whose every tile is tiny on screen draw their floor as one slab grid (FarFloor).
        bool farFloor = false;
        engine::Required<EnemyManager> roster;     // its enemies go with the level
        engine::Required<SkinManager> skins;       // the rock in use
        engine::Required<CameraManager> cameras;   // punched when the rock lands; where the rock jumps to
        engine::Required<GameAudioManager> audio;
        engine::Required<SwipeInput> input;        // resumed once the rock has landed
        engine::Required<SaveManager> save;        // the vibration setting
    };
    void Configure(Setup setup);

    // --- Building ---
    void BuildLevel(const Level& level);
    void BuildFrame(int levelRows, int levelColumns);
    glm::vec3 PositionToXYZ(GridPosition position) const;
    static glm::vec3 CalculateLevelCenter(glm::vec3 topLeft, glm::vec3 topRight, glm::vec3 bottomRight, float z);
    static glm::vec3 CalculateLevelOffset() { return {0.0f, -0.24434708f, -70.0f}; }
    glm::vec3 LevelCenterPos() const { return _levelCenterPos; }
    glm::vec3 LevelCameraOffset() const { return _levelOffset; }
    void PaintPos(GridPosition position);
    // The floor tile of a cell; null at walls and outside the built level.
    PaintableLevelBlock* PaintableAt(GridPosition position) const;
    void RandomizeLevelMaterials();
    void SetLevelMaterials(int materialNumber);
    int CurrentMaterialSet() const { return _currentSkin; }
    int MaterialSetCount() const;
    // The unpainted floor material of the current set, shared by every unpainted tile (the glow's target).
    engine::Material* CurrentUnpaintedFloorMaterial() const { return _currentUnpaintedFloorMaterial.get(); }
    // Removes the built level, the rock and the enemies.
    void DestroyLevel();

    // --- Rock motion ---
    // Creates the rock above its start cell and drops it in over LevelStartTime.
    void PlacePlayerAt(GridPosition coordinates);
    // Swaps the rock at rest on the board for the current skin's, in the same place and pose (a rock
    // bought or chosen over a level); false, and nothing changes, while it rolls, falls or jumps.
    bool ChangePlayerRock();
    glm::vec3 GetPlayerPosition() const;
    bool IsMoving() const { return _isMoving; }
    engine::SceneObject* PlayerBall() const { return _playerBall.Get(); }
    // A plain roll to finalPos over PlayerMoveTime, whatever its length; ends with "PlayerMoveEnded".
    void MovePlayer(GridPosition finalPos, Direction direction, float rotations);
    // A roll that ends against an enemy too strong to flatten; ends without "PlayerMoveEnded".
    void MoveAndBounceBackPlayer(GridPosition finalPos, GridPosition bounceFromPos, Direction direction, float rotations);
    void RotatePlayer(Direction direction, float rotations);
    void EnablePlayerMoveParticles(Direction direction);
    void DisablePlayerMoveParticles();
    void ResetPlayerRotation();
    // Paints the crossed tiles one after the other while the rock rolls (length + 1 tiles in 0.4 s).
    engine::Routine PaintPositionsRoutine(GridPosition startPos, GridPosition endPos, Direction direction);
    void DelayedPaintPositions(GridPosition startPos, GridPosition endPos, Direction direction);

    // --- Enemy motion ---
    void RotateAndMoveEnemy(engine::SceneObject* enemy, GridPosition endPos, Direction startDir, Direction endDir, float time);
    void RotateEnemy(engine::SceneObject* enemy, Direction startDir, Direction endDir, float time);
    static int GetRotationFromDirections(Direction startDir, Direction endDir);

    // --- Start and end effects ---
    void OnPlayerFallEnd(GridPosition playerPos);
    void HighlightUnpaintedFloors();
    // Patterned paint was switched: every painted tile of the level shows or hides its stripes now.
    void RefreshPaintMarks();
    void ResetHighlightSequence();
    void ExplodeLevel(float spreadForce, float rotateFactor);
    void ExplodeCubes(float spreadForce, float rotateFactor);
    void ExplodeEnemies(float spreadForce, float rotateFactor);
    // The rock leaps towards the camera and falls back through the floor over `time`.
    void JumpPlayerToCamera(float time);
    // Times the unpainted-floor glow has started.
    int HighlightCount() const { return _highlightCount; }
    static constexpr float HighlightRiseTime = 0.3f;
    static constexpr float HighlightFallTime = 2.0f;
    static constexpr float HighlightAlpha = 0.8f;
    static constexpr float GentleHighlightRiseTime = 1.2f;
    static constexpr float ReducedMotionSpreadFactor = 0.3f;
    static constexpr float ReducedMotionSpinFactor = 0.15f;
    // Torches stand at least this many cells apart (along rows plus along columns).
    static constexpr int TorchSpacing = 5;
    // Released blocks fall away from the camera, into the dark below the floor.
    static constexpr glm::vec3 ExplosionGravity{0.0f, -3.0f, 18.0f};
    // The box thrown for an object without a mesh of its own (an enemy figure's root).
    static constexpr glm::vec3 EnemyBodySize{0.6f, 0.6f, 0.8f};

protected:
    void Awake() override;
    void OnDestroy() override;
    void LateUpdate() override;

private:
    engine::SceneObject* Create(const engine::Template& objectTemplate, glm::vec3 position, glm::quat rotation);
    engine::Template GetRandomFloorTile() const;
    engine::Template PlayerRockTemplate() const;
    engine::Transform* RockBody() const;
    void KillRockTweens();
    void FinishMove(bool plainRoll);
    // Marks the rock moving and stops its running motion; nullptr when there is no rock.
    engine::Transform* BeginRockMove(Direction direction);
    // The 0.4 s roll to `target` with its spin; a plain roll announces its end.
    void RollRock(engine::Transform& rock, const glm::vec3& target, Direction direction, float rotations, bool plainRoll);
    glm::vec3 RockRestingPosition(GridPosition cell) const;
    void DestroyEnemies();
    static void Throw(engine::SceneObject& object, glm::vec3 from, float spreadForce, float rotateFactor);

    void SetWallMaterial(engine::SceneObject& block);
    void SetUnpaintedFloorMaterial(engine::SceneObject& tile);
    void VibrateMedium();

    engine::Configured<Setup> _setup;  // given once by Configure, read-only after
    int _currentSkin = 0;
    engine::Ref<engine::SceneObject> _playerBall;
    engine::Ref<engine::ParticleSystem> _playerParticles;
    engine::Ref<engine::SceneObject> _currentCube;
    engine::Ref<engine::SceneObject> _farFloor;  // the level's FarFloor, while it is built
    std::shared_ptr<engine::Material> _currentUnpaintedFloorMaterial;
    std::vector<std::vector<glm::vec3>> _levelPositions;  // by row, then column, of the level built
    std::vector<std::vector<engine::Ref<PaintableLevelBlock>>> _paintableCubes;
    glm::vec3 _levelCenterPos{0.0f};
    glm::vec3 _levelOffset{0.0f};
    glm::vec3 _playerStartingPos{0.0f};
    engine::SequenceHandle _unpaintedHighlightSequence;
    bool _isMoving = false;
    bool _particlesOn = false;
    glm::vec3 _lastRockPosition{0.0f};
    int _highlightCount = 0;
};

}  // namespace game
