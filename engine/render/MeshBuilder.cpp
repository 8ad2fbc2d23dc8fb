#include "engine/render/MeshBuilder.h"

#include <utility>

namespace engine {

void MeshBuilder::AddFlatTriangle(glm::vec3 a, glm::vec3 b, glm::vec3 c) {
    const glm::vec3 cross = glm::cross(b - a, c - a);
    const float length = glm::length(cross);
    if (length < 1e-12f) return;
    const glm::vec3 n = cross / length;
    const auto base = static_cast<uint32_t>(vertices_.size());
    vertices_.push_back({a, n});
    vertices_.push_back({b, n});
    vertices_.push_back({c, n});
    indices_.insert(indices_.end(), {base, base + 1, base + 2});
}

void MeshBuilder::AddFlatQuad(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d) {
    // Four corners shared by both halves: a third fewer vertices to shade than two loose triangles.
    // The normal of a slightly bent quad is that of its diagonals, the best single plane for it.
    const glm::vec3 cross = glm::cross(c - a, d - b);
    const float length = glm::length(cross);
    if (length < 1e-12f) return;
    const glm::vec3 n = cross / length;
    const auto base = static_cast<uint32_t>(vertices_.size());
    vertices_.insert(vertices_.end(), {{a, n}, {b, n}, {c, n}, {d, n}});
    indices_.insert(indices_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

uint32_t MeshBuilder::AddVertex(const glm::vec3& position, const glm::vec3& normal) {
    vertices_.push_back({position, normal});
    return static_cast<uint32_t>(vertices_.size() - 1);
}

void MeshBuilder::AddIndexedTriangle(uint32_t a, uint32_t b, uint32_t c) { indices_.insert(indices_.end(), {a, b, c}); }

void MeshBuilder::OrientOutwards(const glm::vec3& center) {
    for (size_t i = 0; i + 2 < indices_.size(); i += 3) {
        const glm::vec3& a = vertices_[indices_[i]].position;
        const glm::vec3& b = vertices_[indices_[i + 1]].position;
        const glm::vec3& c = vertices_[indices_[i + 2]].position;
        const glm::vec3 faceNormal = glm::cross(b - a, c - a);
        if (glm::dot(faceNormal, (a + b + c) / 3.0f - center) < 0.0f) {
            std::swap(indices_[i + 1], indices_[i + 2]);
            // Flat corners carry the inward face normal; it turns with the winding.
            const glm::vec3 outward = (a + b + c) / 3.0f - center;
            for (size_t k = i; k < i + 3; ++k) {
                Vertex& v = vertices_[indices_[k]];
                if (glm::dot(v.normal, outward) < 0.0f) v.normal = -v.normal;
            }
        }
    }
}

void MeshBuilder::RemoveDegenerate() {
    std::vector<uint32_t> kept;
    kept.reserve(indices_.size());
    for (size_t i = 0; i + 2 < indices_.size(); i += 3) {
        const glm::vec3& a = vertices_[indices_[i]].position;
        const glm::vec3& b = vertices_[indices_[i + 1]].position;
        const glm::vec3& c = vertices_[indices_[i + 2]].position;
        if (glm::length(glm::cross(b - a, c - a)) < 1e-10f) continue;
        kept.insert(kept.end(), {indices_[i], indices_[i + 1], indices_[i + 2]});
    }
    indices_ = std::move(kept);
}

std::shared_ptr<const Mesh> MeshBuilder::Build(std::string name) {
    // Vertices no triangle uses (left by RemoveDegenerate) would still be fetched and shaded by some
    // drivers, once per copy drawn: they go, and the indices follow.
    std::vector<uint32_t> remap(vertices_.size(), UINT32_MAX);
    std::vector<Vertex> used;
    used.reserve(vertices_.size());
    for (uint32_t& index : indices_) {
        if (remap[index] == UINT32_MAX) {
            remap[index] = static_cast<uint32_t>(used.size());
            used.push_back(vertices_[index]);
        }
        index = remap[index];
    }
    return std::make_shared<const Mesh>(std::move(name), std::move(used), std::move(indices_));
}

}  // namespace engine
