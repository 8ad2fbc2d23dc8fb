/*
 * Bakes lists of placed shapes into single meshes and builds figures for digits and signs on top
 * of that. A text goes through GlyphMesh, which turns each character's pen strokes into bars and
 * caps twice, wide for the rim and narrow for the fill, and hands the joined list to Combine. The
 * stroke table and the mesh cache are function statics, so a text is built once and its mesh is
 * kept until the program ends.
 */
#include "game/presentation/MeshKit.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Transform.h"
#include "engine/render/MeshCombine.h"
#include "engine/render/Meshes.h"

namespace game::content {

// Passes on only mesh and matrix, so detail levels and colour stay at the MeshPlacement defaults;
// a shape that needs either goes through the PlacedShape overload.
std::shared_ptr<const engine::Mesh> MeshKit::Combine(std::string name, const std::vector<TransformedShape>& shapes) {
    std::vector<engine::MeshPlacement> parts;
    parts.reserve(shapes.size());
    for (const TransformedShape& shape : shapes) parts.push_back({shape.mesh, shape.transform});
    return engine::CombineMeshes(name, parts);
}

std::shared_ptr<const engine::Mesh> MeshKit::Combine(std::string name, const std::vector<PlacedShape>& shapes) {
    std::vector<engine::MeshPlacement> parts;
    parts.reserve(shapes.size());
    for (const PlacedShape& shape : shapes) {
        const glm::mat4 rotation = glm::mat4_cast(engine::Transform::EulerToQuat(shape.eulerDegrees));
        // Read right to left: the shape is scaled along its own axes, then turned, then moved.
        // Turning before an uneven scale would skew a slanted bar.
        parts.push_back({shape.mesh,
                         glm::translate(glm::mat4(1.0f), shape.position) * rotation * glm::scale(glm::mat4(1.0f), shape.scale),
                         shape.coarsestLevel, shape.finestLevel, shape.color});
    }
    return engine::CombineMeshes(name, parts);
}

namespace {

using Stroke = std::vector<glm::vec2>;

// Each character as pen strokes on a grid 0.6 wide and 1 tall, drawn the way a sign painter would
// letter a number: a flag and a foot on the 1, a short bar for the minus, round turns elsewhere.
const std::map<char, std::vector<Stroke>>& GlyphStrokes() {
    static const std::map<char, std::vector<Stroke>> strokes = {
        {'0',
         {{{0.15f, 0.0f},
           {0.45f, 0.0f},
           {0.6f, 0.15f},
           {0.6f, 0.85f},
           {0.45f, 1.0f},
           {0.15f, 1.0f},
           {0.0f, 0.85f},
           {0.0f, 0.15f},
           {0.15f, 0.0f}}}},
        {'1', {{{0.08f, 0.78f}, {0.33f, 1.0f}, {0.33f, 0.0f}}, {{0.08f, 0.0f}, {0.58f, 0.0f}}}},
        {'2', {{{0.0f, 0.82f}, {0.15f, 1.0f}, {0.45f, 1.0f}, {0.6f, 0.85f}, {0.6f, 0.65f}, {0.0f, 0.0f}, {0.6f, 0.0f}}}},
        {'3',
         {{{0.0f, 0.88f}, {0.15f, 1.0f}, {0.45f, 1.0f}, {0.6f, 0.85f}, {0.6f, 0.65f}, {0.45f, 0.52f}, {0.2f, 0.52f}},
          {{0.45f, 0.52f}, {0.6f, 0.37f}, {0.6f, 0.15f}, {0.45f, 0.0f}, {0.15f, 0.0f}, {0.0f, 0.12f}}}},
        {'4', {{{0.45f, 0.0f}, {0.45f, 1.0f}, {0.0f, 0.35f}, {0.6f, 0.35f}}}},
        {'5',
         {{{0.58f, 1.0f},
           {0.05f, 1.0f},
           {0.0f, 0.56f},
           {0.4f, 0.6f},
           {0.6f, 0.45f},
           {0.6f, 0.15f},
           {0.45f, 0.0f},
           {0.15f, 0.0f},
           {0.0f, 0.12f}}}},
        {'6',
         {{{0.55f, 0.95f},
           {0.4f, 1.0f},
           {0.15f, 1.0f},
           {0.0f, 0.8f},
           {0.0f, 0.15f},
           {0.15f, 0.0f},
           {0.45f, 0.0f},
           {0.6f, 0.15f},
           {0.6f, 0.4f},
           {0.45f, 0.55f},
           {0.15f, 0.55f},
           {0.0f, 0.4f}}}},
        {'7', {{{0.0f, 1.0f}, {0.6f, 1.0f}, {0.2f, 0.0f}}}},
        {'8',
         {{{0.3f, 0.52f},
           {0.05f, 0.64f},
           {0.05f, 0.88f},
           {0.2f, 1.0f},
           {0.4f, 1.0f},
           {0.55f, 0.88f},
           {0.55f, 0.64f},
           {0.3f, 0.52f},
           {0.0f, 0.38f},
           {0.0f, 0.12f},
           {0.15f, 0.0f},
           {0.45f, 0.0f},
           {0.6f, 0.12f},
           {0.6f, 0.38f},
           {0.3f, 0.52f}}}},
        {'9',
         {{{0.05f, 0.05f},
           {0.2f, 0.0f},
           {0.45f, 0.0f},
           {0.6f, 0.2f},
           {0.6f, 0.85f},
           {0.45f, 1.0f},
           {0.15f, 1.0f},
           {0.0f, 0.85f},
           {0.0f, 0.6f},
           {0.15f, 0.45f},
           {0.45f, 0.45f},
           {0.6f, 0.6f}}}},
        {'-', {{{0.1f, 0.5f}, {0.5f, 0.5f}}}},
        {'+', {{{0.05f, 0.5f}, {0.55f, 0.5f}}, {{0.3f, 0.25f}, {0.3f, 0.75f}}}},
    };
    return strokes;
}

// The strokes as bars `width` wide with a round cap at every point, centred on the origin, `depth` deep
// from `z` away from the camera.
std::vector<PlacedShape> StrokeShapes(const std::vector<Stroke>& strokes, float width, float depth, float z) {
    std::vector<PlacedShape> shapes;
    const glm::vec2 centre(0.3f, 0.5f);
    const std::shared_ptr<const engine::Mesh>& bar = engine::Meshes::BevelledCube()->Lod(2);
    const std::shared_ptr<const engine::Mesh>& cap = engine::Meshes::Cylinder()->Lod(1);
    for (const Stroke& stroke : strokes) {
        for (size_t i = 0; i < stroke.size(); ++i) {
            const glm::vec2 a = stroke[i] - centre;
            // The quarter turn about x lays the cylinder's y axis along z, which is why depth is
            // the middle scale value. Caps fill the wedge left open where two bars meet at an
            // angle.
            shapes.push_back({cap, {a.x, a.y, z + depth * 0.5f}, {width, depth, width}, {90.0f, 0.0f, 0.0f}});
            // The last point gets its cap but starts no bar: n points give n caps and n - 1 bars.
            if (i + 1 == stroke.size()) break;
            const glm::vec2 b = stroke[i + 1] - centre;
            const glm::vec2 mid = (a + b) * 0.5f;
            const float angle = glm::degrees(std::atan2(b.y - a.y, b.x - a.x));
            // The foot of the '1', from (0.08, 0) to (0.58, 0), becomes a bar 0.5 long at angle 0
            // with its middle at (0.03, -0.5).
            shapes.push_back({bar, {mid.x, mid.y, z + depth * 0.5f}, {glm::length(b - a), width, depth}, {0.0f, 0.0f, angle}});
        }
    }
    return shapes;
}

}  // namespace

namespace {

// A glyph's rim (the strokes widened, a little behind) and its fill, moved `x` glyph heights along.
void AddGlyphShapes(char character, float x, std::vector<PlacedShape>& rims, std::vector<PlacedShape>& fills) {
    const auto& strokes = GlyphStrokes();
    const auto found = strokes.find(character);
    // An unknown character adds no shapes, but the caller still advances by one place, so it
    // leaves a gap in the line.
    if (found == strokes.end()) return;
    // 0.17 + 2 * 0.07 makes the rim strokes 0.31 wide, 0.07 beyond the fill on either side.
    // Starting at z 0.04 instead of 0 keeps their front behind the fill's.
    for (PlacedShape rim : StrokeShapes(found->second, MeshKit::kGlyphStroke + 2.0f * MeshKit::kGlyphOutline, 0.1f, 0.04f)) {
        rim.color = MeshKit::kGlyphRim;
        rim.position.x += x;
        rims.push_back(rim);
    }
    for (PlacedShape fill : StrokeShapes(found->second, MeshKit::kGlyphStroke, 0.1f, 0.0f)) {
        fill.position.x += x;
        fills.push_back(fill);
    }
}

std::shared_ptr<const engine::Mesh> GlyphMesh(const std::string& text) {
    // Keyed by the text alone, so Glyph('5') and GlyphLine("5") share one mesh.
    static std::map<std::string, std::shared_ptr<const engine::Mesh>> cache;
    if (auto it = cache.find(text); it != cache.end()) return it->second;
    std::vector<PlacedShape> shapes, fills;
    // Half the row's span to the left: three characters stand at -0.86, 0 and 0.86, a single one
    // at 0.
    const float start = -MeshKit::kGlyphAdvance * static_cast<float>(text.size() - 1) * 0.5f;
    for (size_t i = 0; i < text.size(); ++i)
        AddGlyphShapes(text[i], start + MeshKit::kGlyphAdvance * static_cast<float>(i), shapes, fills);
    // Up to here shapes holds only rims. Two neighbouring '0' rims are 0.91 wide at a spacing of
    // 0.86 and overlap by 0.05, so the fills of the whole line must follow all of them.
    shapes.insert(shapes.end(), fills.begin(), fills.end());
    auto mesh = MeshKit::Combine("Glyph " + text, shapes);
    cache.emplace(text, mesh);
    return mesh;
}

}  // namespace

std::shared_ptr<const engine::Mesh> MeshKit::Glyph(char character) { return GlyphMesh(std::string(1, character)); }

std::shared_ptr<const engine::Mesh> MeshKit::GlyphLine(const std::string& text) { return GlyphMesh(text); }

}  // namespace game::content
