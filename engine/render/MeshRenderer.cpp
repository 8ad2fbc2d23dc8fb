/*
 * Keeps a renderer registered while it is enabled and caches its world matrix and bounds. On first
 * use CurrentPlacement calls WatchTransform, and it calls RebuildPlacement when the transform has
 * moved or the mesh differs; RebuildPlacement reads transform_, so it must not run before
 * WatchTransform has set it.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/SceneObject.h"

namespace engine {

MeshRenderer::MeshRenderer(std::shared_ptr<const Mesh> mesh, std::shared_ptr<Material> material)
    : mesh_(std::move(mesh)), material_(std::move(material)) {}

MeshRenderer::~MeshRenderer() {
    registry_.Remove(registrySlot_);
    // The object's transform outlives its components.
    if (watching_) transform_->SetChangeFlag(nullptr);
}

void MeshRenderer::WatchTransform() const {
    transform_ = &GetTransform();
    if (transform_->ChangeFlag()) return;
    transform_->SetChangeFlag(&placementStale_);
    watching_ = true;
}

void MeshRenderer::OnEnable() { registry_.Add(this, registrySlot_); }
void MeshRenderer::OnDisable() { registry_.Remove(registrySlot_); }

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    material_ = std::move(material);
    // Lets the next MaterialInstance call clone the new material instead of handing out the shared
    // one for editing.
    ownsInstance_ = false;
}

Material& MeshRenderer::MaterialInstance() {
    if (!ownsInstance_) {
        material_ = material_ ? material_->Clone() : Material::Create("Default (Instance)");
        ownsInstance_ = true;
    }
    return *material_;
}

void MeshRenderer::RebuildPlacement() const {
    const Transform& transform = *transform_;
    ++placementSerial_;
    placementVersion_ = transform.WorldVersion();
    placementMesh_ = mesh_.get();
    placement_.model = transform.WorldMatrix();
    placementStale_ = false;
    // Without a mesh the box is a point at the object's position, and CurrentPlacement rebuilds on
    // every call because placementMesh_ stays null.
    placement_.bounds = mesh_ ? mesh_->LocalBounds().Transformed(placement_.model)
                              : Bounds::FromCenterSize(transform.Position(), glm::vec3(0.0f));
}

Bounds MeshRenderer::WorldBounds() const {
    if (!mesh_) return Bounds::FromCenterSize(GetTransform().Position(), glm::vec3(0.0f));
    return mesh_->LocalBounds().Transformed(GetTransform().LocalToWorld());
}

}  // namespace engine
