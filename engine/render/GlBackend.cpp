/*
 * Draws a frame's DrawList with OpenGL. Execute() clears the target, packs every mesh copy and
 * particle into one staging array, uploads it once, then draws slab grids, opaque batches,
 * transparent batches and particles, in that order. Staging and drawing are tied together only by
 * order: runs_, runsPerBatch_ and instanceOffset_ are walked in step, so both passes must visit
 * the batches alike. Lit programs come in variants by number of point lights, and each remembers
 * the frame and lights its uniforms hold. Meshes and grid textures are uploaded when first drawn
 * and freed by SweepMeshes() or the destructor.
 */
#include "engine/render/GlBackend.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#include <glm/gtc/type_ptr.hpp>

#include "engine/core/Log.h"
#include "engine/render/GlProgram.h"
#include "engine/render/Shaders.h"

namespace engine {

namespace {

// Needs a current GL context, because the dialect is chosen by asking whether that context is
// desktop GL or GLES. Callers take a result of 0 as failure and pass `error` on.
GLuint Link(std::string_view name, std::initializer_list<const char*> vertex, std::initializer_list<const char*> fragment,
            std::string& error) {
    const ShaderDialect dialect = epoxy_is_desktop_gl() ? ShaderDialect::Gl33Core : ShaderDialect::Gles30;
    return BuildGlProgram(name, ShaderSources::WithHeader(vertex, dialect), ShaderSources::WithHeader(fragment, dialect), error);
}

// Points the instance attributes (matrix columns 2..5, tint 6, emission 7) at `offset` in the bound
// instance buffer.
void BindInstances(GLintptr offset) {
    // A mat4 attribute takes four consecutive locations, so an instance is six vec4s: column 4
    // lands on location 6 at byte 4 * 16 = 64, the tint. glVertexAttribPointer records the buffer
    // bound at the time into the bound vertex array, so both must be bound before the call.
    for (GLuint column = 0; column < 6; ++column) {
        const GLuint location = 2 + column;
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, 4, GL_FLOAT, GL_FALSE, sizeof(MeshInstance),
                              reinterpret_cast<const void*>(offset + static_cast<GLintptr>(column * sizeof(glm::vec4))));
        // A divisor of 1 steps the attribute once per copy instead of once per vertex.
        glVertexAttribDivisor(location, 1);
    }
}

}  // namespace

// Returns null with `error` filled when Init() fails; the half-built backend is then destroyed
// here, so the destructor has to cope with members that were never created.
std::unique_ptr<GlBackend> GlBackend::Create(std::string& error) {
    auto backend = std::make_unique<GlBackend>(CreateKey{});
    if (!backend->Init(error)) return nullptr;
    return backend;
}

// Links a program and looks up the uniforms that meshes and slab grids have in common. A uniform
// the linked program lacks gets location -1, which glUniform calls ignore, so SetFrameUniforms()
// and SetPointLights() can treat all variants alike. On failure program.id is 0 and the locations
// are left as they were.
bool GlBackend::LinkLit(MeshProgram& program, std::string_view name, std::initializer_list<const char*> vertex,
                        std::initializer_list<const char*> fragment, std::string& error) {
    program.id = Link(name, vertex, fragment, error);
    if (!program.id) return false;
    const GLuint m = program.id;
    program.viewProjection = glGetUniformLocation(m, "uViewProjection");
    program.inverseViewProjection = glGetUniformLocation(m, "uInverseViewProjection");
    program.viewportSize = glGetUniformLocation(m, "uViewportSize");
    program.unlit = glGetUniformLocation(m, "uUnlit");
    program.ambient = glGetUniformLocation(m, "uAmbient");
    program.keyDirection = glGetUniformLocation(m, "uKeyDirection");
    program.keyColor = glGetUniformLocation(m, "uKeyColor");
    program.cameraPosition = glGetUniformLocation(m, "uCameraPosition");
    program.pointPositionInverseRange = glGetUniformLocation(m, "uPointPositionInverseRange");
    program.pointColor = glGetUniformLocation(m, "uPointColor");
    return true;
}

