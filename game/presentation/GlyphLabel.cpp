#include "game/presentation/GlyphLabel.h"

#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/MeshRenderer.h"
#include "game/presentation/MeshKit.h"

namespace game {

GlyphLabel::GlyphLabel(const glm::vec4& color, float height)
    : _material(engine::Material::Create("Glyphs", color)), _height(height) {
    _material->SetUnlit(true);
    _material->SetTransparent(true);
}

void GlyphLabel::SetText(const std::string& text) {
    _text = text;
    engine::Transform& root = GetTransform();
    std::vector<engine::SceneObject*> old;
    for (engine::Transform* child : root.Children()) old.push_back(&child->GetSceneObject());
    for (engine::SceneObject* child : old) GetScene().DestroyImmediate(child);
    const float advance = _height * 0.72f;
    const float start = -advance * static_cast<float>(text.size() - 1) * 0.5f;
    for (size_t i = 0; i < text.size(); ++i) {
        engine::SceneObject* glyph = GetScene().CreateObject("Glyph", &root);
        glyph->GetTransform().SetLocalPosition({start + advance * static_cast<float>(i), 0.0f, 0.0f});
        glyph->GetTransform().SetLocalScale(glm::vec3(_height));
        glyph->AddComponent<engine::MeshRenderer>(content::MeshKit::Glyph(text[i]), _material);
    }
}

}  // namespace game
