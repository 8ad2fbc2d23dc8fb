#pragma once
// Where the rock can go from a cell, as a graph: a vertex per cell the rock can come to rest on, four
// edges per vertex (one per direction, or none where the rock cannot roll), each edge with the floor
// cells its roll crosses. Built with LevelGrid's own slide, enemies taken as floor.

#include <array>
#include <cstdint>
#include <vector>

#include "game/core/LevelGrid.h"
#include "game/levels/CellSet.h"

namespace game {

class SlideGraph {
public:
    struct Edge {
        int to = -1;    // vertex reached, -1 when the rock cannot roll that way
        CellSet cells;  // floor cells crossed, both ends included

        // Writes into `next` the cells of `unpainted` (`words` 64-bit words) this roll leaves
        // unpainted; true when none are left.
        bool PaintFrom(const uint64_t* unpainted, uint64_t* next, int words) const {
            bool empty = true;
            for (int w = 0; w < words; ++w) {
                next[w] = unpainted[w] & ~cells.Words()[static_cast<size_t>(w)];
                empty = empty && next[w] == 0;
            }
            return empty;
        }
    };

    // Every rest cell reachable from `from` on `blocks`.
    SlideGraph(const BlockMatrix& blocks, GridPosition from);

    int VertexCount() const { return static_cast<int>(vertices_.size()); }
    GridPosition Vertex(int v) const { return vertices_[static_cast<size_t>(v)]; }
    const Edge& EdgeOf(int v, Direction d) const { return edges_[static_cast<size_t>(v)][static_cast<size_t>(d)]; }
    int FloorCount() const { return static_cast<int>(floorCells_.size()); }
    GridPosition FloorCell(int index) const { return floorCells_[static_cast<size_t>(index)]; }
    // The floor index of a cell, -1 for walls and cells outside.
    int FloorIndex(GridPosition p) const;
    // Every floor cell some roll from a reachable vertex crosses, plus the start cell.
    const CellSet& Reachable() const { return reachable_; }
    // Fewest swipes between vertices, -1 when there is no way.
    int Distance(int from, int to) const { return distance_[static_cast<size_t>(from * VertexCount() + to)]; }

    static constexpr std::array<Direction, 4> Directions = {Direction::Up, Direction::Right, Direction::Down, Direction::Left};

private:
    int columns_ = 0;
    std::vector<int> floorIndex_;
    std::vector<GridPosition> floorCells_;
    std::vector<GridPosition> vertices_;
    std::vector<std::array<Edge, 4>> edges_;
    std::vector<int> distance_;
    CellSet reachable_;
};

// The grid as a planner sees it: living enemies are floor under them, bodies painted floor.
BlockMatrix PlanningBlocks(const BlockMatrix& blocks);

}  // namespace game