bool GlBackend::Init(std::string& error) {
    using S = ShaderSources;
    // The variants for kMaxPointLights are linked up front and their failure is fatal, because
    // MeshFor() and SlabFor() fall back on them when a smaller variant doesn't build.
    if (!LinkLit(meshPrograms_[kMaxPointLights], "mesh", {S::kMeshInputs, S::kMeshVertex}, {S::kLighting, S::kMeshFragment},
                 error)) {
        return false;
    }
    if (!LinkSlab(slabPrograms_[kMaxPointLights], kMaxPointLights, error)) return false;
    glGenVertexArrays(1, &emptyVao_);
    particle_.id = Link("particles", {ShaderSources::kParticleVertex}, {ShaderSources::kParticleFragment}, error);
    if (!particle_.id) return false;
    particle_.viewProjection = glGetUniformLocation(particle_.id, "uViewProjection");
    particle_.cameraRight = glGetUniformLocation(particle_.id, "uCameraRight");
    particle_.cameraUp = glGetUniformLocation(particle_.id, "uCameraUp");

    // Room for the frame's runs from the start: a frame in play allocates nothing.
    runs_.reserve(4096);
    runsPerBatch_.reserve(1024);
    glGenBuffers(kInstanceBuffers, instanceBuffers_);
    instanceBuffer_ = instanceBuffers_[0];

    // The particle quad: corners in [-0.5, 0.5], drawn as a strip.
    const float corners[] = {-0.5f, -0.5f, 0.0f, 0.5f, -0.5f, 0.0f, -0.5f, 0.5f, 0.0f, 0.5f, 0.5f, 0.0f};
    glGenVertexArrays(1, &particleVao_);
    // This vertex array keeps the quad's corners at location 0 for good; DrawParticles() adds the
    // per-particle attributes each frame, since their offset in the instance buffer moves.
    glBindVertexArray(particleVao_);
    glGenBuffers(1, &particleQuad_);
    glBindBuffer(GL_ARRAY_BUFFER, particleQuad_);
    glBufferData(GL_ARRAY_BUFFER, sizeof(corners), corners, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 3 * sizeof(float), nullptr);
    glBindVertexArray(0);
    // GL keeps an error flag until it is read, so one check here covers all the calls above.
    if (const GLenum code = glGetError(); code != GL_NO_ERROR) {
        error = fmt::format("OpenGL reported error 0x{:x} while setting up the renderer", code);
        return false;
    }
    return true;
}

// Must run while the GL context is still current. The checks for 0 cover a backend whose Init()
// stopped early.
GlBackend::~GlBackend() {
    for (auto& [id, gpu] : meshes_) {
        glDeleteVertexArrays(1, &gpu.vao);
        glDeleteBuffers(1, &gpu.vertexBuffer);
        glDeleteBuffers(1, &gpu.indexBuffer);
    }
    for (auto& [id, grid] : slabGrids_) glDeleteTextures(1, &grid.texture);
    if (emptyVao_) glDeleteVertexArrays(1, &emptyVao_);
    for (size_t i = 0; i < slabPrograms_.size(); ++i) {
        const GLuint id = slabPrograms_[i].lit.id;
        if (id && (i == kMaxPointLights || id != slabPrograms_[kMaxPointLights].lit.id)) glDeleteProgram(id);
    }
    if (particleVao_) glDeleteVertexArrays(1, &particleVao_);
    if (particleQuad_) glDeleteBuffers(1, &particleQuad_);
    if (instanceBuffers_[0]) glDeleteBuffers(kInstanceBuffers, instanceBuffers_);
    for (size_t i = 0; i < meshPrograms_.size(); ++i) {
        const GLuint id = meshPrograms_[i].id;
        // A variant that failed to build holds the program for every light, deleted once, last.
        if (id && (i == kMaxPointLights || id != meshPrograms_[kMaxPointLights].id)) glDeleteProgram(id);
    }
    if (particle_.id) glDeleteProgram(particle_.id);
}

