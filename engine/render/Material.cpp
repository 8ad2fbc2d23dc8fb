/*
 * Keeps colours as a short list of name and value pairs, searched from the front by exact name.
 */
#include "engine/render/Material.h"

namespace engine {

Material::Material(std::string name, const glm::vec4& color) : name_(std::move(name)) {
    // These two must stay first and in this order, because Color() and Emission() read slots 0 and
    // 1 without a search. SetColor overwrites in place or appends, so the slots never move.
    colors_.emplace_back(std::string(kColor), color);
    colors_.emplace_back(std::string(kEmissionColor), glm::vec4(0.0f, 0.0f, 0.0f, 1.0f));
}

std::shared_ptr<Material> Material::Create(std::string name, const glm::vec4& color) {
    return std::make_shared<Material>(std::move(name), color);
}

std::shared_ptr<Material> Material::Clone() const {
    auto copy = std::make_shared<Material>(*this);
    // Cloning a clone adds the suffix again.
    copy->name_ = name_ + " (Instance)";
    return copy;
}

void Material::SetColor(std::string_view property, const glm::vec4& color) {
    for (auto& [name, value] : colors_) {
        if (name == property) {
            value = color;
            return;
        }
    }
    colors_.emplace_back(std::string(property), color);
}

glm::vec4 Material::GetColor(std::string_view property) const {
    for (const auto& [name, value] : colors_) {
        if (name == property) return value;
    }
    return glm::vec4(0.0f);
}

bool Material::HasProperty(std::string_view property) const {
    for (const auto& entry : colors_) {
        if (entry.first == property) return true;
    }
    return false;
}

}  // namespace engine
