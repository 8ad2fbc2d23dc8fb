#include "game/presentation/MeshKit.h"

#include <array>
#include <map>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Transform.h"
#include "engine/render/Meshes.h"

namespace game::content {

std::shared_ptr<const engine::Mesh> MeshKit::Combine(std::string name, const std::vector<TransformedShape>& shapes) {
    std::vector<engine::Vertex> vertices;
    std::vector<uint32_t> indices;
    for (const TransformedShape& shape : shapes) {
        if (!shape.mesh) continue;
        const glm::mat4& m = shape.transform;
        // Normals go through the inverse transpose so squashed shapes keep their shading.
        const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(m)));
        const auto base = static_cast<uint32_t>(vertices.size());
        for (const engine::Vertex& v : shape.mesh->Vertices()) {
            vertices.push_back({glm::vec3(m * glm::vec4(v.position, 1.0f)), glm::normalize(normalMatrix * v.normal)});
        }
        for (const uint32_t index : shape.mesh->Indices()) indices.push_back(base + index);
    }
    return std::make_shared<engine::Mesh>(std::move(name), std::move(vertices), std::move(indices));
}

std::shared_ptr<const engine::Mesh> MeshKit::Combine(std::string name, const std::vector<PlacedShape>& shapes) {
    std::vector<TransformedShape> placed;
    placed.reserve(shapes.size());
    for (const PlacedShape& shape : shapes) {
        const glm::mat4 rotation = glm::mat4_cast(engine::Transform::EulerToQuat(shape.eulerDegrees));
        placed.push_back({shape.mesh, glm::translate(glm::mat4(1.0f), shape.position) * rotation * glm::scale(glm::mat4(1.0f), shape.scale)});
    }
    return Combine(std::move(name), placed);
}

std::shared_ptr<const engine::Mesh> MeshKit::Glyph(char character) {
    // Segments a (top) b (top right) c (bottom right) d (bottom) e (bottom left) f (top left) g (middle).
    static const std::map<char, const char*> kSegments = {
        {'0', "abcdef"}, {'1', "bc"},   {'2', "abdeg"}, {'3', "abcdg"},   {'4', "bcfg"}, {'5', "acdfg"},
        {'6', "acdefg"}, {'7', "abc"},  {'8', "abcdefg"}, {'9', "abcdfg"}, {'-', "g"}};
    static std::map<char, std::shared_ptr<const engine::Mesh>> cache;
    if (auto it = cache.find(character); it != cache.end()) return it->second;

    constexpr float w = 0.55f;   // glyph width
    constexpr float t = 0.17f;   // stroke
    constexpr float d = 0.14f;   // depth
    const std::map<char, PlacedShape> shapes = {
        {'a', {engine::Meshes::BevelledCube(), {0.0f, 0.5f - t / 2, 0.0f}, {w, t, d}}},
        {'d', {engine::Meshes::BevelledCube(), {0.0f, -0.5f + t / 2, 0.0f}, {w, t, d}}},
        {'g', {engine::Meshes::BevelledCube(), {0.0f, 0.0f, 0.0f}, {w, t, d}}},
        {'b', {engine::Meshes::BevelledCube(), {w / 2 - t / 2, 0.25f, 0.0f}, {t, 0.5f, d}}},
        {'c', {engine::Meshes::BevelledCube(), {w / 2 - t / 2, -0.25f, 0.0f}, {t, 0.5f, d}}},
        {'e', {engine::Meshes::BevelledCube(), {-w / 2 + t / 2, -0.25f, 0.0f}, {t, 0.5f, d}}},
        {'f', {engine::Meshes::BevelledCube(), {-w / 2 + t / 2, 0.25f, 0.0f}, {t, 0.5f, d}}},
    };
    std::vector<PlacedShape> parts;
    if (auto it = kSegments.find(character); it != kSegments.end()) {
        for (const char* s = it->second; *s; ++s) parts.push_back(shapes.at(*s));
    }
    auto mesh = Combine(std::string("Glyph ") + character, parts);
    cache.emplace(character, mesh);
    return mesh;
}

}  // namespace game::content
