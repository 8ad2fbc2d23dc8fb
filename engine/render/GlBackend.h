#pragma once
// Draws a DrawList with OpenGL 3.3 core (through libepoxy) on the current context: one instanced
// call per mesh batch and one for the particles. Shaders are compiled once, at creation;
// meshes are uploaded on first use and freed some frames after their last owner let go.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <epoxy/gl.h>

#include "engine/render/Bounds.h"
#include "engine/render/RenderBackend.h"

namespace engine {

class GlBackend final : public RenderBackend {
public:
    // nullptr with `error` set when the shaders do not build (no context, or a driver without GL 3.3).
    static std::unique_ptr<GlBackend> Create(std::string& error);
    ~GlBackend() override;

    class CreateKey {
        friend class GlBackend;
        CreateKey() = default;
    };
    explicit GlBackend(CreateKey) {}

    bool IsNull() const override { return false; }
    void Execute(const DrawList& list, RenderStats& stats) override;
    bool ReadPixels(glm::ivec2& size, std::vector<uint8_t>& rgba) override;

private:
    struct GpuMesh {
        std::weak_ptr<const Mesh> owner;
        GLuint vao = 0;
        GLuint vertexBuffer = 0;
        GLuint indexBuffer = 0;
        GLsizei indexCount = 0;
    };
    struct MeshProgram {
        GLuint id = 0;
        GLint viewProjection, inverseViewProjection, viewportSize, unlit, ambient, keyDirection, keyColor, cameraPosition,
            pointPositionInverseRange, pointColor;
        uint64_t frame = 0;   // the frame whose camera and lights it holds
        uint32_t lights = 0;  // which of the frame's point lights it holds
    };
    // The mesh program's lighting uniforms plus the grid's own.
    struct SlabGridProgram {
        MeshProgram lit{};
        GLint corners, cells, cellCount, firstTop, pitch, halfSize, depth;
        uint64_t grid = 0;  // the grid drawn (counted over frames) whose shape it holds
    };
    struct GpuSlabGrid {
        GLuint texture = 0;
        uint64_t revision = 0;
        glm::ivec2 size{0};
        uint64_t lastFrame = 0;
    };
    struct ParticleProgram {
        GLuint id = 0;
        GLint viewProjection, cameraRight, cameraUp;
    };

    bool Init(std::string& error);
    // Links a program lit like the meshes and finds the lighting uniforms.
    static bool LinkLit(MeshProgram& program, std::string_view name, std::initializer_list<const char*> vertex,
                        std::initializer_list<const char*> fragment, std::string& error);
    // The frame's camera and lights into the mesh program, which it leaves bound.
    static void SetFrameUniforms(const MeshProgram& program, const DrawList& list);
    // The frame's point lights whose bits are set in `lights` into the program; how many.
    static int SetPointLights(const MeshProgram& program, const DrawList& list, uint32_t lights);
    // The bits of the frame's point lights that reach `box`.
    static uint32_t LightsReaching(const DrawList& list, const Bounds& box);
    // Copies the batch's instances into the staging buffer from `at`, grouped by the lights that reach
    // them, and notes the groups as runs; returns the end.
    size_t StageByLights(const MeshBatch& batch, const DrawList& list, size_t at);
    GpuMesh& Upload(const std::shared_ptr<const Mesh>& mesh);
    void DrawBatches(const DrawList& list, const std::vector<MeshBatch*>& batches, RenderStats& stats);
    void DrawSlabGrids(const DrawList& list, RenderStats& stats);
    void DrawParticles(const std::vector<ParticleInstance>& particles, RenderStats& stats);
    void SweepMeshes();

    // The mesh program built for each number of point lights, each on first use; the one for every
    // light is built at once and stands in if another fails.
    MeshProgram& MeshFor(int pointLights);
    // Makes the program current with the frame's uniforms and the given lights.
    void UseMesh(MeshProgram& program, const DrawList& list, uint32_t lights);
    std::array<MeshProgram, kMaxPointLights + 1> meshPrograms_{};
    MeshProgram* currentMesh_ = nullptr;
    // The slab grid's program for each number of point lights, as for the meshes.
    static bool LinkSlab(SlabGridProgram& program, int pointLights, std::string& error);
    SlabGridProgram& SlabFor(int pointLights);
    std::array<SlabGridProgram, kMaxPointLights + 1> slabPrograms_{};
    uint64_t gridsDrawn_ = 0;
    GLuint emptyVao_ = 0;  // the grid's quad reads no attributes, but core GL draws only with a VAO bound
    std::unordered_map<uint64_t, GpuSlabGrid> slabGrids_;
    ParticleProgram particle_{};
    // The frame's instances go to one of a few buffers in turn, each kept at its size: a buffer is
    // written again only frames after the driver last drew from it, so it neither waits nor needs
    // fresh storage (orphaning one each frame made software GL map and fault in new pages every frame).
    static constexpr int kInstanceBuffers = 3;
    GLuint instanceBuffers_[kInstanceBuffers] = {};
    GLsizeiptr instanceCapacities_[kInstanceBuffers] = {};
    GLuint instanceBuffer_ = 0;  // this frame's
    GLuint particleVao_ = 0;
    GLuint particleQuad_ = 0;
    std::unordered_map<uint64_t, GpuMesh> meshes_;
    std::vector<uint8_t> staging_;
    GLintptr instanceOffset_ = 0;
    // Consecutive copies of a batch lit by the same lights: one call each.
    struct LightRun {
        uint32_t lights;
        GLsizei count;
    };
    std::vector<LightRun> runs_;
    std::vector<uint16_t> runsPerBatch_;  // opaque batches, then transparent ones, as drawn
    std::vector<uint8_t> lightMasks_;     // per copy of the batch being staged
    size_t nextRun_ = 0;
    size_t nextBatch_ = 0;
    // Triangles handed to the driver since the last flush; see Execute. A flush after every batch
    // costs more than it wins (each starts a new scene); on the crowded level 1,000 to 4,000 did alike.
    static constexpr long kFlushTriangles = 2000;
    // The side of the squares a slab grid is drawn in, in cells (see DrawSlabGrids).
    static constexpr int kLightSquare = 8;
    long trianglesSinceFlush_ = 0;
    glm::ivec2 lastViewport_{0};
    uint64_t frames_ = 0;
};

}  // namespace engine
