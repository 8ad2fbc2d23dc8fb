#pragma once
// Draws a mesh with a material at its object's transform. Renderers that share a mesh and a
// material are drawn together in one instanced call.

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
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

    // Multiplies the material's colour for this renderer alone, without a material of its own, so
    // renderers that differ only in colour (or fade) still draw in one call. White by default.
    const glm::vec4& Tint() const { return tint_; }
    void SetTint(const glm::vec4& tint) { tint_ = tint; }

    // The mesh's box at the object's current world transform.
    Bounds WorldBounds() const;

    // What the renderer needs of the transform each frame, rebuilt only when the world matrix changed.
    struct Placement {
        glm::mat4 model{1.0f};
        Bounds bounds;
    };
    const Placement& CurrentPlacement() const {
        if (!transform_) WatchTransform();
        // A watched transform says itself when it moved, so a still one is not read at all.
        const bool moved = watching_ ? placementStale_ : transform_->WorldVersion() != placementVersion_;
        if (moved || mesh_.get() != placementMesh_ || placementMesh_ == nullptr) RebuildPlacement();
        return placement_;
    }

    // Hints for loops over many renderers: start loading this renderer's fields, or its transform's.
    void Prefetch() const {
        const char* self = reinterpret_cast<const char*>(this);
        for (size_t offset = 0; offset < sizeof(MeshRenderer); offset += 64) __builtin_prefetch(self + offset);
    }
    void PrefetchTransform() const {
        if (!transform_ || (watching_ && !placementStale_)) return;  // a still, watched one is not read
        const char* transform = reinterpret_cast<const char*>(transform_);
        __builtin_prefetch(transform);
        __builtin_prefetch(transform + 64);
    }

    // Every enabled renderer on an active object.
    static const std::vector<MeshRenderer*>& All() { return registry_.Items(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ComponentRegistry<MeshRenderer>;
    static inline ComponentRegistry<MeshRenderer> registry_;
    size_t registrySlot_ = ComponentRegistry<MeshRenderer>::kNone;

    friend class Renderer;
    void RebuildPlacement() const;
    void WatchTransform() const;

    std::shared_ptr<const Mesh> mesh_;
    std::shared_ptr<Material> material_;
    glm::vec4 tint_{1.0f};
    bool ownsInstance_ = false;

    mutable Placement placement_;
    mutable uint32_t placementVersion_ = 0;
    mutable const Mesh* placementMesh_ = nullptr;
    mutable Transform* transform_ = nullptr;  // the owner's, which never changes
    // Raised by the transform when it moves, if this renderer holds its change flag (the first to ask
    // does; any other renderer on the object reads the transform's version instead).
    mutable bool placementStale_ = true;
    mutable bool watching_ = false;
    // Counts the placement's rebuilds, so what is derived from it (below) knows when it is stale.
    mutable uint32_t placementSerial_ = 0;
    // The culling verdict and size on screen, kept while the placement and the renderer's view stay the same.
    uint64_t viewStamp_ = 0;
    uint32_t viewPlacementSerial_ = 0;
    bool inView_ = false;
    bool pixelsKnown_ = false;  // worked out only while the look could still be drawn coarser
    float pixels_ = 0.0f;
    // The renderer's batch of the last frame, kept while its look and the batch table stay the same.
    size_t batchSlot_ = static_cast<size_t>(-1);
    const Mesh* batchMesh_ = nullptr;
    ShadingClass batchShading_;
    uint32_t batchGeneration_ = 0;
};

}  // namespace engine
