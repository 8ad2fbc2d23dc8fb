#pragma once
// A floor of equal slabs laid out on a grid, drawn as a single quad over the grid's tops: each pixel
// follows its view ray to the slab it shows (the top it lands on, or the side of a neighbour seen down
// a gap) and is lit as that face would be. So a floor of thousands of slabs costs two triangles, which
// matters where every triangle is set up on the CPU and the slabs are a few pixels each.
//
// Cells are set in world units: the grid does not follow its object's transform. Cells marked solid
// (walls drawn by their own renderers) stop rays without drawing anything.

#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Bounds.h"
#include "engine/render/ComponentRegistry.h"
#include "engine/render/DrawList.h"

namespace engine {

class SlabGrid : public Component {
public:
    SlabGrid();
    ~SlabGrid() override;

    // Every cell starts empty.
    void SetShape(const SlabGridShape& shape);
    const SlabGridShape& Shape() const { return data_.shape; }

    void SetSlab(int column, int row, const glm::vec4& albedo, const glm::vec3& emission);
    void SetSolid(int column, int row);
    void SetEmpty(int column, int row);
    // What fills a cell: SlabGridData::kEmpty, kSolid or kSlab (kEmpty outside the grid).
    float CellKind(int column, int row) const;
    glm::vec4 CellAlbedo(int column, int row) const;

    // The box around every slab.
    Bounds WorldBounds() const;
    const SlabGridData& Data() const { return data_; }

    static const std::vector<SlabGrid*>& All() { return registry_.Items(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ComponentRegistry<SlabGrid>;
    static inline ComponentRegistry<SlabGrid> registry_;
    size_t registrySlot_ = ComponentRegistry<SlabGrid>::kNone;

    bool Contains(int column, int row) const;
    size_t Index(int column, int row) const;
    void Set(int column, int row, const glm::vec4& albedo, const glm::vec3& emission);

    SlabGridData data_;
};

}  // namespace engine
