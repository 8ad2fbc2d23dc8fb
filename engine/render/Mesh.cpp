#include "engine/render/Mesh.h"

#include <atomic>

namespace engine {

namespace {
// Atomic, so meshes built on different threads still get different ids.
std::atomic<uint64_t> nextMeshId{1};
}

Mesh::Mesh(std::string name, std::vector<Vertex> vertices, std::vector<uint32_t> indices)
    : name_(std::move(name)), id_(nextMeshId++), vertices_(std::move(vertices)), indices_(std::move(indices)) {
    // Starting from a real vertex keeps the default box out of the bounds.
    if (!vertices_.empty()) bounds_ = {vertices_[0].position, vertices_[0].position};
    for (const Vertex& v : vertices_) bounds_.Encapsulate(v.position);
}

const std::shared_ptr<const Mesh> Mesh::kNoLod;

void Mesh::SetLods(std::shared_ptr<const Mesh> medium, std::shared_ptr<const Mesh> low) {
    lods_[0] = std::move(medium);
    lods_[1] = std::move(low);
}

const std::shared_ptr<const Mesh>& Mesh::Lod(int level) const {
    // Level 2 with only a medium version falls through to lods_[0].
    if (level >= 2 && lods_[1]) return lods_[1];
    if (level >= 1 && lods_[0]) return lods_[0];
    return kNoLod;  // the caller's own pointer is level 0
}

}  // namespace engine
