#pragma once
// Tuning values the game's rules are built on, and the three enumerations every subsystem shares.
// The numbers are behaviour: the rules say how each is used.

#include <cstdint>
#include <string_view>

namespace game {

struct Constants {
    Constants() = delete;

    static constexpr float CubeSpacing = 0.0f;
    static constexpr float CameraAngle = 0.2f;
    static constexpr float CameraPositionZ = -70.0f;
    static constexpr float CameraShakeFactor = 0.1f;
    static constexpr float CameraShakeTime = 0.1f;
    static constexpr float LevelStartTime = 1.5f;  // the rock's drop onto a new level
    static constexpr float LevelStartPlayerPosZ = -70.0f;
    static constexpr float LevelStartCameraPunchHeight = -2.0f;
    static constexpr float LevelStartCameraPunchDuration = 0.4f;
    static constexpr float LevelCubeHighlightWaitTime = 3.0f;         // idle seconds before the unpainted-floor hint
    static constexpr float LevelCubeHighlightUnpaintedAmount = 0.4f;  // hint only below this unpainted ratio
    static constexpr float ThreeStarSecondsPerCell = 0.35f;  // the level timer's first stage, per walkable cell
    static constexpr float LevelEndAdDelay = 0.5f;
    static constexpr float LevelEndTime = 2.0f;                  // level switch delay
    static constexpr float LevelEndBlockForce = 1000.0f;         // level explosion force
    static constexpr float LevelEndBlockRotationFactor = 50.0f;  // level explosion spin
    static constexpr float LevelEndPlayerFallDistance = 15.0f;
    static constexpr float LevelEndEnemyHeight = 15.0f;
    static constexpr float MediumEnemyChance = 0.4f;
    static constexpr float HighEnemyChance = 0.05f;
    static constexpr int RouletteSpinMin = 5;
    static constexpr int RouletteSpinMax = 10;
    static constexpr float RouletteSpinTime = 7.0f;
    static constexpr float PlayerZOffset = -0.3f;
    static constexpr float PlayerMoveTime = 0.4f;             // one roll, whatever its length
    static constexpr float PlayerSwipeCooldownFactor = 0.8f;  // input pause = PlayerMoveTime x this
    static constexpr int PlayerCubesPerRotation = 4;          // cells rolled per full turn of the rock
    static constexpr float EnemyMinMoveDelay = 0.1f;
    static constexpr float EnemyMaxMoveDelay = 0.6f;
    static constexpr float EnemyMoveAnimationTime = 0.4f;
    static constexpr float EnemyAnimationRotateFactor = -2.0f;
    static constexpr float EnemyFacingAngle = 50.0f;
    static constexpr float EnemyYOffset = -0.3f;
    static constexpr float EnemyCoinZOffset = -0.4f;
    static constexpr float EnemyHeadAnimationChance = 0.1f;
    static constexpr int RandomLevelMinRange = 10;   // lowest level file used for a random level
    static constexpr int RandomLevelMaxRange = 100;  // exclusive upper bound of that range
    static constexpr float RotateChance = 0.5f;
    static constexpr float HorizontalMirrorChance = 0.5f;
    static constexpr float VerticalMirrorChance = 0.5f;
    static constexpr float EnemyQtyFactor = 0.3f;  // share of free cells that receive an enemy
    static constexpr float TorchQtyFactor = 0.2f;

    // The state of one grid cell; the numbers are what level grids and event payloads hold.
    enum class BlockState : int32_t {
        Solid = 0,  // wall
        Empty = 1,  // floor not yet painted
        Painted = 2,
        EmptyEnemy = 3,         // a living enemy on unpainted floor
        PaintedEnemy = 4,       // a living enemy on painted floor
        FlattenedEnemy = 5,     // a flattened body; counts as painted
        FlattenedAndEnemy = 6,  // a living enemy standing on a flattened body
    };

    // A move or swipe direction; NULL_ marks that no swipe is pending.
    enum class Direction : int32_t { Up = 0, Right = 1, Down = 2, Left = 3, NULL_ = 4 };

    enum class EnemyType : int32_t { CoinBag = 0, Soldier = 1, Royal = 2, Shield = 3, Brute = 4 };
};

using BlockState = Constants::BlockState;
using Direction = Constants::Direction;
using EnemyType = Constants::EnemyType;

std::string_view ToString(Direction direction);
std::string_view ToString(EnemyType type);
std::string_view ToString(BlockState state);

}  // namespace game
