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

struct SlabGridShape {
    int columns = 0;
    int rows = 0;
    glm::vec3 firstTop{0.0f};      // the centre of cell (0, 0)'s top face
    glm::vec2 pitch{1.0f, -1.0f};  // cell to cell along a row (x) and down a column (y)
    glm::vec2 halfSize{0.5f};      // half a slab's top; the rest of the pitch is the gap
    float depth = 0.4f;            // how far slabs reach behind their tops (+z)
};

class SlabGrid : public Component {
public:
    SlabGrid();
    ~SlabGrid() override;

    // Every cell starts empty.
    void SetShape(const SlabGridShape& shape);
    const SlabGridShape& Shape() const { return shape_; }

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
    void Set(int column, int row, const glm::vec4& albedo, const glm::vec3& emission);

    SlabGridShape shape_;
    SlabGridData data_;
};

}  // namespace engine
