#pragma once
// Composes figures (goblins, torches, props) from procedural parts: each part is a child object
// with a MeshRenderer, placed relative to the figure's root or to an earlier part.

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

class Scene;
class SceneObject;
class Transform;

struct FigurePart {
    FigurePart(std::string partName, std::shared_ptr<const Mesh> partMesh, std::shared_ptr<Material> partMaterial,
               const glm::vec3& localPosition = glm::vec3(0.0f), const glm::vec3& localScale = glm::vec3(1.0f),
               const glm::vec3& localEulerAngles = glm::vec3(0.0f), std::string parentPart = {})
        : name(std::move(partName)), mesh(std::move(partMesh)), material(std::move(partMaterial)), position(localPosition),
          scale(localScale), eulerAngles(localEulerAngles), parent(std::move(parentPart)) {}

    std::string name;
    std::shared_ptr<const Mesh> mesh;
    std::shared_ptr<Material> material;
    glm::vec3 position{0.0f};  // local, relative to its parent part
    glm::vec3 scale{1.0f};
    glm::vec3 eulerAngles{0.0f};  // degrees
    std::string parent;           // name of an earlier part; empty for the root
};

class FigureBuilder {
public:
    // One part under `parent` (a root object when null).
    static SceneObject* AddPart(Scene& scene, Transform* parent, const FigurePart& part);
    // A root object named `name` with every part below it; unknown parent names attach to the root.
    static SceneObject* Build(Scene& scene, std::string name, const std::vector<FigurePart>& parts, Transform* parent = nullptr);
};

}  // namespace engine
