#include "game/presentation/GlyphLabel.h"

#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/MeshRenderer.h"
#include "game/presentation/MeshKit.h"

namespace game {
namespace {

constexpr const char* GlyphName = "Glyph";
constexpr const char* OutlineName = "Outline";

std::shared_ptr<engine::Material> LabelMaterial(const char* name, const glm::vec4& color, int order) {
    auto material = engine::Material::Create(name, color);
    material->SetUnlit(true);
    material->SetTransparent(true);
    material->SetRenderOrder(order);
    return material;
}

const std::shared_ptr<engine::Material>& GlyphMaterial() {
    static const auto material = LabelMaterial("Glyphs", glm::vec4(1.0f), 1);
    return material;
}

const std::shared_ptr<engine::Material>& OutlineMaterial() {
    static const auto material = LabelMaterial("Glyph Outlines", {0.12f, 0.05f, 0.03f, 1.0f}, 0);
    return material;
}

}  // namespace

GlyphLabel::GlyphLabel(const glm::vec4& color, float height) : _color(color), _height(height) {}

void GlyphLabel::SetText(const std::string& text) {
    _text = text;
    engine::Transform& root = GetTransform();
    std::vector<engine::SceneObject*> old;
    for (engine::Transform* child : root.Children()) old.push_back(&child->GetSceneObject());
    for (engine::SceneObject* child : old) GetScene().DestroyImmediate(child);
    const float advance = _height * 0.86f;
    const float start = -advance * static_cast<float>(text.size() - 1) * 0.5f;
    for (size_t i = 0; i < text.size(); ++i) {
        engine::SceneObject* glyph = GetScene().CreateObject(GlyphName, &root);
        glyph->GetTransform().SetLocalPosition({start + advance * static_cast<float>(i), 0.0f, 0.0f});
        glyph->GetTransform().SetLocalScale(glm::vec3(_height));
        glyph->AddComponent<engine::MeshRenderer>(content::MeshKit::Glyph(text[i]), GlyphMaterial());
        engine::SceneObject* outline = GetScene().CreateObject(OutlineName, &glyph->GetTransform());
        outline->AddComponent<engine::MeshRenderer>(content::MeshKit::GlyphOutline(text[i]), OutlineMaterial());
    }
    ApplyColor();
}

void GlyphLabel::SetColor(const glm::vec4& color) {
    _color = color;
    ApplyColor();
}

void GlyphLabel::ApplyColor() {
    for (engine::Transform* glyph : GetTransform().Children()) {
        if (auto* renderer = glyph->GetSceneObject().GetComponent<engine::MeshRenderer>()) renderer->SetTint(_color);
        for (engine::Transform* outline : glyph->Children()) {
            if (auto* renderer = outline->GetSceneObject().GetComponent<engine::MeshRenderer>()) {
                // The rim fades ahead of the glyph, so a half-faded number reads as a paler one, not a hollow one.
                renderer->SetTint({1.0f, 1.0f, 1.0f, _color.a * _color.a});
            }
        }
    }
}

}  // namespace game
