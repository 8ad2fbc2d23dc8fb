#pragma once
// Several meshes, each at its own placement, baked into one mesh; where the parts have coarser levels
// of detail, the result gets them too, each made of the parts' own levels.

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Mesh.h"

namespace engine {

struct MeshPlacement {
    std::shared_ptr<const Mesh> mesh;
    glm::mat4 transform{1.0f};
    int coarsestLevel = 2;  // the part leaves the levels coarser than this
    int finestLevel = 0;    // and is missing from the finer ones (a simpler stand-in for finer parts)
    glm::vec3 color{1.0f};  // multiplies the part's own vertex colours
};

std::shared_ptr<const Mesh> CombineMeshes(const std::string& name, const std::vector<MeshPlacement>& parts);

}  // namespace engine
