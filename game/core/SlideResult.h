#pragma once
// Everything one swipe decided, as data: LevelManager turns it into events, sounds and animation.

#include <vector>

#include "game/core/Constants.h"
#include "game/core/GridPosition.h"

namespace game {

// An enemy the rock reaches, and when within the 0.4 s roll it gets there.
struct EnemyContact {
    GridPosition cell;
    float delay = 0.0f;

    friend bool operator==(const EnemyContact&, const EnemyContact&) = default;
};

struct CellChange {
    GridPosition cell;
    BlockState state = BlockState::Solid;
};

struct SlideResult {
    Direction direction = Direction::NULL_;
    GridPosition start;                   // the rock's cell before the swipe
    GridPosition stop;                    // the rock's cell after it (start when it did not roll)
    int length = 0;                       // cells rolled
    bool bounce = false;                  // stopped by an enemy too strong to flatten
    std::vector<GridPosition> painted;    // cells that went from unpainted to painted, in roll order
    std::vector<CellChange> changes;      // every cell write, in the order the rules make them
    std::vector<EnemyContact> damaged;    // "DamageEnemy": at most the one enemy that stopped the rock
    std::vector<EnemyContact> flattened;  // "DestroyEnemy", in the order the rock reached them
    std::vector<EnemyContact> splatted;   // "SplatEnemy": old bodies rolled over

    // The move counts ("PlayerMoved", roll animation, idle timer) only when the rock rolled.
    bool Counted() const { return length >= 1; }
    // Blocked at once by a wall or the edge: nothing at all follows.
    bool Nothing() const { return length == 0 && !bounce; }
    // Turns of the rock for the roll animation: 4 cells make one turn.
    float Rotations() const { return static_cast<float>(length) / static_cast<float>(Constants::PlayerCubesPerRotation); }
    // The cell the rock bounces back from (the strong enemy's), when bounce is set.
    GridPosition BounceFrom() const { return MoveOneInDirection(stop, direction); }
};

}  // namespace game
