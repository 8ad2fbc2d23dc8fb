/*
 * Lays one set piece into a level by rewriting plain floor cells as painted floor or goblins.
 * LaySetPiece first has a helper list the places that fit (single cells, blocks, the longest run
 * or blind corridors), then draws among them where there is a choice, and writes last. Because the
 * writing comes after the last check that can fail, a false result leaves the matrix untouched.
 * Walls are never changed, and the places are made of cells that pass Free, which keeps column 0
 * out.
 */
#include "SetPiece.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "game/core/LevelGrid.h"

namespace game::tools {
namespace {

constexpr int32_t Floor = static_cast<int32_t>(BlockState::Empty);
constexpr int32_t Painted = static_cast<int32_t>(BlockState::Painted);
constexpr int32_t Goblin = static_cast<int32_t>(BlockState::EmptyEnemy);
// Steps in row and column for up, right, down and left. LongestRun and Run::direction use the
// indices 1 (right) and 2 (down) directly, so the order must stay.
constexpr int di[] = {-1, 0, 1, 0};
constexpr int dj[] = {0, 1, 0, -1};

// Both name lookups go through this table. A new piece needs a row here and a higher count; an
// element without a row would hold a null name, which SetPieceFromName would then compare with a
// string.
constexpr std::array<std::pair<SetPiece, const char*>, 11> Names = {{
    {SetPiece::None, "none"},
    {SetPiece::PaintedPatch, "painted-patch"},
    {SetPiece::Guard, "guard"},
    {SetPiece::PaintedStripe, "painted-stripe"},
    {SetPiece::Gauntlet, "gauntlet"},
    {SetPiece::PaintedPairs, "painted-pairs"},
    {SetPiece::Sentries, "sentries"},
    {SetPiece::Treasury, "treasury"},
    {SetPiece::Fortress, "fortress"},
    {SetPiece::Crossroads, "crossroads"},
    {SetPiece::Squad, "squad"},
}};

// Cells a piece may take: plain floor, off the start column.
bool Free(const BlockMatrix& m, int i, int j) { return m.Contains(i, j) && j >= 1 && m.At(i, j) == Floor; }
// Painted and goblin cells count as floor too, unlike in Free, so corridors keep their shape for
// the neighbour counts after a piece is laid.
bool IsFloor(const BlockMatrix& m, int i, int j) { return m.Contains(i, j) && m.At(i, j) != 0; }

int FloorNeighbours(const BlockMatrix& m, int i, int j) {
    int n = 0;
    for (int d = 0; d < 4; ++d) n += IsFloor(m, i + di[d], j + dj[d]) ? 1 : 0;
    return n;
}

// Cells that are free and pass `keep`, row by row. `keep` is a plain function pointer, so a lambda
// given here cannot capture anything.
std::vector<GridPosition> Cells(const BlockMatrix& m, bool (*keep)(const BlockMatrix&, int, int)) {
    std::vector<GridPosition> out;
    for (int i = 0; i < m.Rows(); ++i) {
        for (int j = 0; j < m.Columns(); ++j) {
            if (Free(m, i, j) && keep(m, i, j)) out.push_back({i, j});
        }
    }
    return out;
}

// Exactly one floor neighbour; a cell walled in on all sides has none and is no blind end.
bool BlindEnd(const BlockMatrix& m, int i, int j) { return FloorNeighbours(m, i, j) == 1; }
bool Meeting(const BlockMatrix& m, int i, int j) { return FloorNeighbours(m, i, j) >= 3; }

// The top-left corners of free blocks of the given size.
std::vector<GridPosition> Blocks(const BlockMatrix& m, int height, int width) {
    // Overlapping places are all listed: a free 3x3 area holds four corners for a 2x2 block. A
    // block larger than the level leaves the list empty.
    std::vector<GridPosition> out;
    for (int i = 0; i + height <= m.Rows(); ++i) {
        for (int j = 1; j + width <= m.Columns(); ++j) {
            bool free = true;
            for (int a = 0; a < height && free; ++a) {
                for (int b = 0; b < width && free; ++b) free = Free(m, i + a, j + b);
            }
            if (free) out.push_back({i, j});
        }
    }
    return out;
}

void FillBlock(BlockMatrix& m, GridPosition at, int height, int width, int32_t value) {
    for (int a = 0; a < height; ++a) {
        for (int b = 0; b < width; ++b) m.At(at.x + a, at.y + b) = value;
    }
}

// The list must not be empty, and the index is only valid because Range leaves out its upper end.
template <class T>
const T& Pick(const std::vector<T>& from, engine::Pcg32& random) {
    return from[static_cast<size_t>(random.Range(0, static_cast<int>(from.size())))];
}

// The longest straight run of free cells: its first cell, direction (1 right, 2 down) and length.
struct Run {
    GridPosition from{};
    int direction = 1;
    int length = 0;
};
Run LongestRun(const BlockMatrix& m, bool rowsOnly) {
    Run best;
    for (const int d : {1, 2}) {
        if (rowsOnly && d == 2) continue;
        for (int i = 0; i < m.Rows(); ++i) {
            for (int j = 0; j < m.Columns(); ++j) {
                // Counting starts only where the cell before is not free, so each run is measured
                // once and from its first cell.
                if (!Free(m, i, j) || Free(m, i - di[d], j - dj[d])) continue;
                int n = 0;
                while (Free(m, i + n * di[d], j + n * dj[d])) ++n;
                // Only a longer run replaces the best, so on a tie the first one found stays, and
                // rows are searched before columns. With no free cell the length stays 0.
                if (n > best.length) best = {{i, j}, d, n};
            }
        }
    }
    return best;
}

bool LayPatch(BlockMatrix& m, engine::Pcg32& random, int height, int width) {
    const std::vector<GridPosition> spots = Blocks(m, height, width);
    if (spots.empty()) return false;
    FillBlock(m, Pick(spots, random), height, width, Painted);
    return true;
}

bool LayTreasury(BlockMatrix& m, engine::Pcg32& random) {
    // From a blind end back along its corridor while the corridor runs on with walls beside it.
    std::vector<std::vector<GridPosition>> corridors;
    for (const GridPosition end : Cells(m, BlindEnd)) {
        std::vector<GridPosition> path{end};
        GridPosition prev{-1, -1}, at = end;
        // The blind end has one floor neighbour and each cell added later has two, so leaving out
        // `prev` gives a single way on and the walk cannot circle back. It stops before a
        // junction, another blind end or a cell that is not free.
        for (;;) {
            GridPosition next{-1, -1};
            for (int d = 0; d < 4; ++d) {
                const GridPosition n{at.x + di[d], at.y + dj[d]};
                if (IsFloor(m, n.x, n.y) && !(n == prev)) next = n;
            }
            if (next.x < 0 || !Free(m, next.x, next.y) || FloorNeighbours(m, next.x, next.y) != 2) break;
            path.push_back(next);
            prev = at;
            at = next;
        }
        // The goblin needs at least two painted cells leading up to it; the junction the corridor
        // opens into is not part of the path.
        if (path.size() >= 3) corridors.push_back(path);
    }
    if (corridors.empty()) return false;
    const std::vector<GridPosition>& path = Pick(corridors, random);
    m.At(path.front().x, path.front().y) = Goblin;
    for (size_t k = 1; k < path.size(); ++k) m.At(path[k].x, path[k].y) = Painted;
    return true;
}

}  // namespace

const char* ToString(SetPiece piece) {
    for (const auto& [p, name] : Names) {
        if (p == piece) return name;
    }
    return "none";
}

bool SetPieceFromName(const std::string& name, SetPiece& piece) {
    for (const auto& [p, n] : Names) {
        if (name == n) {
            piece = p;
            return true;
        }
    }
    return false;
}

bool LaySetPiece(BlockMatrix& m, SetPiece piece, engine::Pcg32& random) {
    switch (piece) {
        case SetPiece::None: return true;
        case SetPiece::PaintedPatch: return LayPatch(m, random, 2 + random.Range(0, 2), 2 + random.Range(0, 2));
        case SetPiece::Guard: {
            std::vector<GridPosition> ends = Cells(m, BlindEnd);
            if (ends.empty()) return false;
            const int count = std::min<int>(static_cast<int>(ends.size()), 1 + random.Range(0, 2));
            for (int k = 0; k < count; ++k) {
                const size_t at = static_cast<size_t>(random.Range(0, static_cast<int>(ends.size())));
                m.At(ends[at].x, ends[at].y) = Goblin;
                // Erasing the drawn end keeps the second goblin from landing on the first one's
                // cell.
                ends.erase(ends.begin() + static_cast<std::ptrdiff_t>(at));
            }
            return true;
        }
        case SetPiece::PaintedStripe: {
            // Rows only, because the painting below steps along the column index alone.
            const Run run = LongestRun(m, true);
            if (run.length < 4) return false;
            for (int k = 0; k < run.length; ++k) m.At(run.from.x, run.from.y + k) = Painted;
            return true;
        }
        case SetPiece::Gauntlet: {
            const Run run = LongestRun(m, false);
            if (run.length < 5) return false;
            // Every second cell gets a goblin and both ends of the run stay plain: a run of 5
            // takes them at 1 and 3, a run of 7 at 1, 3 and 5.
            for (int k = 1; k < run.length - 1; k += 2) m.At(run.from.x + k * di[run.direction], run.from.y + k * dj[run.direction]) = Goblin;
            return true;
        }
        case SetPiece::PaintedPairs: {
            const std::vector<GridPosition> spots = Blocks(m, 2, 2);
            for (int attempt = 0; attempt < 20 && !spots.empty(); ++attempt) {
                const GridPosition a = Pick(spots, random);
                // Both corners are left columns of blocks two wide, hence the 2: with 9 columns, a
                // block at columns 1 and 2 mirrors to 6 and 7, so b.y is 9 - 2 - 1 = 6.
                const GridPosition b{a.x, m.Columns() - 2 - a.y};  // the mirror across the middle column
                // The first test turns down pairs that overlap and draws from the right half; the
                // second asks that the mirrored block be free as well. After 20 failed draws the
                // piece is given up.
                if (b.y <= a.y + 1 || std::find(spots.begin(), spots.end(), b) == spots.end()) continue;
                FillBlock(m, a, 2, 2, Painted);
                FillBlock(m, b, 2, 2, Painted);
                return true;
            }
            return false;
        }
        case SetPiece::Sentries: {
            std::vector<GridPosition> meets = Cells(m, Meeting);
            // Two goblins are the least for this piece, so a single meeting point is not enough;
            // the count is 2 or 3, capped by the places found.
            if (meets.size() < 2) return false;
            const int count = std::min<int>(static_cast<int>(meets.size()), 2 + random.Range(0, 2));
            for (int k = 0; k < count; ++k) {
                const size_t at = static_cast<size_t>(random.Range(0, static_cast<int>(meets.size())));
                m.At(meets[at].x, meets[at].y) = Goblin;
                meets.erase(meets.begin() + static_cast<std::ptrdiff_t>(at));
            }
            return true;
        }
        case SetPiece::Treasury: return LayTreasury(m, random);
        case SetPiece::Fortress: {
            const std::vector<GridPosition> spots = Blocks(m, 3, 3);
            if (spots.empty()) return false;
            const GridPosition at = Pick(spots, random);
            FillBlock(m, at, 3, 3, Painted);
            // Must follow the fill, which paints the centre along with the eight cells around it.
            m.At(at.x + 1, at.y + 1) = Goblin;
            return true;
        }
        case SetPiece::Squad: {
            const std::vector<GridPosition> spots = Blocks(m, 1, 3);
            if (spots.empty()) return false;
            FillBlock(m, Pick(spots, random), 1, 3, Goblin);
            return true;
        }
        case SetPiece::Crossroads: {
            // All four arms must be free, not just floor, since they get painted; this also keeps
            // the centre out of column 1, whose left arm would lie in column 0.
            std::vector<GridPosition> crossings = Cells(m, [](const BlockMatrix& b, int i, int j) {
                if (FloorNeighbours(b, i, j) != 4) return false;
                for (int d = 0; d < 4; ++d) {
                    if (!Free(b, i + di[d], j + dj[d])) return false;
                }
                return true;
            });
            if (crossings.empty()) return false;
            const GridPosition at = Pick(crossings, random);
            m.At(at.x, at.y) = Goblin;
            for (int d = 0; d < 4; ++d) m.At(at.x + di[d], at.y + dj[d]) = Painted;
            return true;
        }
    }
    return false;
}

}  // namespace game::tools