// Returns the mesh's GL objects, making them the first time its Id is seen. Vertices and indices
// are read only then, so later changes to a mesh under the same Id would not show. When it does
// upload, it leaves no vertex array bound and GL_ARRAY_BUFFER on the vertex buffer, so callers
// bind their own afterwards.
GlBackend::GpuMesh& GlBackend::Upload(const std::shared_ptr<const Mesh>& mesh) {
    auto [it, inserted] = meshes_.try_emplace(mesh->Id());
    GpuMesh& gpu = it->second;
    if (!inserted) return gpu;
    // The cache holds the mesh weakly: it doesn't keep it alive, and SweepMeshes() can tell when
    // the last owner has let go.
    gpu.owner = mesh;
    gpu.indexCount = static_cast<GLsizei>(mesh->Indices().size());
    glGenVertexArrays(1, &gpu.vao);
    glBindVertexArray(gpu.vao);
    glGenBuffers(1, &gpu.vertexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh->Vertices().size() * sizeof(Vertex)), mesh->Vertices().data(),
                 GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<const void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<const void*>(offsetof(Vertex, normal)));
    // The vertex colour sits at location 8 because 2 to 7 belong to the instance attributes set by
    // BindInstances().
    glEnableVertexAttribArray(8);
    glVertexAttribPointer(8, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<const void*>(offsetof(Vertex, color)));
    glGenBuffers(1, &gpu.indexBuffer);
    // The index buffer binding is stored in the bound vertex array, so it has to be made after
    // glBindVertexArray and before the unbind below. DrawBatches() then needs to bind only the
    // vertex array.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh->Indices().size() * sizeof(uint32_t)),
                 mesh->Indices().data(), GL_STATIC_DRAW);
    glBindVertexArray(0);
    return gpu;
}

// Frees GL objects for meshes nobody owns any more and textures of grids not drawn lately. Both
// loops take the next iterator from erase(), as the erased one is no longer valid.
void GlBackend::SweepMeshes() {
    for (auto it = meshes_.begin(); it != meshes_.end();) {
        GpuMesh& gpu = it->second;
        if (!gpu.owner.expired()) {
            ++it;
            continue;
        }
        glDeleteVertexArrays(1, &gpu.vao);
        glDeleteBuffers(1, &gpu.vertexBuffer);
        glDeleteBuffers(1, &gpu.indexBuffer);
        it = meshes_.erase(it);
    }
    for (auto it = slabGrids_.begin(); it != slabGrids_.end();) {
        // Grids have no owner to ask, so age decides. A grid last drawn in frame 100 survives the
        // sweep at frame 600 (700 > 600) and goes at frame 1200. If it is drawn again later,
        // DrawSlabGrids() makes its texture anew.
        if (it->second.lastFrame + 600 > frames_) {
            ++it;
            continue;
        }
        glDeleteTextures(1, &it->second.texture);
        it = slabGrids_.erase(it);
    }
}

