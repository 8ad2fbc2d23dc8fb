/*
 * Shows a text as one child object whose mesh holds the whole line. SetText throws the old child
 * away, builds a new one scaled to the label's height and tints it; SetColor only tints again, so
 * a fade needs no rebuild.
 */
#include "game/presentation/GlyphLabel.h"

#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/MeshRenderer.h"
#include "game/presentation/MeshKit.h"

namespace game {
namespace {

constexpr const char* GlyphName = "Glyph";

// Every label's glyphs share one look: the label's colour and fade go with each copy as its tint.
const std::shared_ptr<engine::Material>& GlyphMaterial() {
    // Built on the first call and kept for the program's life, white so that the tint alone
    // decides the colour.
    static const auto material = [] {
        auto m = engine::Material::Create("Glyphs", glm::vec4(1.0f));
        m->SetUnlit(true);
        m->SetTransparent(true);
        return m;
    }();
    return material;
}

}  // namespace

GlyphLabel::GlyphLabel(const glm::vec4& color, float height) : _color(color), _height(height) {}

void GlyphLabel::SetText(const std::string& text) {
    _text = text;
    engine::Transform& root = GetTransform();
    std::vector<engine::SceneObject*> old;
    for (engine::Transform* child : root.Children()) old.push_back(&child->GetSceneObject());
    // Destroying a child changes the list being walked, so the children are collected first.
    for (engine::SceneObject* child : old) GetScene().DestroyImmediate(child);
    if (!text.empty()) {
        engine::SceneObject* glyphs = GetScene().CreateObject(GlyphName, &root);
        glyphs->GetTransform().SetLocalScale(glm::vec3(_height));
        glyphs->AddComponent<engine::MeshRenderer>(content::MeshKit::GlyphLine(text), GlyphMaterial());
    }
    // The new renderer knows nothing of the label's colour until it is tinted here.
    ApplyColor();
}

void GlyphLabel::SetColor(const glm::vec4& color) {
    _color = color;
    ApplyColor();
}

void GlyphLabel::ApplyColor() {
    for (engine::Transform* glyph : GetTransform().Children()) {
        if (auto* renderer = glyph->GetSceneObject().GetComponent<engine::MeshRenderer>()) renderer->SetTint(_color);
    }
}

}  // namespace game
