#pragma once
// One frame's drawing, built on the CPU by the Renderer and executed by a backend: the camera and
// lights, then one batch per (mesh, material) pair holding every instance's world matrix and tint, then the
// particle billboards. Each non-empty batch is one instanced draw call.

#include <array>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

inline constexpr int kMaxPointLights = 8;

struct PointLightData {
    glm::vec3 position{0.0f};
    float range = 10.0f;
    glm::vec3 color{0.0f};  // colour times intensity
};

// One drawn copy: its world matrix and a colour that multiplies the material's (painted tiles, fading
// numbers), so copies that differ only in colour still share one call.
struct MeshInstance {
    glm::mat4 model{1.0f};
    glm::vec4 tint{1.0f};
};

struct MeshBatch {
    std::shared_ptr<const Mesh> mesh;      // what is drawn: the renderers' mesh or a coarser level of it
    std::shared_ptr<const Mesh> baseMesh;  // the renderers' own mesh
    float largestPixels = 0.0f;            // the largest copy's size on screen, which picks the level
    const Material* material = nullptr;
    std::vector<MeshInstance> instances;
};

struct ParticleInstance {
    glm::vec4 positionSize;  // xyz world position, w size
    glm::vec4 color;
};

struct DrawList {
    glm::ivec2 viewport{0};
    glm::vec4 clearColor{0.0f, 0.0f, 0.0f, 1.0f};
    bool hasCamera = false;
    glm::mat4 viewProjection{1.0f};
    glm::vec3 cameraPosition{0.0f};
    glm::vec3 cameraRight{1.0f, 0.0f, 0.0f};
    glm::vec3 cameraUp{0.0f, 1.0f, 0.0f};

    glm::vec3 ambient{0.0f};
    glm::vec3 keyLightDirection{0.0f, -1.0f, 0.0f};  // the way the light travels, unit length
    glm::vec3 keyLightColor{0.0f};
    int pointLightCount = 0;
    std::array<PointLightData, kMaxPointLights> pointLights{};

    // Opaque batches first, then transparent ones; empty batches are skipped by backends.
    std::vector<MeshBatch*> opaque;
    std::vector<MeshBatch*> transparent;
    std::vector<ParticleInstance> particlesBlended;
    std::vector<ParticleInstance> particlesAdditive;
};

}  // namespace engine
