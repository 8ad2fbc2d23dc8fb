/*
 * Numbers the cells that are not solid, then follows the rock's rolls outward from the start,
 * giving each new stopping cell the next vertex number. A breadth-first search from every vertex
 * then fills the table of swipe distances. The constructor does all of this, and afterwards the
 * graph only answers lookups. A start outside the grid leaves the floor cells numbered but no
 * vertices or edges.
 */
#include "game/levels/SlideGraph.h"

#include <deque>

namespace game {

// With enemies folded into the floor under them, two grids that differ only in where living
// enemies stand compare equal, which SwipePlanner::NextMove needs to tell whether its plan still
// holds.
BlockMatrix PlanningBlocks(const BlockMatrix& blocks) {
    BlockMatrix plan = blocks;
    for (int i = 0; i < plan.Rows(); ++i) {
        for (int j = 0; j < plan.Columns(); ++j) {
            switch (plan.State({i, j})) {
                case BlockState::EmptyEnemy: plan.SetState({i, j}, BlockState::Empty); break;
                case BlockState::PaintedEnemy:
                case BlockState::FlattenedEnemy:
                case BlockState::FlattenedAndEnemy: plan.SetState({i, j}, BlockState::Painted); break;
                default: break;
            }
        }
    }
    return plan;
}

SlideGraph::SlideGraph(const BlockMatrix& blocks, GridPosition from) : columns_(blocks.Columns()) {
    floorIndex_.assign(static_cast<size_t>(blocks.Rows() * blocks.Columns()), -1);
    for (int i = 0; i < blocks.Rows(); ++i) {
        for (int j = 0; j < blocks.Columns(); ++j) {
            if (blocks.State({i, j}) == BlockState::Solid) continue;
            floorIndex_[static_cast<size_t>(i * columns_ + j)] = static_cast<int>(floorCells_.size());
            floorCells_.push_back({i, j});
        }
    }
    reachable_ = CellSet(FloorCount());
    if (!blocks.Contains(from)) return;

    const BlockMatrix plan = PlanningBlocks(blocks);
    LevelGrid grid(plan, from);
    const FlattenEveryEnemy enemies;
    std::vector<int> vertexOf(floorIndex_.size(), -1);
    auto vertexFor = [&](GridPosition p) {
        int& v = vertexOf[static_cast<size_t>(p.x * columns_ + p.y)];
        if (v < 0) {
            v = static_cast<int>(vertices_.size());
            vertices_.push_back(p);
        }
        return v;
    };
    vertexFor(from);
    if (FloorIndex(from) >= 0) reachable_.Add(FloorIndex(from));
    // vertexFor appends to vertices_ while this loop runs, so the size is read again on each pass
    // and the loop ends once no roll finds a new cell. Each pass adds one entry to edges_, which
    // keeps both arrays in step.
    for (size_t v = 0; v < vertices_.size(); ++v) {
        std::array<Edge, 4> out;
        for (const Direction d : Directions) {
            grid.SetPlayerPos(vertices_[v]);
            const SlideResult slide = grid.TraceSlide(d, enemies);
            if (slide.length == 0) continue;
            Edge edge;
            edge.cells = CellSet(FloorCount());
            GridPosition p = slide.start;
            // The bound is inclusive so that the stopping cell counts too: a slide of length 3
            // marks 4 cells.
            for (int k = 0; k <= slide.length; ++k) {
                edge.cells.Add(FloorIndex(p));
                p = MoveOneInDirection(p, d);
            }
            reachable_.AddAll(edge.cells);
            edge.to = vertexFor(slide.stop);
            out[static_cast<size_t>(d)] = std::move(edge);
        }
        edges_.push_back(std::move(out));
    }

    const int n = VertexCount();
    distance_.assign(static_cast<size_t>(n * n), -1);
    std::deque<int> queue;
    for (int s = 0; s < n; ++s) {
        int* row = &distance_[static_cast<size_t>(s * n)];
        row[s] = 0;
        queue.assign(1, s);
        while (!queue.empty()) {
            const int v = queue.front();
            queue.pop_front();
            for (const Edge& e : edges_[static_cast<size_t>(v)]) {
                // A -1 marks a vertex not reached yet. The queue hands out nearer vertices first,
                // so the first distance written is the smallest.
                if (e.to >= 0 && row[e.to] < 0) {
                    row[e.to] = row[v] + 1;
                    queue.push_back(e.to);
                }
            }
        }
    }
}

int SlideGraph::FloorIndex(GridPosition p) const {
    // The column has to be tested by itself, or a cell past the right edge would read as one in
    // the next row. A row past the last gives an index beyond the array, which the size test below
    // catches.
    if (p.x < 0 || p.y < 0 || p.y >= columns_) return -1;
    const size_t i = static_cast<size_t>(p.x * columns_ + p.y);
    return i < floorIndex_.size() ? floorIndex_[i] : -1;
}

}  // namespace game
