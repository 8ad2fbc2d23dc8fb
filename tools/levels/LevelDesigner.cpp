#include "LevelDesigner.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "LevelLook.h"
#include "RollCoverage.h"
#include "game/core/LevelGrid.h"

namespace game::tools {
namespace {

constexpr int32_t Rock = static_cast<int32_t>(BlockState::Solid);
constexpr int32_t Floor = static_cast<int32_t>(BlockState::Empty);
constexpr int di[] = {-1, 0, 1, 0};
constexpr int dj[] = {0, 1, 0, -1};

bool IsFloor(const BlockMatrix& m, int i, int j) { return m.Contains(i, j) && m.At(i, j) != Rock; }
bool IsRock(const BlockMatrix& m, int i, int j) { return !IsFloor(m, i, j); }

int FloorCount(const BlockMatrix& m) {
    int n = 0;
    for (const int32_t c : m.Cells()) n += c != Rock ? 1 : 0;
    return n;
}

// A pillar whose eight neighbours are all floor stands free in its room.
bool StandsFree(const BlockMatrix& m, int i, int j) {
    for (int a = -1; a <= 1; ++a) {
        for (int b = -1; b <= 1; ++b) {
            if ((a != 0 || b != 0) && !IsFloor(m, i + a, j + b)) return false;
        }
    }
    return true;
}

// Rock meeting rock only at a corner reads as noise, not as a wall.
bool TouchesCornerOnly(const BlockMatrix& m, int i, int j) {
    for (const int a : {-1, 1}) {
        for (const int b : {-1, 1}) {
            if (m.Contains(i + a, j + b) && IsRock(m, i + a, j + b) && IsFloor(m, i + a, j) && IsFloor(m, i, j + b)) {
                return true;
            }
        }
    }
    return false;
}

void CutDeadEnd(BlockMatrix& m, Symmetry symmetry, engine::Pcg32& random) {
    // From a floor cell into rock: the corridor's sides stay rock and its far end meets rock or the edge.
    // Of the corridors tried, the one that puts the most bare rock beside floor is cut.
    double bestScore = 0.0;
    GridPosition bestFrom{};
    int bestDirection = 0, bestLength = 0;
    for (int attempt = 0; attempt < 60; ++attempt) {
        const int i = random.Range(0, m.Rows()), j = random.Range(0, m.Columns());
        const int d = random.Range(0, 4);
        if (!IsFloor(m, i, j) || !m.Contains(i + di[d], j + dj[d]) || IsFloor(m, i + di[d], j + dj[d])) continue;
        const int side = (d + 1) % 4;
        int room = 0;
        for (int k = 1;; ++k) {
            const int a = i + di[d] * k, b = j + dj[d] * k;
            if (!m.Contains(a, b) || IsFloor(m, a, b)) break;
            if (IsFloor(m, a + di[side], b + dj[side]) || IsFloor(m, a - di[side], b - dj[side])) break;
            const int na = a + di[d], nb = b + dj[d];
            if (m.Contains(na, nb) && IsFloor(m, na, nb)) break;  // would join other floor: no dead end
            room = k;
        }
        if (room < 2) continue;
        const int length = random.Range(2, std::min(room, 6) + 1);
        int bare = 0;
        for (int k = 1; k <= length; ++k) {
            const int a = i + di[d] * k, b = j + dj[d] * k;
            for (const int s : {side, (side + 2) % 4}) bare += IsBareRock(m, a + di[s], b + dj[s]) ? 1 : 0;
            bare += IsBareRock(m, a, b) ? 1 : 0;
        }
        const double score = 1.0 + bare + random.Value();
        if (score > bestScore) {
            bestScore = score;
            bestFrom = {i, j};
            bestDirection = d;
            bestLength = length;
        }
    }
    for (int k = 1; k <= bestLength; ++k) {
        SetWithPartners(m, {bestFrom.x + di[bestDirection] * k, bestFrom.y + dj[bestDirection] * k}, BlockState::Empty, symmetry);
    }
}

void RaiseFin(BlockMatrix& m, Symmetry symmetry, engine::Pcg32& random) {
    // A short wall from a room's side inwards, with floor on both of its sides.
    for (int attempt = 0; attempt < 40; ++attempt) {
        const int i = random.Range(0, m.Rows()), j = random.Range(0, m.Columns());
        const int d = random.Range(0, 4);
        if (!IsFloor(m, i, j) || !IsRock(m, i - di[d], j - dj[d])) continue;
        const int side = (d + 1) % 4;
        const int length = random.Range(1, 4);
        bool fits = true;
        for (int k = 0; k <= length && fits; ++k) {
            const int a = i + di[d] * k, b = j + dj[d] * k;
            fits = IsFloor(m, a, b) && IsFloor(m, a + di[side], b + dj[side]) && IsFloor(m, a - di[side], b - dj[side]);
        }
        if (!fits) continue;
        for (int k = 0; k < length; ++k) SetWithPartners(m, {i + di[d] * k, j + dj[d] * k}, BlockState::Solid, symmetry);
        return;
    }
}

void StandPillars(BlockMatrix& m, Symmetry symmetry, int count, engine::Pcg32& random) {
    for (int placed = 0, attempt = 0; placed < count && attempt < count * 20; ++attempt) {
        const int i = random.Range(0, m.Rows()), j = random.Range(0, m.Columns());
        if (!IsFloor(m, i, j) || !StandsFree(m, i, j)) continue;
        SetWithPartners(m, {i, j}, BlockState::Solid, symmetry);
        ++placed;
    }
}

// How a new rock cell at (i, j) reads: a wall grown one cell straight on looks built, a pillar alone in
// a room is fine now and then, rock meeting rock only at a corner looks like noise.
double LookOfNewRock(const BlockMatrix& m, int i, int j) {
    if (TouchesCornerOnly(m, i, j)) return -1.5;
    if (StandsFree(m, i, j)) return 0.3;
    int sides = 0;
    bool straight = false;
    for (int d = 0; d < 4; ++d) {
        if (!IsRock(m, i + di[d], j + dj[d]) || !m.Contains(i + di[d], j + dj[d])) continue;
        ++sides;
        straight = straight || (IsFloor(m, i - di[d], j - dj[d]) && IsRock(m, i + 2 * di[d], j + 2 * dj[d]));
    }
    if (sides == 1) return straight ? 0.9 : 0.6;
    return sides == 0 ? 0.0 : -0.4;  // filling a nook
}

// Floor brought into reach by a change, less twice the floor it takes out of reach; the change is one
// cell (with its mirror images) turned to rock or to floor.
double ReachGain(const BlockMatrix& m, const RollCoverage& now, GridPosition cell, BlockState state, Symmetry symmetry,
                 GridPosition start) {
    const std::vector<GridPosition> cells = Partners(cell, m.Rows(), m.Columns(), symmetry);
    if (std::find(cells.begin(), cells.end(), start) != cells.end()) return 0.0;
    BlockMatrix trial = m;
    for (const GridPosition& c : cells) trial.SetState(c, state);
    if (!(LevelGrid::PlayerStartingPosition(trial) == start)) return 0.0;
    const RollCoverage after = CoverFromStart(trial);
    int gained = 0, lost = 0;
    for (size_t k = 0; k < after.crossed.size(); ++k) {
        if (trial.Cells()[k] == Rock) continue;
        gained += !now.crossed[k] && after.crossed[k];
        lost += (now.crossed[k] || m.Cells()[k] == Rock) && !after.crossed[k];
    }
    return gained - 2.0 * lost;
}

// The change that brings the most unreached floor into reach: a pillar on floor the rock crosses (so
// that rolls stop beside it), or a door through a thin wall where a roll ends with unreached floor just
// beyond. Mirror images go with it.
bool RepairStep(BlockMatrix& m, Symmetry symmetry, const RollCoverage& now, engine::Pcg32& random) {
    const int rows = m.Rows(), columns = m.Columns();
    const GridPosition start = LevelGrid::PlayerStartingPosition(m);
    auto crossed = [&](int i, int j) { return IsFloor(m, i, j) && now.crossed[static_cast<size_t>(i * columns + j)]; };
    auto unreached = [&](int i, int j) { return IsFloor(m, i, j) && !now.crossed[static_cast<size_t>(i * columns + j)]; };
    std::vector<char> rowHit(static_cast<size_t>(rows), 0), columnHit(static_cast<size_t>(columns), 0);
    for (int i = 0; i < rows; ++i) {
        for (int j = 0; j < columns; ++j) {
            if (!unreached(i, j)) continue;
            for (int a = std::max(0, i - 1); a <= std::min(rows - 1, i + 1); ++a) rowHit[static_cast<size_t>(a)] = 1;
            for (int b = std::max(0, j - 1); b <= std::min(columns - 1, j + 1); ++b) columnHit[static_cast<size_t>(b)] = 1;
        }
    }
    double bestScore = 0.0;
    GridPosition best{-1, -1};
    BlockState bestState = BlockState::Solid;
    auto consider = [&](GridPosition p, BlockState state, double look) {
        const double gain = ReachGain(m, now, p, state, symmetry, start);
        if (gain <= 0.0) return;
        const double score = gain + look + 0.3 * random.Value();
        if (score > bestScore) {
            bestScore = score;
            best = p;
            bestState = state;
        }
    };
    for (int i = 0; i < rows; ++i) {
        for (int j = 0; j < columns; ++j) {
            if (crossed(i, j) && (rowHit[static_cast<size_t>(i)] || columnHit[static_cast<size_t>(j)])) {
                consider({i, j}, BlockState::Solid, LookOfNewRock(m, i, j));
            } else if (m.At(i, j) == Rock) {
                for (int d = 0; d < 2; ++d) {
                    const int side = d + 1;
                    const bool through = (crossed(i + di[d], j + dj[d]) && unreached(i - di[d], j - dj[d])) ||
                                         (unreached(i + di[d], j + dj[d]) && crossed(i - di[d], j - dj[d]));
                    if (!through) continue;
                    const bool inWall = IsRock(m, i + di[side], j + dj[side]) && IsRock(m, i - di[side], j - dj[side]);
                    consider({i, j}, BlockState::Empty, inWall ? 0.8 : 0.0);
                    break;
                }
            }
        }
    }
    if (best.x < 0) return false;
    SetWithPartners(m, best, bestState, symmetry);
    return true;
}

// Walls up floor no roll crosses, with its mirror images; the cells walled up.
int WallUpUnreached(BlockMatrix& m, Symmetry symmetry, const RollCoverage& now) {
    int changed = 0;
    for (int i = 0; i < m.Rows(); ++i) {
        for (int j = 0; j < m.Columns(); ++j) {
            if (IsFloor(m, i, j) && !now.crossed[static_cast<size_t>(i * m.Columns() + j)]) {
                for (const GridPosition& q : Partners({i, j}, m.Rows(), m.Columns(), symmetry)) {
                    changed += m.State(q) != BlockState::Solid ? 1 : 0;
                    m.SetState(q, BlockState::Solid);
                }
            }
        }
    }
    return changed;
}

}  // namespace

BlockMatrix CropToFloor(const BlockMatrix& m) {
    int top = m.Rows(), bottom = -1, left = m.Columns(), right = -1;
    for (int i = 0; i < m.Rows(); ++i) {
        for (int j = 0; j < m.Columns(); ++j) {
            if (m.At(i, j) == Rock) continue;
            top = std::min(top, i);
            bottom = std::max(bottom, i);
            left = std::min(left, j);
            right = std::max(right, j);
        }
    }
    if (bottom < 0) return m;
    BlockMatrix cropped(bottom - top + 1, right - left + 1);
    for (int i = top; i <= bottom; ++i) {
        for (int j = left; j <= right; ++j) cropped.At(i - top, j - left) = m.At(i, j);
    }
    return cropped;
}

std::optional<BlockMatrix> DesignLevel(const DesignSettings& s, engine::Pcg32& random) {
    BlockMatrix m = DrawShape(s.outline, s.fill, s.rows, s.columns, s.symmetry, random);
    for (int k = 0; k < s.deadEnds; ++k) CutDeadEnd(m, s.symmetry, random);
    for (int k = 0; k < s.fins; ++k) RaiseFin(m, s.symmetry, random);
    StandPillars(m, s.symmetry, static_cast<int>(std::lround(s.pillars * static_cast<float>(FloorCount(m)))), random);
    const int drawn = FloorCount(m);
    if (drawn < 3) return std::nullopt;
    int walled = 0;

    for (int round = 0; round < 4; ++round) {
        m = CropToFloor(m);
        // Mirrors are taken about the grid's own middle, so they hold only while the crop keeps it there.
        if (!IsSymmetric(m, s.symmetry)) return std::nullopt;
        for (int pillar = 0; pillar < 3 * (m.Rows() + m.Columns()); ++pillar) {
            const RollCoverage now = CoverFromStart(m);
            if (now.unreached == 0 || !RepairStep(m, s.symmetry, now, random)) break;
        }
        const RollCoverage now = CoverFromStart(m);
        if (now.unreached == 0 && CropToFloor(m) == m) break;
        walled += WallUpUnreached(m, s.symmetry, now);
    }
    m = CropToFloor(m);
    const RollCoverage done = CoverFromStart(m);
    if (done.unreached != 0) return std::nullopt;
    // A design that had to wall up much of its floor has lost its shape.
    if (walled * 10 > drawn) return std::nullopt;
    return m;
}

}  // namespace game::tools
