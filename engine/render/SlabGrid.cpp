/*
 * Keeps a floor of slabs as plain cell data for a renderer to read through Data(). SetShape sizes
 * and clears the cells, so it comes before any cell is set; later writes go through Set, which
 * ignores cells outside the grid. The id tells grids apart, and the revision grows when the
 * contents change. Enabled grids are listed in a shared registry.
 */
#include "engine/render/SlabGrid.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
uint64_t NextGridId() {
    static uint64_t next = 0;
    return ++next;
}
}  // namespace

SlabGrid::SlabGrid() { data_.id = NextGridId(); }
SlabGrid::~SlabGrid() { registry_.Remove(registrySlot_); }

void SlabGrid::OnEnable() { registry_.Add(this, registrySlot_); }
void SlabGrid::OnDisable() { registry_.Remove(registrySlot_); }

// Negative counts become 0. There are two entries per cell, all albedos first and then all
// emissions: a 3 by 2 grid holds 12, with emissions from 6 on.
void SlabGrid::SetShape(const SlabGridShape& shape) {
    SlabGridShape& own = data_.shape;
    own = shape;
    own.columns = std::max(shape.columns, 0);
    own.rows = std::max(shape.rows, 0);
    data_.cells.assign(static_cast<size_t>(own.columns) * static_cast<size_t>(own.rows) * 2, glm::vec4(0.0f));
    ++data_.revision;
}

bool SlabGrid::Contains(int column, int row) const {
    return column >= 0 && row >= 0 && column < data_.shape.columns && row < data_.shape.rows;
}

size_t SlabGrid::Index(int column, int row) const {
    return static_cast<size_t>(row) * static_cast<size_t>(data_.shape.columns) + static_cast<size_t>(column);
}

void SlabGrid::Set(int column, int row, const glm::vec4& albedo, const glm::vec3& emission) {
    if (!Contains(column, row)) return;
    const size_t at = Index(column, row);
    const size_t emissionAt = at + data_.cells.size() / 2;
    const glm::vec4 glow(emission, 0.0f);
    // Rewriting the same values leaves the revision alone, so it signals real changes only.
    if (data_.cells[at] == albedo && data_.cells[emissionAt] == glow) return;
    data_.cells[at] = albedo;
    data_.cells[emissionAt] = glow;
    ++data_.revision;
}

// The caller's alpha is dropped, because a cell's alpha stores its kind.
void SlabGrid::SetSlab(int column, int row, const glm::vec4& albedo, const glm::vec3& emission) {
    Set(column, row, glm::vec4(glm::vec3(albedo), SlabGridData::kSlab), emission);
}
void SlabGrid::SetSolid(int column, int row) { Set(column, row, glm::vec4(0.0f, 0.0f, 0.0f, SlabGridData::kSolid), glm::vec3(0.0f)); }
void SlabGrid::SetEmpty(int column, int row) { Set(column, row, glm::vec4(0.0f), glm::vec3(0.0f)); }

float SlabGrid::CellKind(int column, int row) const {
    if (!Contains(column, row)) return SlabGridData::kEmpty;
    return data_.cells[Index(column, row)].a;
}

glm::vec4 SlabGrid::CellAlbedo(int column, int row) const {
    if (!Contains(column, row)) return glm::vec4(0.0f);
    return data_.cells[Index(column, row)];
}

// Pitch may be negative, hence the abs and min/max: 3 columns from x = 0 at pitch -2 end at -4 and
// span -5 to 1.
Bounds SlabGrid::WorldBounds() const {
    const SlabGridShape& shape = data_.shape;
    const glm::vec2 half = glm::abs(shape.pitch) * 0.5f;
    const glm::vec2 last = glm::vec2(shape.firstTop) + glm::vec2(std::max(shape.columns - 1, 0), std::max(shape.rows - 1, 0)) * shape.pitch;
    const glm::vec2 lo = glm::min(glm::vec2(shape.firstTop), last) - half;
    const glm::vec2 hi = glm::max(glm::vec2(shape.firstTop), last) + half;
    return {glm::vec3(lo, shape.firstTop.z), glm::vec3(hi, shape.firstTop.z + shape.depth)};
}

}  // namespace engine
