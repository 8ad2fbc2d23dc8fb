/*
 * Bakes placed parts into one vertex list and one index list per level of detail. CombineMeshes
 * builds level 0 first, then attaches levels 1 and 2 when some part has coarser levels or is
 * limited to certain levels; CombineLevel transforms and appends the parts for one level.
 */
#include "engine/render/MeshCombine.h"

#include <algorithm>

namespace engine {
namespace {

std::shared_ptr<Mesh> CombineLevel(std::string name, const std::vector<MeshPlacement>& parts, int level) {
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    for (const MeshPlacement& part : parts) {
        // Both ends are inclusive: a part with finestLevel 1 and coarsestLevel 2 is left out of
        // level 0 and baked into levels 1 and 2.
        if (!part.mesh || level > part.coarsestLevel || level < part.finestLevel) continue;
        const Mesh& source = part.mesh->Lod(level) ? *part.mesh->Lod(level) : *part.mesh;
        // Normals go through the inverse transpose so squashed parts keep their shading.
        const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(part.transform)));
        // Taken before this part's vertices are appended: after a first part of 24 vertices, the
        // next part's index 3 becomes 27.
        const auto base = static_cast<uint32_t>(vertices.size());
        for (const Vertex& v : source.Vertices()) {
            vertices.push_back({glm::vec3(part.transform * glm::vec4(v.position, 1.0f)), glm::normalize(normalMatrix * v.normal),
                                v.color * part.color});
        }
        for (const uint32_t index : source.Indices()) indices.push_back(base + index);
    }
    return std::make_shared<Mesh>(std::move(name), std::move(vertices), std::move(indices));
}

}  // namespace

std::shared_ptr<const Mesh> CombineMeshes(const std::string& name, const std::vector<MeshPlacement>& parts) {
    auto mesh = CombineLevel(name, parts, 0);
    const bool anyLods =
        std::any_of(parts.begin(), parts.end(), [](const MeshPlacement& p) { return p.mesh && p.mesh->HasLods(); });
    const bool anyDropped =
        std::any_of(parts.begin(), parts.end(), [](const MeshPlacement& p) { return p.coarsestLevel < 2 || p.finestLevel > 0; });
    if (anyLods || anyDropped) mesh->SetLods(CombineLevel(name + " (medium)", parts, 1), CombineLevel(name + " (low)", parts, 2));
    return mesh;
}

}  // namespace engine
