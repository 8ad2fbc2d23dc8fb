#pragma once
// Builds the game's props from the engine's procedural shapes: several placed shapes baked into one
// mesh, so a floor tile of four flagstones or a goblin's head with its ears is one renderer and one
// instance in its batch.

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Mesh.h"

namespace game::content {

struct PlacedShape {
    std::shared_ptr<const engine::Mesh> mesh;
    glm::vec3 position{0.0f};
    glm::vec3 scale{1.0f};
    glm::vec3 eulerDegrees{0.0f};
    // The coarsest level of detail that still has this shape: details too small to see from afar
    // (fingers, feet, a nose) leave the far levels.
    int coarsestLevel = 2;
    // The finest level that has it: a plain stand-in for finer shapes in the far levels only.
    int finestLevel = 0;
    // Multiplies the material's colour on this part alone, so parts of several colours make one mesh.
    glm::vec3 color{1.0f};
};

// A shape placed by a full matrix, for placements that euler angles say badly (along a direction).
struct TransformedShape {
    std::shared_ptr<const engine::Mesh> mesh;
    glm::mat4 transform{1.0f};
};

class MeshKit {
public:
    static std::shared_ptr<const engine::Mesh> Combine(std::string name, const std::vector<TransformedShape>& shapes);
    // One mesh holding every shape at its placement.
    static std::shared_ptr<const engine::Mesh> Combine(std::string name, const std::vector<PlacedShape>& shapes);
    // The stroke width of glyphs and the width of their outline, both in glyph heights.
    static constexpr float kGlyphStroke = 0.17f;
    static constexpr float kGlyphOutline = 0.07f;
    // A painted figure for '0'..'9', '-' and '+', 1 unit tall and about 0.77 wide, centred, facing the
    // camera (-z), with its dark rim (the same strokes widened, a little behind it, coloured kGlyphRim);
    // a blank mesh for any other character. One shared mesh per character. The rim's triangles come
    // first, so a blended glyph draws over its own rim.
    static std::shared_ptr<const engine::Mesh> Glyph(char character);
    // How far apart the glyphs of a line stand, in glyph heights.
    static constexpr float kGlyphAdvance = 0.86f;
    // A line of glyphs as one mesh, kGlyphAdvance apart and centred on the origin: every rim first, then
    // every glyph, so no glyph's rim is drawn over its neighbour. One shared mesh per text, so the labels
    // on screen draw in one call per distinct text (the damage numbers repeat a handful of texts).
    static std::shared_ptr<const engine::Mesh> GlyphLine(const std::string& text);
    static constexpr glm::vec3 kGlyphRim{0.12f, 0.05f, 0.03f};
};

}  // namespace game::content
