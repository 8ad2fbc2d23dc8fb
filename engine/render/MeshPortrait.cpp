/*
 * Renders parts to an RGBA picture with a software rasteriser. A first pass over the vertices
 * finds their xy bounds and from them one scale; a second projects each part and fills its
 * triangles into depth, normal and owner buffers at the supersampled resolution; the last shades
 * the surviving samples and averages them down to pixels. The three buffers share one index, row
 * times big plus column, and an untouched depth marks a sample as empty.
 */
#include "engine/render/MeshPortrait.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

// A vertex after projection. The normal need not be unit length here, since Shade normalises after
// interpolation; world is kept for the facing test, which must not see the flipped y of screen.
struct ShadedVertex {
    glm::vec3 screen;  // pixel x, pixel y (down), depth (smaller is nearer)
    glm::vec3 normal;
    glm::vec3 world;
};

// The mesh shader's lighting for a camera looking along +z.
glm::vec3 Shade(const glm::vec3& normal, const PortraitPart& part, const LightingSettings& light) {
    const glm::vec3 n = glm::normalize(normal);
    const glm::vec3 toLight = -glm::normalize(light.defaultKeyDirection);
    const float diffuse = std::max(glm::dot(n, toLight), 0.0f);
    // The view is orthographic, so one direction to the eye serves every sample.
    const glm::vec3 toEye(0.0f, 0.0f, -1.0f);
    const glm::vec3 halfway = glm::normalize(toLight + toEye);
    // The diffuse test keeps highlights off surfaces facing away from the key light.
    const float specular = diffuse > 0.0f ? std::pow(std::max(glm::dot(n, halfway), 0.0f), 32.0f) * 0.15f : 0.0f;
    // Ranges from 0.6 of the ambient light on a normal pointing straight down to the full amount
    // on one pointing straight up.
    const glm::vec3 ambient = light.ambient * (0.8f + 0.2f * n.y);
    const glm::vec3 lit = glm::vec3(part.color) * (ambient + light.defaultKeyColor * diffuse);
    return glm::clamp(lit + light.defaultKeyColor * specular + part.emission, 0.0f, 1.0f);
}

}  // namespace

