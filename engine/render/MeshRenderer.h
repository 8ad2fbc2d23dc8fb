#pragma once
// Draws a mesh with a material at its object's transform. Renderers that share a mesh and a
// material are drawn together in one instanced call.

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Bounds.h"
#include "engine/render/ComponentRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

class MeshRenderer : public Component {
public:
    MeshRenderer() = default;
    MeshRenderer(std::shared_ptr<const Mesh> mesh, std::shared_ptr<Material> material);
    ~MeshRenderer() override;

    const std::shared_ptr<const Mesh>& GetMesh() const { return mesh_; }
    void SetMesh(std::shared_ptr<const Mesh> mesh) { mesh_ = std::move(mesh); }

    // The material drawn (an instance once MaterialInstance has been asked for).
    const std::shared_ptr<Material>& SharedMaterial() const { return material_; }
    // Replaces the material; drops this renderer's own instance, if any.
    void SetSharedMaterial(std::shared_ptr<Material> material);
    // This renderer's own copy of its material, made on first call; later calls return the same copy.
    Material& MaterialInstance();
    bool HasMaterialInstance() const { return ownsInstance_; }

    // The mesh's box at the object's current world transform.
    Bounds WorldBounds() const;

    // Every enabled renderer on an active object.
    static const std::vector<MeshRenderer*>& All() { return registry_.Items(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ComponentRegistry<MeshRenderer>;
    static inline ComponentRegistry<MeshRenderer> registry_;
    size_t registrySlot_ = ComponentRegistry<MeshRenderer>::kNone;

    std::shared_ptr<const Mesh> mesh_;
    std::shared_ptr<Material> material_;
    bool ownsInstance_ = false;
};

}  // namespace engine