// Draws one frame into the bound framebuffer. The frame counter is raised first because the
// programs' cached uniforms, the grids' ages and the choice of instance buffer all go by it.
void GlBackend::Execute(const DrawList& list, RenderStats& stats) {
    ++frames_;
    if (frames_ % 600 == 0) SweepMeshes();
    // Kept for ReadPixels(), also for a frame without a camera, which is only cleared.
    lastViewport_ = list.viewport;
    glViewport(0, 0, list.viewport.x, list.viewport.y);
    glClearColor(list.clearColor.r, list.clearColor.g, list.clearColor.b, 1.0f);
    // glClear obeys the depth mask, so depth writes must be on or the old depths would stay.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (!list.hasCamera) return;

    // One upload of every instance of the frame; batches then point into it.
    size_t bytes = 0;
    for (const auto* batches : {&list.opaque, &list.transparent}) {
        for (const MeshBatch* b : *batches) bytes += b->instances.size() * sizeof(MeshInstance);
    }
    bytes += list.particles.size() * sizeof(ParticleInstance);
    // Sized in full before anything is staged: the copies below write at raw offsets and never
    // grow the array.
    staging_.resize(bytes);
    size_t at = 0;
    runs_.clear();
    runsPerBatch_.clear();
    // One bit per light, bit i for pointLights[i]: three lights give (1 << 3) - 1 = 7, binary 111.
    const uint32_t everyLight = (1u << list.pointLightCount) - 1u;
    for (const MeshBatch* b : list.opaque) at = StageByLights(*b, list, at);
    for (const MeshBatch* b : list.transparent) {
        // Blended copies keep their order, so they take every light in one run.
        std::memcpy(staging_.data() + at, b->instances.data(), b->instances.size() * sizeof(MeshInstance));
        at += b->instances.size() * sizeof(MeshInstance);
        // Even an empty transparent batch gets its one run, of count 0; DrawBatches() steps over
        // it by the number in runsPerBatch_.
        runs_.push_back({everyLight, static_cast<GLsizei>(b->instances.size())});
        runsPerBatch_.push_back(1);
    }
    // Particles go last, so once all batches are drawn instanceOffset_ stands exactly at the first
    // particle.
    std::memcpy(staging_.data() + at, list.particles.data(), list.particles.size() * sizeof(ParticleInstance));
    // The instance buffers take turns by frame number, so that an upload need not touch the buffer
    // the previous frame's draws may still be reading.
    const int turn = static_cast<int>(frames_ % kInstanceBuffers);
    instanceBuffer_ = instanceBuffers_[turn];
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    if (static_cast<GLsizeiptr>(bytes) > instanceCapacities_[turn]) {
        // Grows by half as much again plus 4096 bytes, so a slowly growing frame doesn't
        // reallocate each time: 10000 bytes ask for 10000 + 5000 + 4096 = 19096. Each buffer has
        // its own capacity, as each grows only on its own turn.
        instanceCapacities_[turn] = static_cast<GLsizeiptr>(bytes + bytes / 2 + 4096);
        glBufferData(GL_ARRAY_BUFFER, instanceCapacities_[turn], nullptr, GL_DYNAMIC_DRAW);
    }
    if (bytes > 0) glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), staging_.data());

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // The view is left-handed: outward faces wind clockwise on screen.
    glFrontFace(GL_CW);
    glDisable(GL_BLEND);

    // In software GL one thread sets up and bins every triangle while the others shade, and a frame's
    // shading starts only when its commands are flushed. So the far floor, most of the picture in two
    // triangles, goes first and is flushed at once, and so is every few thousand triangles after it:
    // the shading threads work on what is handed on while this one sets up the rest. (The floor's depth
    // is its slabs' tops, below everything drawn over it.) A GPU's driver takes a flush as a hint.
    trianglesSinceFlush_ = 0;
    if (!list.slabGrids.empty()) {
        DrawSlabGrids(list, stats);
        glFlush();
    }
    // The slab grids and the last frame's particles put other programs in use, so the remembered
    // one can't be relied on; null makes UseMesh() bind its program again.
    currentMesh_ = nullptr;

    // The three cursors start together and run on from the opaque batches through the transparent
    // ones, in the order they were staged. Resetting or reordering between the two calls would
    // pair batches with other batches' runs and matrices.
    instanceOffset_ = 0;
    nextRun_ = 0;
    nextBatch_ = 0;
    DrawBatches(list, list.opaque, stats);
    if (!list.transparent.empty()) {
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        // Blended surfaces are still tested against the opaque depth but don't write their own, so
        // one can't hide another, or a particle, that is drawn after it.
        glDepthMask(GL_FALSE);
        DrawBatches(list, list.transparent, stats);
    }

    glUseProgram(particle_.id);
    glUniformMatrix4fv(particle_.viewProjection, 1, GL_FALSE, glm::value_ptr(list.viewProjection));
    glUniform3fv(particle_.cameraRight, 1, glm::value_ptr(list.cameraRight));
    glUniform3fv(particle_.cameraUp, 1, glm::value_ptr(list.cameraUp));
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glDepthMask(GL_FALSE);
    // Colour is added as it is and the background is scaled by 1 - alpha: an alpha of 0.25 keeps
    // 0.75 of it, an additive particle's 0 keeps it whole.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    DrawParticles(list.particles, stats);

    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
}

// Sends what stays the same for a whole frame. glUniform calls act on the program in use, so it is
// bound first and left bound. All of the frame's lights are set here; callers then narrow them to
// the ones a draw needs.
void GlBackend::SetFrameUniforms(const MeshProgram& program, const DrawList& list) {
    glUseProgram(program.id);
    glUniformMatrix4fv(program.viewProjection, 1, GL_FALSE, glm::value_ptr(list.viewProjection));
    const glm::mat4 inverse = glm::inverse(list.viewProjection);
    glUniformMatrix4fv(program.inverseViewProjection, 1, GL_FALSE, glm::value_ptr(inverse));
    glUniform2f(program.viewportSize, static_cast<float>(list.viewport.x), static_cast<float>(list.viewport.y));
    glUniform3fv(program.ambient, 1, glm::value_ptr(list.ambient));
    glUniform3fv(program.keyDirection, 1, glm::value_ptr(list.keyLightDirection));
    glUniform3fv(program.keyColor, 1, glm::value_ptr(list.keyLightColor));
    glUniform3fv(program.cameraPosition, 1, glm::value_ptr(list.cameraPosition));
    SetPointLights(program, list, (1u << list.pointLightCount) - 1u);
}


