/*
 * Plays a level on two pieces of state, the block matrix and the rock's cell. A swipe runs in two
 * stages: the trace walks the grid read-only and records cell changes, contacts and delays, then
 * the apply step writes them. Enemies have no list here; they exist as marks in the cell states,
 * so their step checks and the rock's contacts read the same matrix. The win test and the hint
 * ratio are recounted from the cells on each call. Constructing a grid paints nothing, so the
 * start cell counts as unpainted until the rock is placed or slides.
 */
#include "game/core/LevelGrid.h"

#include <cstdlib>
#include <string>

#include "engine/core/Log.h"

namespace game {
namespace {

constexpr std::array<Direction, 4> AllDirections = {Direction::Up, Direction::Right, Direction::Down, Direction::Left};

// FlattenedEnemy is left out: the rock rolls over it and another enemy may step onto it, which
// gives FlattenedAndEnemy.
bool HoldsLivingEnemy(BlockState s) {
    return s == BlockState::EmptyEnemy || s == BlockState::PaintedEnemy || s == BlockState::FlattenedAndEnemy;
}

}  // namespace

// The start cell is searched in the member blocks_, not in the parameter, which has already been
// moved from. This relies on blocks_ being declared before playerPos_.
LevelGrid::LevelGrid(BlockMatrix blocks) : blocks_(std::move(blocks)), playerPos_(PlayerStartingPosition(blocks_)) {}

LevelGrid::LevelGrid(BlockMatrix blocks, GridPosition playerPos) : blocks_(std::move(blocks)), playerPos_(playerPos) {}

bool LevelGrid::CanMove(GridPosition position, Direction direction) const {
    const GridPosition next = MoveOneInDirection(position, direction);
    // The bounds test has to come first, since the step may lead off the grid and the state is
    // read only for a cell inside it.
    return blocks_.Contains(next) && State(next) != BlockState::Solid;
}

bool LevelGrid::IsEmptyBlock(GridPosition position) const {
    const BlockState s = State(position);
    return s == BlockState::Empty || s == BlockState::EmptyEnemy;
}

GridPosition LevelGrid::PlayerStartingPosition(const BlockMatrix& blocks) {
    // Without a column there is no {row, 0} to read. Only plain Empty matches, so a start cell is
    // never one that holds an enemy.
    if (blocks.Columns() > 0) {
        for (int row = blocks.Rows() - 1; row >= 0; --row) {
            if (blocks.State({row, 0}) == BlockState::Empty) return {row, 0};
        }
    }
    return {0, 0};
}

// Only the axis of travel is compared: Up from (5, 2) to (1, 2) gives |1 - 5| = 4.
int LevelGrid::TravelLength(GridPosition startPos, GridPosition finalPos, Direction direction) {
    switch (direction) {
        case Direction::Up:
        case Direction::Down: return std::abs(finalPos.x - startPos.x);
        case Direction::Right:
        case Direction::Left: return std::abs(finalPos.y - startPos.y);
        case Direction::NULL_: break;
    }
    return 0;
}

void LevelGrid::PlacePlayer() {
    if (blocks_.Contains(playerPos_)) ChangeBlockState(playerPos_, BlockState::Painted);
}

SlideResult LevelGrid::TraceSlide(Direction direction, const EnemyQuery& enemies) const {
    SlideResult slide;
    slide.direction = direction;
    slide.start = playerPos_;
    GridPosition pos = playerPos_;
    if (!blocks_.Contains(pos)) {
        slide.stop = pos;
        return slide;
    }
    std::vector<GridPosition> flattenedCells;
    std::vector<GridPosition> splattedCells;
    std::vector<GridPosition> damagedCells;

    // A slide is a straight line, so each cell is met once and the walk can read the grid as it was
    // before the swipe and write it afterwards (Apply).
    for (;;) {
        // Runs for the start cell as well as each cell entered. A cell that held an enemy still
        // reads as its old state here, so it is not recorded a second time.
        if (State(pos) == BlockState::Empty) {
            slide.changes.push_back({pos, BlockState::Painted});
            slide.painted.push_back(pos);
        }
        if (!CanMove(pos, direction)) break;
        const GridPosition next = MoveOneInDirection(pos, direction);
        const BlockState s = State(next);
        if (HoldsLivingEnemy(s)) {
            // An enemy that can't be flattened ends the slide before pos advances, so the rock
            // stops on the cell in front of it and the length excludes the enemy's cell.
            if (!enemies.CanFlattenEnemy(next)) {
                damagedCells.push_back(next);
                slide.bounce = true;
                break;
            }
            // A coin bag leaves plain painted floor, while another enemy leaves a flattened mark
            // that later slides report as splatted.
            const BlockState left = enemies.EnemyIsCoinBag(next) ? BlockState::Painted : BlockState::FlattenedEnemy;
            slide.changes.push_back({next, left});
            // Flattening also covers the floor beneath, so only a cell that was still unpainted is
            // listed as newly painted.
            if (s == BlockState::EmptyEnemy) slide.painted.push_back(next);
            flattenedCells.push_back(next);
        } else if (s == BlockState::FlattenedEnemy) {
            splattedCells.push_back(next);
        }
        pos = next;
        ++slide.length;
    }
    slide.stop = pos;

    // The roll takes PlayerMoveTime whatever its length; each delay is when the rock reaches the cell,
    // in 32-bit floats and in this order (travel x time, then / length) so the moments match exactly.
    const float damageDelay = slide.length >= 1 ? Constants::PlayerMoveTime : 0.0f;
    for (const GridPosition& p : damagedCells) slide.damaged.push_back({p, damageDelay});
    // In a slide of length 4, a cell one step away gets 1 x PlayerMoveTime / 4. The division is
    // safe from zero because a cell is put in either list only in a pass that also adds 1 to the
    // length.
    auto passDelay = [&](GridPosition p) {
        const float scaled = static_cast<float>(TravelLength(slide.start, p, direction)) * Constants::PlayerMoveTime;
        return scaled / static_cast<float>(slide.length);
    };
    for (const GridPosition& p : flattenedCells) slide.flattened.push_back({p, passDelay(p)});
    for (const GridPosition& p : splattedCells) slide.splatted.push_back({p, passDelay(p)});
    return slide;
}

// The slide must have been traced on this grid in its current state, as the recorded states
// overwrite the cells without another look. The rock's cell changes only for a counted slide.
void LevelGrid::Apply(const SlideResult& slide) {
    for (const CellChange& change : slide.changes) ChangeBlockState(change.cell, change.state);
    if (slide.Counted()) playerPos_ = slide.stop;
}

SlideResult LevelGrid::MovePlayer(Direction direction, const EnemyQuery& enemies) {
    SlideResult slide = TraceSlide(direction, enemies);
    Apply(slide);
    return slide;
}

// Unpainted floor under a living enemy still blocks the win. A grid without cells counts as
// complete.
bool LevelGrid::IsLevelComplete() const {
    for (int i = 0; i < Rows(); ++i) {
        for (int j = 0; j < Columns(); ++j) {
            if (IsEmptyBlock({i, j})) return false;
        }
    }
    return true;
}

int LevelGrid::CountUnpainted() const {
    int count = 0;
    for (int i = 0; i < Rows(); ++i) {
        for (int j = 0; j < Columns(); ++j) count += IsEmptyBlock({i, j}) ? 1 : 0;
    }
    return count;
}

int LevelGrid::CalculateCrossableTiles() const {
    int count = 0;
    for (const int32_t cell : blocks_.Cells()) count += cell != static_cast<int32_t>(BlockState::Solid) ? 1 : 0;
    return count;
}

// Painted floor is in neither count, so the ratio falls as the level is painted: 3 unpainted cells
// and 9 walls give 3 / 12 = 0.25, and with one cell left 1 / 10 = 0.1.
float LevelGrid::EmptyOverPaintablePositions() const {
    int unpainted = 0;
    int walls = 0;
    for (int i = 0; i < Rows(); ++i) {
        for (int j = 0; j < Columns(); ++j) {
            if (IsEmptyBlock({i, j})) {
                ++unpainted;
            } else if (State({i, j}) == BlockState::Solid) {
                ++walls;
            }
        }
    }
    const int denominator = unpainted + walls;
    // A level of painted floor only has nothing left to hint at.
    if (denominator == 0) return 0.0f;
    return static_cast<float>(unpainted) / static_cast<float>(denominator);
}

bool LevelGrid::WantsUnpaintedHint() const {
    return EmptyOverPaintablePositions() < Constants::LevelCubeHighlightUnpaintedAmount;
}

bool LevelGrid::EnemyCanMove(GridPosition position, Direction direction) const {
    // NULL_ means staying put, so the enemy's own cell is tested. Passing it to MoveOneInDirection
    // would test (0, 0) instead.
    const bool real = direction != Direction::NULL_;
    const GridPosition target = real ? MoveOneInDirection(position, direction) : position;
    if (!blocks_.Contains(target)) return false;
    if (target == playerPos_) return false;
    const BlockState s = State(target);
    return s != BlockState::Solid && !HoldsLivingEnemy(s);
}

DirectionList LevelGrid::GetValidEnemyMoveDirections(GridPosition position) const {
    DirectionList list;
    for (const Direction d : AllDirections) {
        // The four directions are tried once each, so count can't pass the end of the array.
        if (EnemyCanMove(position, d)) list.items[static_cast<size_t>(list.count++)] = d;
    }
    return list;
}

// The mark is lifted from the start before the target is read, so a move onto the same cell works:
// PaintedEnemy becomes Painted, then PaintedEnemy again. The floor kind survives in both cells,
// which keeps unpainted floor counted while enemies walk over it.
void LevelGrid::EnemyMoved(GridPosition startPosition, GridPosition finalPos) {
    if (!blocks_.Contains(startPosition) || !blocks_.Contains(finalPos)) {
        engine::Log::Infof("Tried to move enemy outside the grid: {} to {}", ToString(startPosition), ToString(finalPos));
        return;
    }
    const BlockState from = State(startPosition);
    switch (from) {
        case BlockState::FlattenedAndEnemy: ChangeBlockState(startPosition, BlockState::FlattenedEnemy); break;
        case BlockState::PaintedEnemy: ChangeBlockState(startPosition, BlockState::Painted); break;
        case BlockState::EmptyEnemy: ChangeBlockState(startPosition, BlockState::Empty); break;
        // An unexpected start state is logged and left as it is, and the target is still handled
        // below.
        default:
            engine::Log::Info("Tried to move enemy from wrong space type: " + std::string(ToString(from)) +
                              ". Position: " + ToString(startPosition));
            break;
    }
    const BlockState to = State(finalPos);
    switch (to) {
        case BlockState::FlattenedEnemy: ChangeBlockState(finalPos, BlockState::FlattenedAndEnemy); break;
        case BlockState::Painted: ChangeBlockState(finalPos, BlockState::PaintedEnemy); break;
        case BlockState::Empty: ChangeBlockState(finalPos, BlockState::EmptyEnemy); break;
        default:
            engine::Log::Info("Tried to move enemy to wrong space type: " + std::string(ToString(to)) +
                              " position: " + ToString(finalPos));
            break;
    }
}

}  // namespace game
