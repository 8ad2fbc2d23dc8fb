#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SlabGrid.h"

namespace engine {

namespace {
constexpr size_t kPrefetchAhead = 16;

// Shared by every Renderer: a stamp handed out once is never handed out again.
uint64_t NextViewStamp() {
    static uint64_t next = 0;
    return ++next;
}
}  // namespace

Renderer::Renderer(std::unique_ptr<RenderBackend> backend) : backend_(std::move(backend)) {}
Renderer::~Renderer() = default;

const DrawList& Renderer::BuildDrawList(glm::ivec2 viewport) {
    list_.viewport = viewport;
    list_.opaque.clear();
    list_.transparent.clear();
    list_.slabGrids.clear();
    list_.particles.clear();
    for (size_t index : usedBatches_) {
        batches_[index]->instances.clear();
        batches_[index]->mesh.reset();  // an unused look must not keep its mesh alive
        batches_[index]->baseMesh.reset();
    }
    usedBatches_.clear();
    culled_ = 0;

    Camera* camera = Camera::Main();
    list_.hasCamera = camera != nullptr;
    if (!camera) {
        list_.clearColor = glm::vec4(0.0f, 0.0f, 0.0f, 1.0f);
        return list_;
    }
    camera->SetPixelSize(viewport);
    const Transform& view = camera->GetTransform();
    list_.clearColor = camera->backgroundColor;
    list_.viewProjection = camera->ViewProjection();
    list_.cameraPosition = view.Position();
    list_.cameraRight = view.Right();
    list_.cameraUp = view.Up();

    GatherLights(list_.cameraPosition);
    const Frustum frustum = camera->ViewFrustum();
    GatherRenderers(frustumCulling_, &frustum, *camera);
    for (const SlabGrid* grid : SlabGrid::All()) {
        const SlabGridData& data = grid->Data();
        if (data.shape.columns == 0 || data.shape.rows == 0) continue;
        if (frustumCulling_ && !frustum.IntersectsBox(grid->WorldBounds())) {
            ++culled_;
            continue;
        }
        list_.slabGrids.push_back(&data);
    }
    GatherParticles();

    // Same program and shape next to each other, so backends change state least; transparent looks
    // keep their render order first.
    auto byLook = [](const MeshBatch* a, const MeshBatch* b) {
        if (a->shading.renderOrder != b->shading.renderOrder) return a->shading.renderOrder < b->shading.renderOrder;
        if (a->shading.unlit != b->shading.unlit) return a->shading.unlit < b->shading.unlit;
        return a->mesh->Id() < b->mesh->Id();
    };
    // Opaque looks nearest first: what stands over the floor is drawn before it, so the floor's
    // pixels behind figures and walls fail the depth test before they are shaded.
    auto nearestFirst = [](const MeshBatch* a, const MeshBatch* b) {
        if (a->shading.renderOrder != b->shading.renderOrder) return a->shading.renderOrder < b->shading.renderOrder;
        if (a->nearest != b->nearest) return a->nearest < b->nearest;
        return a->mesh->Id() < b->mesh->Id();
    };
    std::sort(list_.opaque.begin(), list_.opaque.end(), nearestFirst);
    std::sort(list_.transparent.begin(), list_.transparent.end(), byLook);
    return list_;
}

void Renderer::GatherLights(const glm::vec3& cameraPosition) {
    list_.ambient = lighting_.ambient;
    list_.keyLightDirection = glm::normalize(lighting_.defaultKeyDirection);
    list_.keyLightColor = lighting_.defaultKeyColor;
    bool keyFound = false;
    pointLights_.clear();
    for (Light* light : Light::All()) {
        if (light->type == LightType::Directional) {
            if (keyFound) continue;
            keyFound = true;
            list_.keyLightDirection = light->GetTransform().Forward();
            list_.keyLightColor = light->color * light->intensity;
        } else {
            pointLights_.push_back(light);
        }
    }
    // The torches nearest the camera matter most on screen.
    const size_t count = std::min(pointLights_.size(), static_cast<size_t>(kMaxPointLights));
    auto nearer = [&](const Light* a, const Light* b) {
        const glm::vec3 da = a->GetTransform().Position() - cameraPosition;
        const glm::vec3 db = b->GetTransform().Position() - cameraPosition;
        return glm::dot(da, da) < glm::dot(db, db);
    };
    std::partial_sort(pointLights_.begin(), pointLights_.begin() + static_cast<std::ptrdiff_t>(count), pointLights_.end(),
                      nearer);
    list_.pointLightCount = static_cast<int>(count);
    for (size_t i = 0; i < count; ++i) {
        const Light& light = *pointLights_[i];
        list_.pointLights[i] = {light.GetTransform().Position(), std::max(light.range, 1e-3f), light.color * light.intensity};
    }
}

void Renderer::NoteView(const ViewKey& key) {
    const bool same = viewStamp_ != 0 && key.planes == lastView_.planes && key.eye == lastView_.eye &&
                      key.forward == lastView_.forward && key.pixelsPerUnit == lastView_.pixelsPerUnit &&
                      key.nearClip == lastView_.nearClip && key.cull == lastView_.cull;
    if (same) return;
    lastView_ = key;
    viewStamp_ = NextViewStamp();
}

void Renderer::GatherRenderers(bool cull, const Frustum* frustum, const Camera& camera) {
    // Pixels per world unit at unit distance along the view axis: a thing s long at distance d is
    // about s / d * this across on screen.
    const float pixelsPerUnit = static_cast<float>(list_.viewport.y) / (2.0f * std::tan(glm::radians(camera.fieldOfView) * 0.5f));
    const glm::vec3 eye = list_.cameraPosition;
    const glm::vec3 forward = camera.GetTransform().Forward();
    ViewKey view;
    for (size_t i = 0; i < frustum->planes.size(); ++i) {
        const Plane& plane = frustum->planes[i];
        view.planes[4 * i] = plane.normal.x;
        view.planes[4 * i + 1] = plane.normal.y;
        view.planes[4 * i + 2] = plane.normal.z;
        view.planes[4 * i + 3] = plane.distance;
    }
    view.eye = eye;
    view.forward = forward;
    view.pixelsPerUnit = pixelsPerUnit;
    view.nearClip = camera.nearClip;
    view.cull = cull;
    NoteView(view);
    // The renderers and their transforms lie scattered over the heap and the loop does little with
    // each, so it waits on memory: ask for the ones a few steps ahead while working on this one.
    const std::vector<MeshRenderer*>& renderers = MeshRenderer::All();
    const size_t count = renderers.size();
    for (size_t i = 0; i < count; ++i) {
        if (i + kPrefetchAhead < count) renderers[i + kPrefetchAhead]->Prefetch();
        if (i + kPrefetchAhead / 2 < count) renderers[i + kPrefetchAhead / 2]->PrefetchTransform();
        MeshRenderer* renderer = renderers[i];
        const std::shared_ptr<const Mesh>& mesh = renderer->GetMesh();
        const Material* material = renderer->SharedMaterial().get();
        if (!mesh || !material || mesh->Indices().empty()) continue;
        const MeshRenderer::Placement& placement = renderer->CurrentPlacement();
        // Standing objects under a still camera keep last frame's verdict and size.
        if (renderer->viewStamp_ != viewStamp_ || renderer->viewPlacementSerial_ != renderer->placementSerial_) {
            renderer->viewStamp_ = viewStamp_;
            renderer->viewPlacementSerial_ = renderer->placementSerial_;
            renderer->inView_ = !cull || frustum->IntersectsBox(placement.bounds);
            renderer->pixelsKnown_ = false;
        }
        if (!renderer->inView_) {
            ++culled_;
            continue;
        }
        MeshBatch& batch = BatchFor(*renderer, mesh, material->Shading());
        batch.nearest = std::min(batch.nearest, glm::dot(placement.bounds.Center() - eye, forward));
        const glm::vec4& emission = material->Emission();
        // Built in place: a copy built aside and moved in would be stored and read back once more.
        // Filled where it lies: the aggregate has no constructor for emplace_back to forward to.
        MeshInstance& instance = batch.instances.emplace_back();
        instance.model = placement.model;
        instance.tint = material->Color() * renderer->Tint();
        instance.emission = glm::vec4(emission.x * emission.a, emission.y * emission.a, emission.z * emission.a, 0.0f);
        // One level per look, the finest any copy asks for: a look never splits into several calls, and
        // nothing on screen is drawn coarser than its size asks. Once a copy asks for the finest, the
        // others' sizes no longer matter.
        if (batch.level > 0 && mesh->HasLods()) {
            if (!renderer->pixelsKnown_) {
                const float depth = std::max(glm::dot(placement.bounds.Center() - eye, forward), camera.nearClip);
                // The box's longest side, not the sphere around it: that overstates a figure or a tile
                // by up to half again, and kept a crowded level's goblins at their finer level.
                renderer->pixels_ = placement.bounds.LongestSide() / depth * pixelsPerUnit;
                renderer->pixelsKnown_ = true;
            }
            batch.level = std::min(batch.level, Mesh::LodForPixels(renderer->pixels_));
        }
    }
    for (size_t index : usedBatches_) {
        MeshBatch& batch = *batches_[index];
        if (!batch.baseMesh->HasLods()) continue;
        const int level = batch.level;
        if (const std::shared_ptr<const Mesh>& coarser = batch.baseMesh->Lod(level)) batch.mesh = coarser;
    }
    // Looks whose meshes went away must not pile up forever.
    if (batchIndex_.size() > 4 * usedBatches_.size() + 256) {
        std::vector<std::unique_ptr<MeshBatch>> kept;
        batchIndex_.clear();
        for (size_t& index : usedBatches_) {
            std::unique_ptr<MeshBatch>& batch = batches_[index];
            batchIndex_.emplace(BatchKey{batch->baseMesh->Id(), batch->shading}, kept.size());
            index = kept.size();
            kept.push_back(std::move(batch));  // the batch itself stays put: the list's pointers hold
        }
        batches_ = std::move(kept);
        ++batchGeneration_;  // every renderer's remembered slot is stale
    }
}

MeshBatch& Renderer::BatchFor(MeshRenderer& renderer, const std::shared_ptr<const Mesh>& mesh, ShadingClass shading) {
    // Most renderers keep their look from frame to frame: their slot from last time saves the lookup.
    size_t slot = renderer.batchSlot_;
    if (renderer.batchMesh_ != mesh.get() || !(renderer.batchShading_ == shading) ||
        renderer.batchGeneration_ != batchGeneration_ || slot >= batches_.size()) {
        const BatchKey key{mesh->Id(), shading};
        auto [it, inserted] = batchIndex_.try_emplace(key, batches_.size());
        if (inserted) batches_.push_back(std::make_unique<MeshBatch>());
        slot = it->second;
        renderer.batchSlot_ = slot;
        renderer.batchMesh_ = mesh.get();
        renderer.batchShading_ = shading;
        renderer.batchGeneration_ = batchGeneration_;
    }
    MeshBatch& batch = *batches_[slot];
    if (batch.instances.empty()) {
        batch.mesh = mesh;
        batch.baseMesh = mesh;
        batch.level = Mesh::LodForPixels(0.0f);  // the coarsest, until a copy asks for finer
        batch.nearest = std::numeric_limits<float>::max();
        batch.shading = shading;
        usedBatches_.push_back(slot);
        (shading.transparent ? list_.transparent : list_.opaque).push_back(&batch);
    }
    return batch;
}

void Renderer::GatherParticles() {
    for (const bool additive : {false, true}) {
        for (const ParticleSystem* system : ParticleSystem::All()) {
            if (system->settings.additive != additive) continue;
            for (const Particle& p : system->Particles()) {
                const glm::vec4 color = system->ColorOf(p);
                list_.particles.push_back(
                    {glm::vec4(p.position, system->SizeOf(p)), glm::vec4(glm::vec3(color) * color.a, additive ? 0.0f : color.a)});
            }
        }
    }
}

void Renderer::Execute() {
    stats_ = RenderStats{};
    stats_.culled = culled_;
    backend_->Execute(list_, stats_);
}

}  // namespace engine