bool GlBackend::LinkSlab(SlabGridProgram& program, int pointLights, std::string& error) {
    using S = ShaderSources;
    // The define has to come before the lighting source in the list below, as a macro only affects
    // text that follows it.
    const std::string lights = fmt::format("#define POINT_LIGHTS {}\n", pointLights);
    const std::string name = pointLights == kMaxPointLights ? std::string("slab grid") : fmt::format("slab grid with {} lights", pointLights);
    if (!LinkLit(program.lit, name, {S::kSlabGridVertex}, {lights.c_str(), S::kLighting, S::kSlabGridFragment}, error)) return false;
    const GLuint g = program.lit.id;
    program.corners = glGetUniformLocation(g, "uCorners");
    program.cells = glGetUniformLocation(g, "uCells");
    program.cellCount = glGetUniformLocation(g, "uCellCount");
    program.firstTop = glGetUniformLocation(g, "uFirstTop");
    program.pitch = glGetUniformLocation(g, "uPitch");
    program.halfSize = glGetUniformLocation(g, "uHalfSize");
    program.depth = glGetUniformLocation(g, "uDepth");
    return true;
}

// The array is indexed by light count, 0 to kMaxPointLights. A variant is built the first time a
// square needs it, so that frame pays for the link.
GlBackend::SlabGridProgram& GlBackend::SlabFor(int pointLights) {
    SlabGridProgram& program = slabPrograms_[static_cast<size_t>(pointLights)];
    if (program.lit.id || pointLights == kMaxPointLights) return program;
    std::string error;
    if (!LinkSlab(program, pointLights, error)) {
        Log::Errorf("{}; drawing with the program for every light", error);
        // The copy gives this slot a non-zero id, so the failed build is not tried again and the
        // error is logged once.
        program = slabPrograms_[kMaxPointLights];
    }
    return program;
}

// The mesh counterpart of SlabFor(), with the same build on first use and the same fallback.
GlBackend::MeshProgram& GlBackend::MeshFor(int pointLights) {
    MeshProgram& program = meshPrograms_[static_cast<size_t>(pointLights)];
    if (program.id || pointLights == kMaxPointLights) return program;
    using S = ShaderSources;
    const std::string lights = fmt::format("#define POINT_LIGHTS {}\n", pointLights);
    std::string error;
    const std::string name = fmt::format("mesh with {} lights", pointLights);
    if (!LinkLit(program, name, {S::kMeshInputs, S::kMeshVertex}, {lights.c_str(), S::kLighting, S::kMeshFragment}, error)) {
        Log::Errorf("{}; drawing with the program for every light", error);
        program = meshPrograms_[kMaxPointLights];
    }
    return program;
}

// Makes `program` ready to draw with `lights`, sending only what has changed since it was last
// used.
void GlBackend::UseMesh(MeshProgram& program, const DrawList& list, uint32_t lights) {
    if (currentMesh_ != &program) {
        glUseProgram(program.id);
        currentMesh_ = &program;
    }
    if (program.frame != frames_) {
        SetFrameUniforms(program, list);
        program.frame = frames_;
        // No real mask equals ~0u, as masks use at most kMaxPointLights bits. This forces the
        // light upload below, replacing the full set that SetFrameUniforms() has just sent.
        program.lights = ~0u;
    }
    if (program.lights != lights) {
        SetPointLights(program, list, lights);
        program.lights = lights;
    }
}

// Returns a mask with bit i set when pointLights[i] reaches the box; its popcount picks the
// program variant.
uint32_t GlBackend::LightsReaching(const DrawList& list, const Bounds& box) {
    uint32_t mask = 0;
    for (int i = 0; i < list.pointLightCount; ++i) {
        if (Reaches(list.pointLights[static_cast<size_t>(i)], box)) mask |= 1u << i;
    }
    return mask;
}

