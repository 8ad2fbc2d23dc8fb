/*
 * Carves floor out of a solid grid by playing random rolls from a start cell in column 0, some of
 * them ending in a small room. After each roll the rock is traced on the grid as it then stands,
 * and the next roll starts where it stops. Once the moves are used up or enough is floor,
 * unreached floor is walled up and the result is cropped, in that order, so that rows emptied by
 * the walling are trimmed too.
 */
#include "LevelGenerator.h"

#include <algorithm>
#include <array>

#include "game/core/LevelGrid.h"
#include "game/levels/SlideGraph.h"

namespace game::tools {
namespace {

struct StyleShape {
    int minRun, maxRun;  // cells carved per roll
    float turnChance;    // a roll at a right angle to the last one
    float roomChance;    // a small room opened where a roll ends
    float pillarChance;  // per room, a pillar left standing in it
};

StyleShape ShapeOf(CarveStyle style) {
    switch (style) {
        case CarveStyle::Corridors: return {2, 50, 0.85f, 0.05f, 0.0f};
        case CarveStyle::Rooms: return {1, 6, 0.7f, 0.35f, 0.5f};
        case CarveStyle::Twisty: return {1, 3, 0.9f, 0.0f, 0.0f};
        case CarveStyle::Halls: return {2, 8, 0.6f, 0.6f, 0.8f};
    }
    return {2, 50, 0.85f, 0.05f, 0.0f};
}

constexpr std::array<Direction, 4> Directions = {Direction::Up, Direction::Right, Direction::Down, Direction::Left};

// Counts the cells from p to the grid's edge, rock or floor alike, since a roll may be carved
// through either.
int RoomTo(const BlockMatrix& m, GridPosition p, Direction d) {
    int n = 0;
    for (GridPosition q = MoveOneInDirection(p, d); m.Contains(q); q = MoveOneInDirection(q, d)) ++n;
    return n;
}

// Cells outside the grid are skipped, so a room larger than the grid is carved only where it fits.
void Carve(BlockMatrix& m, GridPosition p) {
    if (m.Contains(p)) m.SetState(p, BlockState::Empty);
}

}  // namespace

const char* ToString(CarveStyle style) {
    switch (style) {
        case CarveStyle::Corridors: return "corridors";
        case CarveStyle::Rooms: return "rooms";
        case CarveStyle::Twisty: return "twisty";
        case CarveStyle::Halls: return "halls";
    }
    return "corridors";
}

// The upper bound is exclusive, so 4 covers the enumerators 0 to 3; a new style needs a larger
// bound.
CarveStyle DrawStyle(engine::Pcg32& random) { return static_cast<CarveStyle>(random.Range(0, 4)); }

BlockMatrix CarveLevel(const CarveSettings& settings, engine::Pcg32& random) {
    const StyleShape shape = ShapeOf(settings.style);
    BlockMatrix m(settings.rows, settings.columns, static_cast<int32_t>(BlockState::Solid));
    // With 6 rows the start falls in rows 3 to 5, the lower half.
    GridPosition pos{random.Range(settings.rows / 2, settings.rows), 0};
    Carve(m, pos);
    Direction last = Direction::NULL_;
    const FlattenEveryEnemy noEnemies;
    for (int move = 0; move < settings.moves; ++move) {
        Direction d = Directions[static_cast<size_t>(random.Range(0, 4))];
        // When the turn isn't drawn, the direction stays one of all four, half of which are turns
        // too: for Corridors a right angle comes up with chance 0.85 + 0.15 * 0.5 = 0.925.
        if (last != Direction::NULL_ && random.Value() < shape.turnChance) {
            const bool vertical = last == Direction::Left || last == Direction::Right;
            d = vertical ? (random.Value() < 0.5f ? Direction::Up : Direction::Down)
                         : (random.Value() < 0.5f ? Direction::Left : Direction::Right);
        }
        const int room = RoomTo(m, pos, d);
        // At the edge facing outwards nothing can be carved; the move is still used up and `last`
        // stays as it was.
        if (room == 0) continue;
        // Both ends are capped by the room left: with runs of 2 to 50 and one cell of room, the
        // draw is Range(1, 2), which gives 1.
        const int run = random.Range(std::min(shape.minRun, room), std::min(shape.maxRun, room) + 1);
        GridPosition p = pos;
        for (int k = 0; k < run; ++k) {
            p = MoveOneInDirection(p, d);
            Carve(m, p);
        }
        if (random.Value() < shape.roomChance) {
            const int h = random.Range(2, 4);
            const int w = random.Range(2, 5);
            // The offset keeps the roll's end p inside the room, and the clamp pushes the room
            // back into the grid: with 6 rows, h = 3 and p.x = 5, top becomes at most 3.
            const int top = std::clamp(p.x - random.Range(0, h), 0, std::max(0, settings.rows - h));
            const int left = std::clamp(p.y - random.Range(0, w), 0, std::max(0, settings.columns - w));
            for (int i = top; i < top + h; ++i) {
                for (int j = left; j < left + w; ++j) Carve(m, {i, j});
            }
            if (random.Value() < shape.pillarChance && h >= 3 && w >= 3) {
                // Drawn from the room's inner cells, so floor is carved around it. Its column is
                // at least 1, which keeps it off the start cell in column 0.
                const GridPosition pillar{top + random.Range(1, h - 1), left + random.Range(1, w - 1)};
                if (!(pillar == pos) && m.Contains(pillar)) m.SetState(pillar, BlockState::Solid);
            }
        }
        // The rock goes where the rules send it on the level as carved so far.
        LevelGrid grid(m, pos);
        // The stop can differ from p: floor carved earlier may carry the rock further, and a new
        // pillar may halt it sooner.
        pos = grid.TraceSlide(d, noEnemies).stop;
        last = d;
        // A fill of 0 turns this test off. The share is taken over the uncropped grid, so the
        // finished level's share can differ.
        if (settings.fill > 0.0f && FloorShare(m) >= settings.fill) break;
    }
    WallUpUnreachedFloor(m);
    return CropToFloor(m);
}

// Finds the bounds of the non-zero cells and copies that box; a grid with none comes back
// unchanged. Floor in rows 2 to 5 reaching column 3 gives a 4 by 4 level.
BlockMatrix CropToFloor(const BlockMatrix& m) {
    int top = m.Rows(), bottom = -1, right = -1;
    for (int i = 0; i < m.Rows(); ++i) {
        for (int j = 0; j < m.Columns(); ++j) {
            if (m.At(i, j) == 0) continue;
            top = std::min(top, i);
            bottom = std::max(bottom, i);
            right = std::max(right, j);
        }
    }
    if (bottom < 0) return m;
    // Column 0 holds the start cell, so only the other three sides can be all rock.
    BlockMatrix cropped(bottom - top + 1, right + 1);
    for (int i = top; i <= bottom; ++i) {
        for (int j = 0; j <= right; ++j) cropped.At(i - top, j) = m.At(i, j);
    }
    return cropped;
}

float FloorShare(const BlockMatrix& m) {
    int floor = 0;
    for (const int32_t c : m.Cells()) floor += c != 0 ? 1 : 0;
    // An empty grid gives 0 rather than a division by zero.
    return m.Cells().empty() ? 0.0f : static_cast<float>(floor) / static_cast<float>(m.Cells().size());
}

void WallUpUnreachedFloor(BlockMatrix& m) {
    // Later carving moves earlier rest cells, so some floor ends up where no roll goes; it becomes
    // rock again, which moves rest cells once more, until nothing changes.
    for (int round = 0; round < 32; ++round) {
        // Rebuilt each round, because cells walled up in the last one change where rolls stop and
        // so what is reachable.
        const SlideGraph graph(m, LevelGrid::PlayerStartingPosition(m));
        bool changed = false;
        for (int c = 0; c < graph.FloorCount(); ++c) {
            if (!graph.Reachable().Has(c)) {
                m.SetState(graph.FloorCell(c), BlockState::Solid);
                changed = true;
            }
        }
        if (!changed) return;
    }
}

}  // namespace game::tools
