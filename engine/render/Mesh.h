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

struct Vertex {
    glm::vec3 position;
    glm::vec3 normal;
};

class Mesh {
public:
    Mesh(std::string name, std::vector<Vertex> vertices, std::vector<uint32_t> indices);

    const std::string& Name() const { return name_; }
    uint64_t Id() const { return id_; }   // unique per mesh for the process lifetime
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
};

}  // namespace engine
