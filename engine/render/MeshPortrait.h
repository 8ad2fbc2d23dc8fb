#pragma once
// A picture of a few meshes rendered on the CPU with the mesh shader's lighting (wrapped key light,
// hemisphere ambient, a little specular, emission), seen along +z as the game's camera sees the
// level, orthographic and fitted to the picture. It runs the same with or without a GPU, so the
// interface's pictures of 3D props come from the props themselves in every run, headless ones too.

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

struct PortraitPart {
    std::shared_ptr<const Mesh> mesh;
    glm::mat4 model{1.0f};
    glm::vec4 color{1.0f};
    glm::vec3 emission{0.0f};  // already scaled by its strength
};

struct PortraitSettings {
    int size = 192;         // pixels per side
    float margin = 0.08f;   // empty border, as a share of the side
    int supersampling = 2;  // samples per pixel along each axis
    LightingSettings lighting;
};

// RGBA rows top to bottom, premultiplied alpha; transparent where no part covers the picture.
std::vector<uint8_t> RenderPortrait(const std::vector<PortraitPart>& parts, const PortraitSettings& settings = {});

}  // namespace engine
