/*
 * Walks breadth-first over the cells where the rock can stop, starting at the player's start cell.
 * From each stop it rolls in four directions until solid rock or the edge, marking what it crosses
 * and queueing new stops. Floor left unmarked becomes the unreached count.
 */
#include "RollCoverage.h"

#include "game/core/LevelGrid.h"

namespace game::tools {

RollCoverage CoverFromStart(const BlockMatrix& m) {
    const int rows = m.Rows(), columns = m.Columns();
    RollCoverage c;
    c.crossed.assign(static_cast<size_t>(rows * columns), 0);
    c.rest.assign(c.crossed.size(), 0);
    for (const int32_t cell : m.Cells()) c.floor += cell != static_cast<int32_t>(BlockState::Solid) ? 1 : 0;
    const GridPosition start = LevelGrid::PlayerStartingPosition(m);
    auto index = [columns](int i, int j) { return static_cast<size_t>(i * columns + j); };
    auto isFloor = [&](int i, int j) {
        return i >= 0 && i < rows && j >= 0 && j < columns && m.At(i, j) != static_cast<int32_t>(BlockState::Solid);
    };
    // With no floor under the start cell nothing can roll, so both maps stay zero and the whole
    // floor counts as unreached.
    if (!isFloor(start.x, start.y)) {
        c.unreached = c.floor;
        return c;
    }
    constexpr int di[] = {-1, 0, 1, 0};
    constexpr int dj[] = {0, 1, 0, -1};
    std::vector<GridPosition> queue{start};
    c.rest[index(start.x, start.y)] = 1;
    c.crossed[index(start.x, start.y)] = 1;
    for (size_t q = 0; q < queue.size(); ++q) {
        // A copy, because push_back below may reallocate the queue.
        const GridPosition p = queue[q];
        for (int d = 0; d < 4; ++d) {
            int i = p.x, j = p.y;
            while (isFloor(i + di[d], j + dj[d])) {
                i += di[d];
                j += dj[d];
                c.crossed[index(i, j)] = 1;
            }
            // A roll blocked at once ends on its own cell, already marked, so nothing is queued
            // twice and the walk ends.
            if (!c.rest[index(i, j)]) {
                c.rest[index(i, j)] = 1;
                queue.push_back({i, j});
            }
        }
    }
    int crossed = 0;
    for (size_t k = 0; k < c.crossed.size(); ++k) crossed += c.crossed[k];
    c.unreached = c.floor - crossed;
    return c;
}

}  // namespace game::tools
