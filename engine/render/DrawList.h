#pragma once
// One frame's drawing, built on the CPU by the Renderer and executed by a backend: the camera and
// lights, then one batch per mesh and shading class holding every instance's world matrix and colours,
// then the particle billboards. Each non-empty batch is one instanced draw call, the particles one more.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Bounds.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

inline constexpr int kMaxPointLights = 8;

struct PointLightData {
    glm::vec3 position{0.0f};
    float range = 10.0f;
    glm::vec3 color{0.0f};  // colour times intensity
};

// Whether the light adds anything anywhere in `box`: its light ends at its range (see Shade()).
inline bool Reaches(const PointLightData& light, const Bounds& box) {
    const glm::vec3 d = light.position - glm::clamp(light.position, box.min, box.max);
    return glm::dot(d, d) < light.range * light.range;
}

// One drawn copy: its world matrix, its albedo (the material's colour times the renderer's tint) and
// its emission (already scaled by the emission's strength). Copies of one mesh whose materials differ
// only in these colours (painted and unpainted floor, a glow being tweened) still share one call.
struct MeshInstance {
    glm::mat4 model{1.0f};
    glm::vec4 tint{1.0f};
    glm::vec4 emission{0.0f};
};

struct MeshBatch {
    std::shared_ptr<const Mesh> mesh;      // what is drawn: the renderers' mesh or a coarser level of it
    std::shared_ptr<const Mesh> baseMesh;  // the renderers' own mesh
    int level = 2;                         // the finest level any copy's size on screen asks for
    float nearest = 0.0f;                  // the least depth along the view axis of any copy's centre
    ShadingClass shading;
    std::vector<MeshInstance> instances;
};

// Colours are premultiplied by alpha: a blended particle carries its alpha, an additive one an alpha
// of 0, so both kinds share one pass that adds colour and keeps alpha's share of what lies behind.
struct ParticleInstance {
    glm::vec4 positionSize;  // xyz world position, w size
    glm::vec4 color;
};

// Where a slab grid's cells lie, in world units.
struct SlabGridShape {
    int columns = 0;
    int rows = 0;
    glm::vec3 firstTop{0.0f};      // the centre of cell (0, 0)'s top face
    glm::vec2 pitch{1.0f, -1.0f};  // from one cell's centre to the next column's (x) and the next row's (y)
    glm::vec2 halfSize{0.5f};      // half a slab's top; the rest of the pitch is the gap
    float depth = 0.4f;            // how far slabs reach behind their tops (+z)
};

// A floor of equal slabs on a grid (see SlabGrid), drawn as one quad: each cell's colours live in a
// small table the backend keeps as a texture, rebuilt only when `revision` changes.
struct SlabGridData {
    uint64_t id = 0;        // unique per grid
    uint64_t revision = 0;  // changes whenever a cell or the shape does
    SlabGridShape shape;
    // Row by row: each cell's albedo, its alpha saying what fills the cell (kSlab, kSolid or kEmpty),
    // then, in a second block of the same size, each cell's emission.
    std::vector<glm::vec4> cells;
    static constexpr float kEmpty = 0.0f;  // nothing: rays pass through
    static constexpr float kSolid = 0.5f;  // drawn by something else (a wall): rays stop, nothing is drawn
    static constexpr float kSlab = 1.0f;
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
    std::vector<const SlabGridData*> slabGrids;  // drawn before the opaque batches (see GlBackend::Execute)
    std::vector<ParticleInstance> particles;  // blended ones first, then additive ones
};

}  // namespace engine
