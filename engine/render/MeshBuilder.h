#pragma once
// Collects triangles for a procedural mesh. Flat triangles get their own vertices and face normal;
// smooth ones share indexed vertices. For convex shapes, OrientOutwards fixes each triangle's winding
// against the shape's centre so the generators need not get every index order right by hand.

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Mesh.h"

namespace engine {

class MeshBuilder {
public:
    // Adds a triangle with its face normal as the normal of all three corners.
    void AddFlatTriangle(glm::vec3 a, glm::vec3 b, glm::vec3 c);
    // Two triangles sharing four corners, a to d in order round the quad; a quad without area adds nothing.
    void AddFlatQuad(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d);
    uint32_t AddVertex(const glm::vec3& position, const glm::vec3& normal);
    void AddIndexedTriangle(uint32_t a, uint32_t b, uint32_t c);
    // Swaps triangles whose face normal points towards `center` (convex shapes only).
    void OrientOutwards(const glm::vec3& center);
    // Drops triangles with (near) zero area, e.g. a capsule's pole fans.
    void RemoveDegenerate();

    std::shared_ptr<const Mesh> Build(std::string name);

private:
    std::vector<Vertex> vertices_;
    std::vector<uint32_t> indices_;
};

}  // namespace engine
