/*
 * Draws a level's floor and rock as a BlockMatrix. DrawShape starts from a grid of floor, lets one
 * outline function place rock or cut corridors, runs a fill over the outlines that take one, and
 * applies the symmetry last. Court and Blocks use Depth to keep a walkway along the outline, while
 * Chambers and Comb keep a copy of the outline so they never open floor beyond it. All randomness
 * comes from the caller's generator, so a changed or reordered draw alters everything drawn after
 * it. Positions hold the row in x and the column in y.
 */
#include "LevelShape.h"

#include <algorithm>
#include <vector>

#include "game/core/GridPosition.h"
#include "game/core/LevelGrid.h"

namespace game::tools {
namespace {

constexpr int32_t Rock = static_cast<int32_t>(BlockState::Solid);
constexpr int32_t Floor = static_cast<int32_t>(BlockState::Empty);

// The box is clipped to the grid, so callers may pass one that hangs over an edge; a height or
// width of zero or less writes nothing.
void FillBox(BlockMatrix& m, int top, int left, int height, int width, int32_t value) {
    for (int i = std::max(0, top); i < std::min(m.Rows(), top + height); ++i) {
        for (int j = std::max(0, left); j < std::min(m.Columns(), left + width); ++j) m.At(i, j) = value;
    }
}

// A whole number in [low, high], or low when the range is empty.
int Between(engine::Pcg32& random, int low, int high) { return high <= low ? low : random.Range(low, high + 1); }

// Flips top to bottom and left to right independently, each half the time, so a shape drawn one
// way round appears in up to four. The loops stop at the middle because going on would swap every
// pair back.
void FlipSometimes(BlockMatrix& m, engine::Pcg32& random) {
    if (random.Value() < 0.5f) {
        for (int i = 0; i < m.Rows() / 2; ++i) {
            for (int j = 0; j < m.Columns(); ++j) std::swap(m.At(i, j), m.At(m.Rows() - 1 - i, j));
        }
    }
    if (random.Value() < 0.5f) {
        for (int i = 0; i < m.Rows(); ++i) {
            for (int j = 0; j < m.Columns() / 2; ++j) std::swap(m.At(i, j), m.At(i, m.Columns() - 1 - j));
        }
    }
}

// ---- outlines: floor is inside ----

void LShape(BlockMatrix& m, engine::Pcg32& random) {
    // Cuts one rock corner, top right before the flips. On a 9x9 grid it is 2 to 3 rows high and 3
    // to 4 columns wide. When fewer than two rows or columns would be left beside it, the grid
    // stays a plain box.
    const int rows = m.Rows(), columns = m.Columns();
    const int a = Between(random, std::max(1, rows / 4), std::max(1, rows / 3));
    const int b = Between(random, std::max(1, columns / 3), std::max(1, columns / 2));
    if (rows - a < 2 || columns - b < 2) return;
    FillBox(m, 0, columns - b, a, b, Rock);
    FlipSometimes(m, random);
}

// A bar across the full width with a stem below, made by filling both sides under the bar. The
// side width rounds down and the stem takes the odd column: 9 columns with a stem of 4 give sides
// of 2 and a stem of 5.
void TShape(BlockMatrix& m, engine::Pcg32& random) {
    const int rows = m.Rows(), columns = m.Columns();
    const int bar = Between(random, std::max(2, rows / 4), std::max(2, rows / 2));
    const int stem = Between(random, std::max(2, columns / 3), std::max(2, columns - 4));
    const int side = (columns - stem) / 2;
    if (side < 1 || bar >= rows - 1) return;
    FillBox(m, bar, 0, rows - bar, side, Rock);
    FillBox(m, bar, columns - side, rows - bar, side, Rock);
    FlipSometimes(m, random);
}

// Sinks a rock notch between two arms of equal width. On 9 columns each arm is 3 wide and so is
// the notch. At least two rows must remain below it to join the arms, or the box is left as it is.
void UShape(BlockMatrix& m, engine::Pcg32& random) {
    const int rows = m.Rows(), columns = m.Columns();
    const int arm = Between(random, std::max(2, columns / 3), std::max(2, (columns - 1) / 2 - 1));
    const int depth = Between(random, std::max(1, rows / 4), std::max(1, rows / 2));
    if (columns - 2 * arm < 1 || depth >= rows - 1) return;
    FillBox(m, 0, arm, depth, columns - 2 * arm, Rock);
    FlipSometimes(m, random);
}

// Two notches, from above and below, leave a bar between the arms. With an odd remainder the lower
// notch is a row deeper: 9 rows and a bar of 2 give depths of 3 and 4.
void HShape(BlockMatrix& m, engine::Pcg32& random) {
    const int rows = m.Rows(), columns = m.Columns();
    const int arm = Between(random, std::max(2, columns / 3), std::max(2, (columns - 1) / 2 - 1));
    const int bar = Between(random, std::max(2, rows / 4), std::max(2, rows / 2));
    const int depth = (rows - bar) / 2;
    if (columns - 2 * arm < 1 || depth < 1) return;
    FillBox(m, 0, arm, depth, columns - 2 * arm, Rock);
    FillBox(m, depth + bar, arm, rows - depth - bar, columns - 2 * arm, Rock);
}

// Takes equal corners off, as long as both arms of the cross stay at least two cells wide.
void Cross(BlockMatrix& m, engine::Pcg32& random) {
    const int rows = m.Rows(), columns = m.Columns();
    const int a = Between(random, 1, std::max(1, rows / 3)), b = Between(random, 1, std::max(1, columns / 3));
    if (rows - 2 * a < 2 || columns - 2 * b < 2) return;
    FillBox(m, 0, 0, a, b, Rock);
    FillBox(m, 0, columns - b, a, b, Rock);
    FillBox(m, rows - a, 0, a, b, Rock);
    FillBox(m, rows - a, columns - b, a, b, Rock);
}

// Each cell's distances to its nearest horizontal and vertical edge are added, so the corners are
// cut in steps: a cut of 2 removes three cells from each.
void Octagon(BlockMatrix& m, engine::Pcg32& random) {
    const int rows = m.Rows(), columns = m.Columns();
    const int cut = Between(random, 1, std::max(1, std::min(rows, columns) / 3));
    for (int i = 0; i < rows; ++i) {
        for (int j = 0; j < columns; ++j) {
            if (std::min(i, rows - 1 - i) + std::min(j, columns - 1 - j) < cut) m.At(i, j) = Rock;
        }
    }
}

void Spiral(BlockMatrix& m) {
    const int rows = m.Rows(), columns = m.Columns();
    // Starts from solid rock, so floor in the walker's way can only be its own earlier track.
    m = BlockMatrix(rows, columns, Rock);
    // A walker that keeps one cell of rock between its laps and turns right when it cannot go on.
    auto canStep = [&](GridPosition p, Direction d) {
        // The cell after next must be rock or outside the grid; if it is floor, stepping on would
        // break through into an older lap.
        const GridPosition next = MoveOneInDirection(p, d);
        const GridPosition beyond = MoveOneInDirection(next, d);
        return m.Contains(next) && m.At(next.x, next.y) == Rock && (!m.Contains(beyond) || m.At(beyond.x, beyond.y) == Rock);
    };
    // Indexed by the value of the current direction, so the table depends on Direction counting
    // Up, Right, Down, Left from 0.
    const Direction turnRight[] = {Direction::Right, Direction::Down, Direction::Left, Direction::Up};
    GridPosition p{0, 0};
    Direction d = Direction::Right;
    m.At(0, 0) = Floor;
    // Two turns without a step end the walk, since after the second it faces back along its own
    // track. On 5x5 it follows the edge round to (2,0), goes right to (2,2) and stops there.
    for (int turns = 0; turns < 2;) {
        if (canStep(p, d)) {
            p = MoveOneInDirection(p, d);
            m.At(p.x, p.y) = Floor;
            turns = 0;
        } else {
            d = turnRight[static_cast<int>(d)];
            ++turns;
        }
    }
}

void Rings(BlockMatrix& m, engine::Pcg32& random) {
    const int rows = m.Rows(), columns = m.Columns();
    m = BlockMatrix(rows, columns, Rock);
    // Floor rings lie two cells apart with a rock ring between them. On 7x7 they are cut at insets
    // 0 and 2, which leaves the centre cell as rock.
    for (int inset = 0; 2 * inset < std::min(rows, columns); inset += 2) {
        const int top = inset, left = inset, bottom = rows - 1 - inset, right = columns - 1 - inset;
        for (int j = left; j <= right; ++j) m.At(top, j) = m.At(bottom, j) = Floor;
        for (int i = top; i <= bottom; ++i) m.At(i, left) = m.At(i, right) = Floor;
        // Gates through the rock ring just inside, one or two, never at its corners.
        const int wallTop = top + 1, wallLeft = left + 1, wallBottom = bottom - 1, wallRight = right - 1;
        // A wall side shorter than three cells has nothing between its corners to open and
        // encloses no room for another ring.
        if (wallBottom - wallTop < 2 || wallRight - wallLeft < 2) break;
        const int gates = Between(random, 1, 2);
        // A gate in a corner would join nothing, because the cells next to it on the inner side
        // are still wall. Two gates may land on the same cell and become one.
        for (int g = 0; g < gates; ++g) {
            switch (random.Range(0, 4)) {
                case 0: m.At(wallTop, Between(random, wallLeft + 1, wallRight - 1)) = Floor; break;
                case 1: m.At(wallBottom, Between(random, wallLeft + 1, wallRight - 1)) = Floor; break;
                case 2: m.At(Between(random, wallTop + 1, wallBottom - 1), wallLeft) = Floor; break;
                default: m.At(Between(random, wallTop + 1, wallBottom - 1), wallRight) = Floor; break;
            }
        }
    }
}

// Cuts corridors by simulating rolls from a start on the left edge in the lower half. It goes on
// until between 45 and 70 percent of the grid is floor or the number of rolls runs out, which
// bounds the loop when new floor is hard to find.
void Path(BlockMatrix& m, engine::Pcg32& random) {
    const int rows = m.Rows(), columns = m.Columns();
    m = BlockMatrix(rows, columns, Rock);
    GridPosition pos{Between(random, rows / 2, rows - 1), 0};
    m.At(pos.x, pos.y) = Floor;
    const float share = 0.45f + 0.25f * random.Value();
    int floor = 1;
    Direction last = Direction::NULL_;
    const Direction all[] = {Direction::Up, Direction::Right, Direction::Down, Direction::Left};
    for (int roll = 0; roll < 4 * (rows + columns) && floor < share * static_cast<float>(rows * columns); ++roll) {
        Direction d = all[random.Range(0, 4)];
        // Mostly turns across the last roll, since rolling on or back along the same line opens
        // little new ground.
        if (last != Direction::NULL_ && random.Value() < 0.85f) {
            const bool across = last == Direction::Left || last == Direction::Right;
            d = across ? (random.Value() < 0.5f ? Direction::Up : Direction::Down)
                       : (random.Value() < 0.5f ? Direction::Left : Direction::Right);
        }
        int room = 0;
        for (GridPosition q = MoveOneInDirection(pos, d); m.Contains(q); q = MoveOneInDirection(q, d)) ++room;
        // Facing the edge with no cell ahead, this try is spent and last stays as it was.
        if (room == 0) continue;
        const int run = Between(random, std::min(2, room), room);
        GridPosition p = pos;
        for (int k = 0; k < run; ++k) {
            p = MoveOneInDirection(p, d);
            // Counted before the cell is overwritten, so crossing an older corridor does not add
            // to the floor twice.
            floor += m.At(p.x, p.y) == Rock ? 1 : 0;
            m.At(p.x, p.y) = Floor;
        }
        // The rock goes where the rules send it on the corridors cut so far.
        pos = LevelGrid(m, pos).TraceSlide(d, FlattenEveryEnemy{}).stop;
        // The stop can lie beyond the end of the new cut when it runs into an older corridor, so
        // the next roll starts from pos and not from p.
        last = d;
    }
}

// ---- fills: some inside cells become rock ----

// Per cell, the steps (diagonal ones too) to the nearest cell outside the outline or beyond the edge;
// 0 outside.
std::vector<int> Depth(const BlockMatrix& m) {
    // A breadth-first flood in which -1 marks cells not reached yet. On an open 5x5 grid the edge
    // gets 1, the next ring 2 and the centre 3.
    const int rows = m.Rows(), columns = m.Columns();
    std::vector<int> depth(static_cast<size_t>(rows * columns), -1);
    std::vector<GridPosition> queue;
    for (int i = 0; i < rows; ++i) {
        for (int j = 0; j < columns; ++j) {
            const bool edge = i == 0 || j == 0 || i == rows - 1 || j == columns - 1;
            if (m.At(i, j) == Rock) {
                depth[static_cast<size_t>(i * columns + j)] = 0;
            } else if (edge) {
                depth[static_cast<size_t>(i * columns + j)] = 1;
                queue.push_back({i, j});
            }
        }
    }
    // Needs a pass of its own after all rock is marked 0; otherwise a rock cell further on would
    // still read -1 and be taken for floor. It also puts every cell of depth 1 in the queue before
    // any deeper one.
    for (int i = 0; i < rows; ++i) {
        for (int j = 0; j < columns; ++j) {
            if (depth[static_cast<size_t>(i * columns + j)] != 0) continue;
            for (int a = -1; a <= 1; ++a) {
                for (int b = -1; b <= 1; ++b) {
                    if (!m.Contains(i + a, j + b)) continue;
                    int& d = depth[static_cast<size_t>((i + a) * columns + j + b)];
                    if (d < 0) {
                        d = 1;
                        queue.push_back({i + a, j + b});
                    }
                }
            }
        }
    }
    for (size_t q = 0; q < queue.size(); ++q) {
        // Copied, not referenced, because the push_back below may move the queue's storage.
        const GridPosition p = queue[q];
        for (int a = -1; a <= 1; ++a) {
            for (int b = -1; b <= 1; ++b) {
                if (!m.Contains(p.x + a, p.y + b)) continue;
                int& d = depth[static_cast<size_t>((p.x + a) * columns + p.y + b)];
                if (d < 0) {
                    d = depth[static_cast<size_t>(p.x * columns + p.y)] + 1;
                    queue.push_back({p.x + a, p.y + b});
                }
            }
        }
    }
    return depth;
}

// Leaves a walkway of even width along the outline and turns everything deeper into a rock centre,
// which may then be opened up. On a 9x9 box with a walk of 1 the centre covers rows and columns 1
// to 7. nesting counts how many courts this one lies within.
void Court(BlockMatrix& m, engine::Pcg32& random, int nesting = 0) {
    const int rows = m.Rows(), columns = m.Columns();
    const std::vector<int> depth = Depth(m);
    const int walk = Between(random, 1, std::max(1, std::min(3, (std::min(rows, columns) - 1) / 3)));
    int top = rows, bottom = -1, left = columns, right = -1;
    for (int i = 0; i < rows; ++i) {
        for (int j = 0; j < columns; ++j) {
            if (depth[static_cast<size_t>(i * columns + j)] <= walk) continue;
            m.At(i, j) = Rock;
            top = std::min(top, i), bottom = std::max(bottom, i), left = std::min(left, j), right = std::max(right, j);
        }
    }
    // The bounds start inside out, so bottom is still -1 when no cell was deeper than the walk;
    // the outline then stays as it is.
    if (bottom < 0) return;
    // A big walled centre holds a room with one door (itself a court when it is big), or a walk across it.
    const int h = bottom - top + 1, w = right - left + 1;
    const float choice = random.Value();
    if (h >= 4 && w >= 4 && choice < 0.4f) {
        // The room has the size of the whole grid, so its coordinates match those of m and of
        // depth.
        BlockMatrix room(rows, columns, Rock);
        for (int i = top + 1; i < bottom; ++i) {
            for (int j = left + 1; j < right; ++j) {
                // One step deeper than the centre's own limit, which leaves a wall one cell thick
                // around the room.
                if (depth[static_cast<size_t>(i * columns + j)] > walk + 1) room.At(i, j) = Floor;
            }
        }
        // The inner court sees the room's walls as its outline. The nesting limit allows at most
        // two courts inside the first.
        if (h >= 7 && w >= 7 && nesting < 2) Court(room, random, nesting + 1);
        // Copies only what lies within the bounds, so the outer lines of the centre stay rock
        // until the door is cut.
        for (int i = top + 1; i < bottom; ++i) {
            for (int j = left + 1; j < right; ++j) m.At(i, j) = room.At(i, j);
        }
        switch (random.Range(0, 4)) {
            case 0: m.At(top, Between(random, left + 1, right - 1)) = Floor; break;
            case 1: m.At(bottom, Between(random, left + 1, right - 1)) = Floor; break;
            case 2: m.At(Between(random, top + 1, bottom - 1), left) = Floor; break;
            default: m.At(Between(random, top + 1, bottom - 1), right) = Floor; break;
        }
    } else if (choice < 0.7f && h >= 3 && h >= w) {
        // A tall or square centre is split along its middle row: from row 2 with a height of 5,
        // row 4 opens. A centre too small for a room also comes here when choice is below 0.4.
        FillBox(m, top + h / 2, left, 1, w, Floor);
    } else if (choice < 0.7f && w >= 3) {
        // A centre wider than it is tall is split along its middle column instead.
        FillBox(m, top, left + w / 2, h, 1, Floor);
    }
}

// Lays rows of equal blocks with lanes one cell wide between them. The depth test keeps the
// walkway clear along slanted or notched outlines too, where the plain margins of the loops would
// not.
void Blocks(BlockMatrix& m, engine::Pcg32& random) {
    const int rows = m.Rows(), columns = m.Columns();
    const std::vector<int> depth = Depth(m);
    const int walk = Between(random, 1, 2);
    const int blockHeight = Between(random, 1, 3);
    const int blockWidth = Between(random, 2, 4);
    const bool shifted = random.Value() < 0.75f;
    int band = 0;
    for (int top = walk; top < rows - walk; top += blockHeight + 1, ++band) {
        // Every second band moves left so that its lanes do not line up with those above. With
        // blocks 3 wide the pattern repeats every 4 cells and moves by 3. The columns this pushes
        // out on the left are cut off at the walkway.
        const int offset = shifted && band % 2 == 1 ? (blockWidth + 1) / 2 + 1 : 0;
        for (int left = walk - offset; left < columns - walk; left += blockWidth + 1) {
            for (int i = top; i < std::min(top + blockHeight, rows - walk); ++i) {
                for (int j = std::max(walk, left); j < std::min(left + blockWidth, columns - walk); ++j) {
                    if (depth[static_cast<size_t>(i * columns + j)] > walk) m.At(i, j) = Rock;
                }
            }
        }
    }
}

std::vector<int> Cuts(int length, bool mirrored, engine::Pcg32& random) {
    // Wall lines between rooms of 2 to 5 cells; mirrored when the level is.
    std::vector<int> cuts;
    const int end = mirrored ? (length + 1) / 2 : length;
    // Each step is the wall itself plus a room. In a length of 11, a first cut at 3 and a room of
    // 2 put the next at 6; stopping before end - 1 leaves at least one cell behind the last wall.
    for (int at = Between(random, 2, 5); at < end - 1; at += 1 + Between(random, 2, 5)) cuts.push_back(at);
    if (mirrored) {
        const std::vector<int> first = cuts;
        for (const int c : first) {
            // A mirrored wall needs at least two cells between it and its twin. In a length of 11
            // a cut at 3 gains one at 7, while a cut at 4 would gain one at 6 and stays single.
            if (length - 1 - c > c + 2) cuts.push_back(length - 1 - c);
        }
    }
    std::sort(cuts.begin(), cuts.end());
    return cuts;
}

void Chambers(BlockMatrix& m, Symmetry symmetry, engine::Pcg32& random) {
    const int rows = m.Rows(), columns = m.Columns();
    // A half turn swaps both the rows and the columns end for end, so it needs mirrored cuts both
    // ways.
    const bool lr = symmetry == Symmetry::LeftRight || symmetry == Symmetry::FourWay || symmetry == Symmetry::HalfTurn;
    const bool tb = symmetry == Symmetry::TopBottom || symmetry == Symmetry::FourWay || symmetry == Symmetry::HalfTurn;
    const std::vector<int> rowCuts = Cuts(rows, tb, random);
    const std::vector<int> columnCuts = Cuts(columns, lr, random);
    // Taken before the walls go in, because afterwards rock of the outline and rock of a wall look
    // the same.
    const BlockMatrix inside = m;
    auto isCutRow = [&](int i) { return std::find(rowCuts.begin(), rowCuts.end(), i) != rowCuts.end(); };
    auto isCutColumn = [&](int j) { return std::find(columnCuts.begin(), columnCuts.end(), j) != columnCuts.end(); };
    for (int i = 0; i < rows; ++i) {
        for (int j = 0; j < columns; ++j) {
            if (isCutRow(i) || isCutColumn(j)) m.At(i, j) = Rock;
        }
    }
    // A door in every piece of wall between two rooms; most sit in a room's corner, where rolls along
    // its walls come to rest in line with them.
    auto door = [&](const std::vector<GridPosition>& piece) {
        const size_t n = piece.size();
        // Each end of the piece gets the door 35 percent of the time, and otherwise any of its
        // cells may, the ends included.
        const size_t k = random.Value() < 0.7f ? (random.Value() < 0.5f ? 0 : n - 1)
                                               : static_cast<size_t>(random.Range(0, static_cast<int>(n)));
        m.At(piece[k].x, piece[k].y) = Floor;
    };
    for (const int c : columnCuts) {
        std::vector<GridPosition> piece;
        // Runs one step past the last row so that a piece reaching the edge is closed and gets its
        // door; the bounds test comes first in open, so nothing is read there. Crossings with row
        // walls split the pieces and stay rock.
        for (int i = 0; i <= rows; ++i) {
            const bool open = i < rows && !isCutRow(i) && inside.At(i, c) != Rock;
            if (open) piece.push_back({i, c});
            if (!open && !piece.empty()) {
                door(piece);
                piece.clear();
            }
        }
    }
    for (const int r : rowCuts) {
        std::vector<GridPosition> piece;
        for (int j = 0; j <= columns; ++j) {
            const bool open = j < columns && !isCutColumn(j) && inside.At(r, j) != Rock;
            if (open) piece.push_back({r, j});
            if (!open && !piece.empty()) {
                door(piece);
                piece.clear();
            }
        }
    }
}

void Comb(BlockMatrix& m, engine::Pcg32& random) {
    // Dead-end corridors up from a hall along the bottom; now and then a second hall along the top
    // sends its own between them, each stopping one cell short of the other hall.
    const int rows = m.Rows(), columns = m.Columns();
    const int hall = Between(random, 1, std::max(1, rows / 4));
    const bool zipper = rows - 2 * hall >= 3 && random.Value() < 0.5f;
    const int top = zipper ? hall : 0;
    // With fewer than two rows between the halls there is no room for corridors, so the outline is
    // left alone.
    if (rows - hall - top < 2) return;
    const BlockMatrix inside = m;
    FillBox(m, top, 0, rows - hall - top, columns, Rock);
    const int gap = zipper ? 1 : Between(random, 1, 2);
    const int span = rows - hall - top;
    int tooth = 0;
    for (int j = Between(random, 0, 1); j < columns; j += gap + 1, ++tooth) {
        const bool down = zipper && tooth % 2 == 1;
        // Corridors of a zipper stop one cell early. With 9 rows and halls of 2 the span is 5:
        // those from below open rows 6 to 3 and those from above rows 2 to 5. A single comb may
        // reach the top row.
        const int length = zipper ? span - 1 : Between(random, std::max(1, span * 2 / 3), span);
        for (int k = 0; k < length; ++k) {
            const int i = down ? top + k : rows - hall - 1 - k;
            // Corridors are cut only where the outline had floor, so its rock corners and notches
            // survive the refill above.
            if (inside.At(i, j) != Rock) m.At(i, j) = Floor;
        }
    }
}

}  // namespace

// These names are also what the settings file is matched against through OutlineFromName, so
// changing one makes existing settings fail to load.
const char* ToString(Outline outline) {
    switch (outline) {
        case Outline::Box: return "box";
        case Outline::LShape: return "l-shape";
        case Outline::TShape: return "t-shape";
        case Outline::UShape: return "u-shape";
        case Outline::HShape: return "h-shape";
        case Outline::Cross: return "cross";
        case Outline::Octagon: return "octagon";
        case Outline::Spiral: return "spiral";
        case Outline::Rings: return "rings";
        case Outline::Path: return "path";
    }
    return "box";
}

const char* ToString(Fill fill) {
    switch (fill) {
        case Fill::Hall: return "hall";
        case Fill::Court: return "court";
        case Fill::Blocks: return "blocks";
        case Fill::Chambers: return "chambers";
        case Fill::Comb: return "comb";
    }
    return "hall";
}

// Compares against ToString so that both directions share one spelling; the match is exact.
// outline is written only on success. The list is kept by hand, so a new outline has to be added
// here as well as in ToString.
bool OutlineFromName(const std::string& name, Outline& outline) {
    for (const Outline o : {Outline::Box, Outline::LShape, Outline::TShape, Outline::UShape, Outline::HShape, Outline::Cross,
                            Outline::Octagon, Outline::Spiral, Outline::Rings, Outline::Path}) {
        if (name == ToString(o)) {
            outline = o;
            return true;
        }
    }
    return false;
}

// Works like OutlineFromName, with fill left untouched when the name is unknown.
bool FillFromName(const std::string& name, Fill& fill) {
    for (const Fill f : {Fill::Hall, Fill::Court, Fill::Blocks, Fill::Chambers, Fill::Comb}) {
        if (name == ToString(f)) {
            fill = f;
            return true;
        }
    }
    return false;
}

// These three cut their own corridors out of solid rock, and a fill would block or overwrite them.
bool TakesFill(Outline outline) { return outline != Outline::Spiral && outline != Outline::Rings && outline != Outline::Path; }

BlockMatrix DrawShape(Outline outline, Fill fill, int rows, int columns, Symmetry symmetry, engine::Pcg32& random) {
    BlockMatrix m(rows, columns, Floor);
    switch (outline) {
        case Outline::Box: break;
        case Outline::LShape: LShape(m, random); break;
        case Outline::TShape: TShape(m, random); break;
        case Outline::UShape: UShape(m, random); break;
        case Outline::HShape: HShape(m, random); break;
        case Outline::Cross: Cross(m, random); break;
        case Outline::Octagon: Octagon(m, random); break;
        case Outline::Spiral: Spiral(m); break;
        case Outline::Rings: Rings(m, random); break;
        case Outline::Path: Path(m, random); break;
    }
    if (TakesFill(outline)) {
        switch (fill) {
            case Fill::Hall: break;
            case Fill::Court: Court(m, random); break;
            case Fill::Blocks: Blocks(m, random); break;
            case Fill::Chambers: Chambers(m, symmetry, random); break;
            case Fill::Comb: Comb(m, random); break;
        }
    }
    // Comes last because flips, doors and corridor lengths are drawn without regard to symmetry.
    // Chambers is told the symmetry beforehand so that its walls already match their mirror
    // images.
    Symmetrize(m, symmetry);
    return m;
}

}  // namespace game::tools
