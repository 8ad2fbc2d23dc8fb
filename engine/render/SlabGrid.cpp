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

void SlabGrid::SetShape(const SlabGridShape& shape) {
    shape_ = shape;
    shape_.columns = std::max(shape.columns, 0);
    shape_.rows = std::max(shape.rows, 0);
    data_.columns = shape_.columns;
    data_.rows = shape_.rows;
    data_.firstTop = shape_.firstTop;
    data_.pitch = shape_.pitch;
    data_.halfSize = shape_.halfSize;
    data_.depth = shape_.depth;
    data_.cells.assign(static_cast<size_t>(shape_.columns) * static_cast<size_t>(shape_.rows) * 2, glm::vec4(0.0f));
    ++data_.revision;
}

bool SlabGrid::Contains(int column, int row) const {
    return column >= 0 && row >= 0 && column < shape_.columns && row < shape_.rows;
}

void SlabGrid::Set(int column, int row, const glm::vec4& albedo, const glm::vec3& emission) {
    if (!Contains(column, row)) return;
    const size_t at = static_cast<size_t>(row) * static_cast<size_t>(shape_.columns) + static_cast<size_t>(column);
    const size_t emissionAt = at + data_.cells.size() / 2;
    const glm::vec4 glow(emission, 0.0f);
    if (data_.cells[at] == albedo && data_.cells[emissionAt] == glow) return;
    data_.cells[at] = albedo;
    data_.cells[emissionAt] = glow;
    ++data_.revision;
}

void SlabGrid::SetSlab(int column, int row, const glm::vec4& albedo, const glm::vec3& emission) {
    Set(column, row, glm::vec4(glm::vec3(albedo), SlabGridData::kSlab), emission);
}
void SlabGrid::SetSolid(int column, int row) { Set(column, row, glm::vec4(0.0f, 0.0f, 0.0f, SlabGridData::kSolid), glm::vec3(0.0f)); }
void SlabGrid::SetEmpty(int column, int row) { Set(column, row, glm::vec4(0.0f), glm::vec3(0.0f)); }

float SlabGrid::CellKind(int column, int row) const {
    if (!Contains(column, row)) return SlabGridData::kEmpty;
    return data_.cells[static_cast<size_t>(row) * static_cast<size_t>(shape_.columns) + static_cast<size_t>(column)].a;
}

glm::vec4 SlabGrid::CellAlbedo(int column, int row) const {
    if (!Contains(column, row)) return glm::vec4(0.0f);
    return data_.cells[static_cast<size_t>(row) * static_cast<size_t>(shape_.columns) + static_cast<size_t>(column)];
}

Bounds SlabGrid::WorldBounds() const {
    const glm::vec2 half = glm::abs(shape_.pitch) * 0.5f;
    const glm::vec2 last = glm::vec2(shape_.firstTop) + glm::vec2(std::max(shape_.columns - 1, 0), std::max(shape_.rows - 1, 0)) * shape_.pitch;
    const glm::vec2 lo = glm::min(glm::vec2(shape_.firstTop), last) - half;
    const glm::vec2 hi = glm::max(glm::vec2(shape_.firstTop), last) + half;
    return {glm::vec3(lo, shape_.firstTop.z), glm::vec3(hi, shape_.firstTop.z + shape_.depth)};
}

}  // namespace engine
