#pragma once
// A short line of digits drawn as small seven-segment shapes facing the camera: the damage numbers'
// text, with no font needed in the 3D scene. The label owns one material, so fading it fades the
// whole number and nothing else.

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace game {

class GlyphLabel : public engine::Component {
public:
    explicit GlyphLabel(const glm::vec4& color = glm::vec4(1.0f), float height = 0.45f);

    const std::string& Text() const { return _text; }
    // Rebuilds the glyphs; characters other than digits and '-' leave a gap.
    void SetText(const std::string& text);

    glm::vec4 Color() const { return _material->Color(); }
    void SetColor(const glm::vec4& color) { _material->SetColor(color); }

private:
    std::string _text;
    std::shared_ptr<engine::Material> _material;
    float _height;
};

}  // namespace game
