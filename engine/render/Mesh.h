#pragma once
// Triangle mesh data, immutable once built. Renderers share meshes through shared_ptr; the GL backend
// uploads each mesh the first time it is drawn and keeps it while any owner lives.
// Front faces wind so that cross(b - a, c - a) points outwards.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Bounds.h"

namespace engine {

// The colour multiplies the copy's albedo: a prop of several colours (a torch's iron and wood, a
// number and its rim) is one mesh and one call. It is the same over each triangle (shaders take it
// from one corner).
struct Vertex {
    glm::vec3 position;
    glm::vec3 normal;
    glm::vec3 color{1.0f};
};

// Coarser versions of a mesh stand in for it when it is small on screen: level 1 below the first
// figure (the longest side of its box, in pixels), level 2 below the second.
inline constexpr float kLodPixels[2] = {64.0f, 20.0f};

class Mesh {
public:
    Mesh(std::string name, std::vector<Vertex> vertices, std::vector<uint32_t> indices);

    // Attaches the coarser versions (either may be null: the next finer one is used). Call before the
    // mesh is shared; the chain is then as immutable as the mesh.
    void SetLods(std::shared_ptr<const Mesh> medium, std::shared_ptr<const Mesh> low);
    // Level 0 is this mesh; levels without their own version give the next finer one.
    const std::shared_ptr<const Mesh>& Lod(int level) const;
    bool HasLods() const { return lods_[0] != nullptr || lods_[1] != nullptr; }
    // The level for a box whose longest side is `pixels` on screen.
    static int LodForPixels(float pixels) { return pixels < kLodPixels[1] ? 2 : pixels < kLodPixels[0] ? 1 : 0; }

    const std::string& Name() const { return name_; }
    uint64_t Id() const { return id_; }  // unique per mesh for the process lifetime
    const std::vector<Vertex>& Vertices() const { return vertices_; }
    const std::vector<uint32_t>& Indices() const { return indices_; }
    const Bounds& LocalBounds() const { return bounds_; }
    size_t TriangleCount() const { return indices_.size() / 3; }

private:
    std::string name_;
    uint64_t id_;
    std::vector<Vertex> vertices_;
    std::vector<uint32_t> indices_;
    Bounds bounds_;
    std::shared_ptr<const Mesh> lods_[2];
    static const std::shared_ptr<const Mesh> kNoLod;
};

}  // namespace engine
