#pragma once
// The rules of the grid being played, with no engine in sight: the rock's slide with its painting and
// enemy contacts, the win test, the idle hint's ratio, and the enemies' steps. LevelManager owns one per
// level and turns the results into events; the level tools and the autoplayer's planner use the same
// rules on copies.

#include <array>

#include "game/core/BlockMatrix.h"
#include "game/core/EnemyQuery.h"
#include "game/core/GridPosition.h"
#include "game/core/SlideResult.h"

namespace game {

// Up to four directions, in the order Up, Right, Down, Left; no heap in the enemies' frame work.
struct DirectionList {
    std::array<Direction, 4> items{};
    int count = 0;

    const Direction* begin() const { return items.data(); }
    const Direction* end() const { return items.data() + count; }
    int size() const { return count; }
    bool empty() const { return count == 0; }
    Direction operator[](int i) const { return items[static_cast<size_t>(i)]; }
};

class LevelGrid {
public:
    LevelGrid() = default;
    // The rock on the level's start cell (not yet painted: PlacePlayer does that).
    explicit LevelGrid(BlockMatrix blocks);
    LevelGrid(BlockMatrix blocks, GridPosition playerPos);

    const BlockMatrix& Blocks() const { return blocks_; }
    int Rows() const { return blocks_.Rows(); }
    int Columns() const { return blocks_.Columns(); }
    GridPosition PlayerPos() const { return playerPos_; }
    void SetPlayerPos(GridPosition position) { playerPos_ = position; }

    BlockState State(GridPosition position) const { return blocks_.State(position); }
    void ChangeBlockState(GridPosition block, BlockState finalBlockState) { blocks_.SetState(block, finalBlockState); }
    bool PointIsInsideMatrix(int i, int j) const { return blocks_.Contains(i, j); }
    // The neighbour in `direction` is inside the grid and not a wall.
    bool CanMove(GridPosition position, Direction direction) const;
    // Unpainted floor, with or without a living enemy.
    bool IsEmptyBlock(GridPosition position) const;

    // Column 0 from the bottom row up, the first unpainted floor cell; (0, 0) when there is none.
    static GridPosition PlayerStartingPosition(const BlockMatrix& blocks);
    // Cells between the two along the axis of `direction`; 0 for NULL.
    static int TravelLength(GridPosition startPos, GridPosition finalPos, Direction direction);

    // Paints the rock's cell as it lands.
    void PlacePlayer();
    // What a swipe would do, without changing anything.
    SlideResult TraceSlide(Direction direction, const EnemyQuery& enemies) const;
    // One swipe: decides the slide and writes it into the grid at once (cells and the rock's cell).
    SlideResult MovePlayer(Direction direction, const EnemyQuery& enemies);
    // Writes a traced slide into the grid.
    void Apply(const SlideResult& slide);

    // No unpainted floor is left: the level is won.
    bool IsLevelComplete() const;
    int CountUnpainted() const;
    // Cells that are not walls; enemy cells count.
    int CalculateCrossableTiles() const;
    // Unpainted cells over (unpainted + wall cells): the idle hint's measure.
    float EmptyOverPaintablePositions() const;
    // The idle hint shows only once little floor is left.
    bool WantsUnpaintedHint() const;

    // An enemy on `position` may step that way: inside, not the rock's cell, no wall, no living enemy.
    bool EnemyCanMove(GridPosition position, Direction direction) const;
    DirectionList GetValidEnemyMoveDirections(GridPosition position) const;
    // Moves an enemy's mark from one cell to the other, restoring the floor it leaves; logs a bad state.
    void EnemyMoved(GridPosition startPosition, GridPosition finalPos);

private:
    BlockMatrix blocks_;
    GridPosition playerPos_;
};

}  // namespace game
