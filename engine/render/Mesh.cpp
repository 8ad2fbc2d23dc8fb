#include "engine/render/Mesh.h"

#include <atomic>

namespace engine {

namespace {
std::atomic<uint64_t> nextMeshId{1};
}

Mesh::Mesh(std::string name, std::vector<Vertex> vertices, std::vector<uint32_t> indices)
    : name_(std::move(name)), id_(nextMeshId++), vertices_(std::move(vertices)), indices_(std::move(indices)) {
    if (!vertices_.empty()) bounds_ = {vertices_[0].position, vertices_[0].position};
    for (const Vertex& v : vertices_) bounds_.Encapsulate(v.position);
}

}  // namespace engine