std::vector<uint8_t> RenderPortrait(const std::vector<PortraitPart>& parts, const PortraitSettings& settings) {
    const int size = std::max(1, settings.size);
    const int ss = std::max(1, settings.supersampling);
    const int big = size * ss;

    // Fit the parts' outline into the picture, keeping their proportions.
    glm::vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (const PortraitPart& part : parts) {
        if (!part.mesh) continue;
        for (const Vertex& v : part.mesh->Vertices()) {
            const glm::vec3 p = glm::vec3(part.model * glm::vec4(v.position, 1.0f));
            low = glm::min(low, glm::vec2(p));
            high = glm::max(high, glm::vec2(p));
        }
    }
    std::vector<uint8_t> out(static_cast<size_t>(size) * static_cast<size_t>(size) * 4, 0);
    // With no vertices the bounds keep their starting values, low above high, and the picture
    // stays fully transparent.
    if (low.x > high.x) return out;
    const glm::vec2 centre = (low + high) * 0.5f;
    const float extent = std::max({high.x - low.x, high.y - low.y, 1e-6f});
    // One scale for both axes, set by the longer side. With the default settings big is 384 and
    // the longer side spans 384 * 0.84, about 322.6 samples.
    const float scale = static_cast<float>(big) * (1.0f - 2.0f * settings.margin) / extent;

    // Depth, normal and part per sample; only the sample left in front is shaded.
    std::vector<float> depth(static_cast<size_t>(big) * static_cast<size_t>(big), std::numeric_limits<float>::max());
    std::vector<glm::vec3> normals(depth.size(), glm::vec3(0.0f));
    std::vector<uint16_t> owner(depth.size(), 0);
    std::vector<ShadedVertex> screen;
    for (size_t partIndex = 0; partIndex < parts.size(); ++partIndex) {
        const PortraitPart& part = parts[partIndex];
        if (!part.mesh) continue;
        const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(part.model)));
        screen.clear();
        for (const Vertex& v : part.mesh->Vertices()) {
            const glm::vec3 p = glm::vec3(part.model * glm::vec4(v.position, 1.0f));
            screen.push_back({{(p.x - centre.x) * scale + static_cast<float>(big) * 0.5f,
                               static_cast<float>(big) * 0.5f - (p.y - centre.y) * scale, p.z},
                              normalMatrix * v.normal,
                              p});
        }
        const std::vector<uint32_t>& indices = part.mesh->Indices();
        for (size_t t = 0; t + 2 < indices.size(); t += 3) {
            const ShadedVertex& a = screen[indices[t]];
            const ShadedVertex& b = screen[indices[t + 1]];
            const ShadedVertex& c = screen[indices[t + 2]];
            // Twice the signed area on screen; its sign depends on the winding. Slivers and
            // edge-on triangles are dropped before the division below.
            const float area =
                (b.screen.x - a.screen.x) * (c.screen.y - a.screen.y) - (b.screen.y - a.screen.y) * (c.screen.x - a.screen.x);
            if (std::abs(area) < 1e-8f) continue;
            // Faces turned away from the viewer (outward normal along +z) are hidden behind the front ones.
            if (glm::cross(b.world - a.world, c.world - a.world).z >= 0.0f) continue;
            const float inverseArea = 1.0f / area;
            // The triangle's box, clipped to the picture so that the writes below stay inside the
            // buffers.
            const int x0 = std::max(0, static_cast<int>(std::floor(std::min({a.screen.x, b.screen.x, c.screen.x}))));
            const int x1 = std::min(big - 1, static_cast<int>(std::ceil(std::max({a.screen.x, b.screen.x, c.screen.x}))));
            const int y0 = std::max(0, static_cast<int>(std::floor(std::min({a.screen.y, b.screen.y, c.screen.y}))));
            const int y1 = std::min(big - 1, static_cast<int>(std::ceil(std::max({a.screen.y, b.screen.y, c.screen.y}))));
            for (int y = y0; y <= y1; ++y) {
                for (int x = x0; x <= x1; ++x) {
                    const float px = static_cast<float>(x) + 0.5f;
                    const float py = static_cast<float>(y) + 0.5f;
                    // Each weight is the area spanned by the sample and the opposite edge over the
                    // whole; dividing by the signed area makes all three non-negative inside,
                    // whichever way the triangle winds on screen.
                    const float w0 =
                        ((b.screen.x - px) * (c.screen.y - py) - (b.screen.y - py) * (c.screen.x - px)) * inverseArea;
                    const float w1 =
                        ((c.screen.x - px) * (a.screen.y - py) - (c.screen.y - py) * (a.screen.x - px)) * inverseArea;
                    const float w2 = 1.0f - w0 - w1;
                    if (w0 < 0.0f || w1 < 0.0f || w2 < 0.0f) continue;
                    const float z = w0 * a.screen.z + w1 * b.screen.z + w2 * c.screen.z;
                    const size_t i = static_cast<size_t>(y) * static_cast<size_t>(big) + static_cast<size_t>(x);
                    // At equal depth the sample drawn earlier stays.
                    if (z >= depth[i]) continue;
                    depth[i] = z;
                    normals[i] = w0 * a.normal + w1 * b.normal + w2 * c.normal;
                    owner[i] = static_cast<uint16_t>(partIndex);
                }
            }
        }
    }

    // Average the samples of each pixel; coverage becomes alpha, colours stay premultiplied.
    const float samples = static_cast<float>(ss * ss);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            glm::vec3 sum(0.0f);
            float covered = 0.0f;
            for (int sy = 0; sy < ss; ++sy) {
                for (int sx = 0; sx < ss; ++sx) {
                    const size_t i =
                        static_cast<size_t>(y * ss + sy) * static_cast<size_t>(big) + static_cast<size_t>(x * ss + sx);
                    // Has to come before owner is used, which holds 0 for empty samples as well as
                    // for the first part.
                    if (depth[i] == std::numeric_limits<float>::max()) continue;
                    sum += Shade(normals[i], parts[owner[i]], settings.lighting);
                    covered += 1.0f;
                }
            }
            uint8_t* px = &out[(static_cast<size_t>(y) * static_cast<size_t>(size) + static_cast<size_t>(x)) * 4];
            // Divides by all samples, not just the covered ones: with 2 by 2 samples and one of
            // them covered in white, colour and alpha both come out as 64.
            for (int k = 0; k < 3; ++k)
                px[k] = static_cast<uint8_t>(std::lround(std::clamp(sum[k] / samples, 0.0f, 1.0f) * 255.0f));
            px[3] = static_cast<uint8_t>(std::lround(covered / samples * 255.0f));
        }
    }
    return out;
}

}  // namespace engine