// Writes the batch's copies into staging_ from byte `at`, sorted by light mask, and returns the
// byte after them. It is a counting sort: count the masks, give each group its first slot, then
// place the copies. An empty batch adds no runs but still records a 0 in runsPerBatch_, which
// keeps that list in step with the batches.
size_t GlBackend::StageByLights(const MeshBatch& batch, const DrawList& list, size_t at) {
    // Copies are grouped by the lights that reach them, each group drawn with only those: a pixel pays
    // for every light it is given, and most of a level lies beyond most torches.
    const size_t count = batch.instances.size();
    lightMasks_.resize(count);
    const Bounds local = batch.mesh->LocalBounds();
    std::array<uint32_t, 1u << kMaxPointLights> seen{};
    for (size_t k = 0; k < count; ++k) {
        // The mask fits a byte because kMaxPointLights is 8, and `seen` has one entry for each of
        // the 256 masks. More lights would need a wider type here.
        const uint8_t mask = static_cast<uint8_t>(LightsReaching(list, local.Transformed(batch.instances[k].model)));
        lightMasks_[k] = mask;
        ++seen[mask];
    }
    std::array<uint32_t, 1u << kMaxPointLights> place{};
    uint32_t first = 0;
    uint16_t runs = 0;
    for (uint32_t mask = 0; mask < seen.size(); ++mask) {
        if (!seen[mask]) continue;
        // For masks 1, 0, 1 the counts are one 0 and two 1s, so group 0 starts at slot 0 and group
        // 1 at slot 1. The copies then land in slots 1, 0 and 2, and the runs are {0, 1} and {1,
        // 2}.
        place[mask] = first;
        first += seen[mask];
        runs_.push_back({mask, static_cast<GLsizei>(seen[mask])});
        ++runs;
    }
    runsPerBatch_.push_back(runs);
    for (size_t k = 0; k < count; ++k) {
        // The slot is raised after each use, so copies within a group keep their order.
        std::memcpy(staging_.data() + at + place[lightMasks_[k]]++ * sizeof(MeshInstance), &batch.instances[k], sizeof(MeshInstance));
    }
    return at + count * sizeof(MeshInstance);
}

// Packs the masked lights into the front slots and returns how many there are: mask 101 puts
// lights 0 and 2 into slots 0 and 1. That way a program built for two lights finds both. Unused
// slots stay zero, which is a black light. `program` must be in use.
int GlBackend::SetPointLights(const MeshProgram& program, const DrawList& list, uint32_t mask) {
    glm::vec4 positionInverseRange[kMaxPointLights] = {};
    glm::vec3 colors[kMaxPointLights] = {};
    int count = 0;
    // In the frame's order: a light left out adds exactly nothing where it is left out, so the sum
    // over the others is the same to the bit.
    for (int i = 0; i < list.pointLightCount; ++i) {
        const PointLightData& p = list.pointLights[static_cast<size_t>(i)];
        if (!(mask & (1u << i))) continue;
        // The floor on the range keeps a light of range 0 from dividing by zero.
        positionInverseRange[count] = glm::vec4(p.position, 1.0f / std::max(p.range, 1e-4f));
        colors[count] = p.color;
        ++count;
    }
    glUniform4fv(program.pointPositionInverseRange, kMaxPointLights, glm::value_ptr(positionInverseRange[0]));
    glUniform3fv(program.pointColor, kMaxPointLights, glm::value_ptr(colors[0]));
    return count;
}

// Draws batches in the order Execute() staged them, one instanced call per run. `batches` must be
// the very list the cursors have reached.
void GlBackend::DrawBatches(const DrawList& list, const std::vector<MeshBatch*>& batches, RenderStats& stats) {
    for (const MeshBatch* batch : batches) {
        const uint16_t runs = runsPerBatch_[nextBatch_++];
        if (batch->instances.empty()) {
            // The runs of an empty batch are skipped, not drawn; instanceOffset_ stays put because
            // they hold no copies.
            nextRun_ += runs;
            continue;
        }
        const GpuMesh& gpu = Upload(batch->mesh);
        glBindVertexArray(gpu.vao);
        // Upload() may have left the mesh's vertex buffer bound here, and BindInstances() would
        // then point the instance attributes into it.
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
        ++stats.batches;
        for (uint16_t r = 0; r < runs; ++r) {
            const LightRun& run = runs_[nextRun_++];
            // Unlit batches use the variant without lights. They were still split into runs when
            // staged, so each run is walked as usual to keep the cursors right.
            const uint32_t lights = batch->shading.unlit ? 0u : run.lights;
            UseMesh(MeshFor(std::popcount(lights)), list, lights);
            glUniform1i(currentMesh_->unlit, batch->shading.unlit ? 1 : 0);
            // The offset is set anew for each run because the draw call itself has no parameter
            // for a first instance.
            BindInstances(instanceOffset_);
            glDrawElementsInstanced(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_INT, nullptr, run.count);
            instanceOffset_ += static_cast<GLintptr>(run.count) * static_cast<GLintptr>(sizeof(MeshInstance));
            ++stats.drawCalls;
            stats.instances += run.count;
            const long triangles = static_cast<long>(batch->mesh->TriangleCount()) * run.count;
            stats.triangles += triangles;
            trianglesSinceFlush_ += triangles;
            if (trianglesSinceFlush_ >= kFlushTriangles) {
                glFlush();
                trianglesSinceFlush_ = 0;
            }
        }
    }
}

