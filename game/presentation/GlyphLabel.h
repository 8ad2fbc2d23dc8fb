#pragma once
// A short line of digits drawn as painted figures with a dark outline, facing the camera: the damage
// numbers' text, with no font needed in the 3D scene. Every label shares one material; a label's
// colour and fade travel as its line's tint, and a line is one mesh shared by every label of the same
// text, so the numbers on screen draw in one call per distinct text.

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"

namespace game {

class GlyphLabel : public engine::Component {
public:
    explicit GlyphLabel(const glm::vec4& color = glm::vec4(1.0f), float height = 0.45f);

    const std::string& Text() const { return _text; }
    // Rebuilds the glyphs; characters other than digits, '-' and '+' leave a gap.
    void SetText(const std::string& text);

    glm::vec4 Color() const { return _color; }
    // The glyphs take the colour; the outline stays dark and fades with them.
    void SetColor(const glm::vec4& color);

private:
    void ApplyColor();

    std::string _text;
    glm::vec4 _color;
    float _height;
};

}  // namespace game
