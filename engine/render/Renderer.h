#pragma once
// Builds each frame's DrawList from the enabled cameras, lights, mesh renderers and particle systems,
// then hands it to a backend (GL, or null for headless runs and benchmarks). Renderers sharing a mesh
// and a shading class become one batch (their materials' colours go with each copy), so the number of
// draw calls follows the number of distinct shapes, not the number of blocks, enemies or materials.

#include <array>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/RenderBackend.h"

namespace engine {

class Camera;
class Light;
class MeshRenderer;

struct LightingSettings {
    glm::vec3 ambient{0.36f, 0.38f, 0.45f};
    // Used when no directional Light is enabled: from the upper left, in front of the scene.
    glm::vec3 defaultKeyDirection{0.5f, -0.75f, 0.45f};
    glm::vec3 defaultKeyColor{0.95f, 0.92f, 0.85f};
};

class Renderer {
public:
    explicit Renderer(std::unique_ptr<RenderBackend> backend);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    LightingSettings& Lighting() { return lighting_; }
    // Skip renderers whose bounds lie outside the view volume.
    void SetFrustumCulling(bool enabled) { frustumCulling_ = enabled; }

    // CPU side of a frame: gathers and batches everything visible for a viewport of `viewport` pixels.
    const DrawList& BuildDrawList(glm::ivec2 viewport);
    // GPU side: runs the last built list on the backend.
    void Execute();
    void Render(glm::ivec2 viewport) {
        BuildDrawList(viewport);
        Execute();
    }

    // Figures of the last executed frame.
    const RenderStats& Stats() const { return stats_; }
    const DrawList& LastDrawList() const { return list_; }
    RenderBackend& Backend() { return *backend_; }

private:
    struct BatchKey {
        uint64_t mesh;
        ShadingClass shading;
        bool operator==(const BatchKey&) const = default;
    };
    struct BatchKeyHash {
        size_t operator()(const BatchKey& k) const {
            const size_t flags = (k.shading.transparent ? 1u : 0u) | (k.shading.unlit ? 2u : 0u);
            return std::hash<uint64_t>()(k.mesh) ^ ((std::hash<int>()(k.shading.renderOrder) * 4u + flags) * 0x9e3779b97f4a7c15ull);
        }
    };

    // Everything a renderer's culling verdict and size on screen depend on besides its own placement.
    struct ViewKey {
        std::array<float, 24> planes{};
        glm::vec3 eye{0.0f};
        glm::vec3 forward{0.0f};
        float pixelsPerUnit = 0.0f;
        float nearClip = 0.0f;
        bool cull = false;
    };
    // Bumps viewStamp_ when the view differs from last frame's.
    void NoteView(const ViewKey& key);

    void GatherLights(const glm::vec3& cameraPosition);
    void GatherRenderers(bool cull, const struct Frustum* frustum, const Camera& camera);
    MeshBatch& BatchFor(MeshRenderer& renderer, const std::shared_ptr<const Mesh>& mesh, ShadingClass shading);
    void GatherParticles();

    std::unique_ptr<RenderBackend> backend_;
    LightingSettings lighting_;
    bool frustumCulling_ = true;
    DrawList list_;
    RenderStats stats_;
    int culled_ = 0;
    std::unordered_map<BatchKey, size_t, BatchKeyHash> batchIndex_;
    std::vector<std::unique_ptr<MeshBatch>> batches_;
    std::vector<size_t> usedBatches_;
    uint32_t batchGeneration_ = 0;
    ViewKey lastView_;
    uint64_t viewStamp_ = 0;  // unique among all renderers, so one renderer's verdicts never pass for another's
    std::vector<Light*> pointLights_;
};

}  // namespace engine