// Draws each grid as a patchwork of quads, keeping its colours in a float texture on unit 0. It
// expects depth testing and blending to be set by Execute().
void GlBackend::DrawSlabGrids(const DrawList& list, RenderStats& stats) {
    // The pitch may be negative on either axis, which flips the quads' winding, so culling is off
    // here and turned on again at the end for the meshes.
    glDisable(GL_CULL_FACE);
    glActiveTexture(GL_TEXTURE0);
    // The corners come from a uniform, so there are no vertex attributes, but a core profile still
    // requires a vertex array to be bound.
    glBindVertexArray(emptyVao_);
    for (const SlabGridData* grid : list.slabGrids) {
        GpuSlabGrid& gpu = slabGrids_[grid->id];
        gpu.lastFrame = frames_;
        const SlabGridShape& shape = grid->shape;
        // Twice the rows, for the albedo block and the emission block below it: a grid of 10 by 6
        // makes a texture of 10 by 12, with row r's emission at r + 6. `cells` must hold that many
        // entries.
        const glm::ivec2 size(shape.columns, shape.rows * 2);
        if (!gpu.texture) {
            glGenTextures(1, &gpu.texture);
            glBindTexture(GL_TEXTURE_2D, gpu.texture);
            // Cells are separate values, not an image, so neighbours must not be mixed by
            // filtering. The default minifying filter would also want mipmaps, which are never
            // made.
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
            // Any value other than the grid's own makes the check below upload the new texture;
            // the unsigned subtraction wraps harmlessly when the revision is 0.
            gpu.revision = grid->revision - 1;
        }
        glBindTexture(GL_TEXTURE_2D, gpu.texture);
        if (gpu.revision != grid->revision) {
            glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
            // Storage is allocated only when the shape's size changes; a mere change of colours
            // overwrites the texels in place.
            if (gpu.size != size) {
                glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32F, size.x, size.y, 0, GL_RGBA, GL_FLOAT, grid->cells.data());
                gpu.size = size;
            } else {
                glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, size.x, size.y, GL_RGBA, GL_FLOAT, grid->cells.data());
            }
            gpu.revision = grid->revision;
        }
        ++gridsDrawn_;  // each program takes the grid's shape once it draws a square of it
        // The quad reaches a cell beyond the grid on every side: from there, rays looking back in can
        // still meet the sides of the outer slabs below the tops. It is drawn in squares of a few
        // cells, each lit only by the torches that reach it, with the program built for that many:
        // most of a large floor lies beyond every torch's range.
        const int across = shape.columns + 2;
        const int down = shape.rows + 2;
        // Half a cell from the centre to the edge, plus the extra cell. With firstTop.x 0, pitch.x
        // 1 and 10 columns, the quad runs from -1.5 to -1.5 + 12 = 10.5, one cell past the outer
        // edges at -0.5 and 9.5.
        const glm::vec2 first = glm::vec2(shape.firstTop) - shape.pitch * 1.5f;
        const float z = shape.firstTop.z;
        for (int row = 0; row < down; row += kLightSquare) {
            for (int column = 0; column < across; column += kLightSquare) {
                const glm::vec2 from = first + glm::vec2(column, row) * shape.pitch;
                const glm::vec2 to = first + glm::vec2(std::min(column + kLightSquare, across), std::min(row + kLightSquare, down)) * shape.pitch;
                // What a pixel of the square shows lies at most a cell beyond it, between the tops and
                // the slabs' feet.
                const glm::vec2 low = glm::min(from, to) - glm::abs(shape.pitch);
                const glm::vec2 high = glm::max(from, to) + glm::abs(shape.pitch);
                // min and max put the corners in order whichever sign the pitch and the depth
                // have; a box with its corners swapped would give wrong distances to the lights.
                const Bounds reach{{low, std::min(z, z + shape.depth)}, {high, std::max(z, z + shape.depth)}};
                const uint32_t lights = LightsReaching(list, reach);
                SlabGridProgram& program = SlabFor(std::popcount(lights));
                glUseProgram(program.lit.id);
                if (program.lit.frame != frames_) {
                    SetFrameUniforms(program.lit, list);
                    glUniform1i(program.cells, 0);
                    program.lit.frame = frames_;
                    program.lit.lights = ~0u;
                }
                // gridsDrawn_ has gone up for this grid, so the stamp differs the first time a
                // program draws one of its squares, and the shape is sent once per program and
                // grid.
                if (program.grid != gridsDrawn_) {
                    glUniform2i(program.cellCount, shape.columns, shape.rows);
                    glUniform3fv(program.firstTop, 1, glm::value_ptr(shape.firstTop));
                    glUniform2fv(program.pitch, 1, glm::value_ptr(shape.pitch));
                    glUniform2fv(program.halfSize, 1, glm::value_ptr(shape.halfSize));
                    glUniform1f(program.depth, shape.depth);
                    program.grid = gridsDrawn_;
                }
                if (program.lit.lights != lights) {
                    SetPointLights(program.lit, list, lights);
                    program.lit.lights = lights;
                }
                // Strip order: the two triangles share the edge between the second and third
                // corners.
                const glm::vec3 corners[4] = {{from.x, from.y, z}, {to.x, from.y, z}, {from.x, to.y, z}, {to.x, to.y, z}};
                glUniform3fv(program.corners, 4, glm::value_ptr(corners[0]));
                glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
                ++stats.drawCalls;
                stats.triangles += 2;
            }
        }
    }
    glBindTexture(GL_TEXTURE_2D, 0);
    glEnable(GL_CULL_FACE);
}

// Draws all particles in one call, in list order, which keeps blended ones ahead of additive ones.
// Execute() must have bound the program and blending, and drawn all batches, so that
// instanceOffset_ points at the particles.
void GlBackend::DrawParticles(const std::vector<ParticleInstance>& particles, RenderStats& stats) {
    if (particles.empty()) return;
    glBindVertexArray(particleVao_);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(ParticleInstance), reinterpret_cast<const void*>(instanceOffset_));
    glVertexAttribDivisor(2, 1);
    glEnableVertexAttribArray(3);
    // Each particle is two vec4s, so its colour starts 16 bytes after its position and size.
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, sizeof(ParticleInstance),
                          reinterpret_cast<const void*>(instanceOffset_ + static_cast<GLintptr>(sizeof(glm::vec4))));
    glVertexAttribDivisor(3, 1);
    glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(particles.size()));
    instanceOffset_ += static_cast<GLintptr>(particles.size() * sizeof(ParticleInstance));
    ++stats.drawCalls;
    stats.particles += static_cast<int>(particles.size());
}

// Reads back the last executed frame as RGBA bytes, top row first. `size` is set even when it
// fails, while `rgba` is left alone. An error flag still pending from earlier GL calls also makes
// it return false.
bool GlBackend::ReadPixels(glm::ivec2& size, std::vector<uint8_t>& rgba) {
    size = lastViewport_;
    if (size.x <= 0 || size.y <= 0) return false;
    std::vector<uint8_t> bottomUp(static_cast<size_t>(size.x) * static_cast<size_t>(size.y) * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    if (glGetError() != GL_NO_ERROR) return false;
    // GL rows start at the bottom; image files start at the top.
    const size_t row = static_cast<size_t>(size.x) * 4;
    rgba.resize(bottomUp.size());
    for (int y = 0; y < size.y; ++y) {
        // Mirrors the rows: with a height of 3, output row 0 takes source row 3 - 1 - 0 = 2.
        std::memcpy(rgba.data() + static_cast<size_t>(y) * row, bottomUp.data() + static_cast<size_t>(size.y - 1 - y) * row, row);
    }
    return true;
}

}  // namespace engine
