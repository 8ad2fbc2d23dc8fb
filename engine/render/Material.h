#pragma once
// A surface look shared by every renderer that uses it: changing a shared material changes all of
// them at once. Colours are named properties; "_Color" (albedo, alpha used when transparent) and
// "_EmissionColor" (added light, black by default; its alpha scales its strength) always exist and are
// what the shaders read.

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/vec4.hpp>

namespace engine {

// What the materials drawn in one call must agree on; their colours travel with each copy.
struct ShadingClass {
    bool transparent = false;
    bool unlit = false;
    int renderOrder = 0;
    bool operator==(const ShadingClass&) const = default;
};

class Material {
public:
    static constexpr std::string_view kColor = "_Color";
    static constexpr std::string_view kEmissionColor = "_EmissionColor";

    explicit Material(std::string name, const glm::vec4& color = glm::vec4(1.0f));
    static std::shared_ptr<Material> Create(std::string name, const glm::vec4& color = glm::vec4(1.0f));
    // A copy named "<name> (Instance)", for one renderer that needs its own colours.
    std::shared_ptr<Material> Clone() const;

    const std::string& Name() const { return name_; }

    // Named colours; setting an unknown name adds it. GetColor of an unknown name is transparent black.
    void SetColor(std::string_view property, const glm::vec4& color);
    glm::vec4 GetColor(std::string_view property) const;
    bool HasProperty(std::string_view property) const;

    const glm::vec4& Color() const { return colors_[0].second; }
    void SetColor(const glm::vec4& color) { colors_[0].second = color; }
    const glm::vec4& Emission() const { return colors_[1].second; }

    // Blended after the opaque pass, without writing depth.
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool transparent) { transparent_ = transparent; }
    // Colour only, no lighting (flat UI-like props, glows).
    bool Unlit() const { return unlit_; }
    void SetUnlit(bool unlit) { unlit_ = unlit; }
    // Transparent looks draw in ascending order (then by material), so a rim can go under what it rims.
    int RenderOrder() const { return renderOrder_; }
    void SetRenderOrder(int order) { renderOrder_ = order; }

    ShadingClass Shading() const { return {transparent_, unlit_, renderOrder_}; }

private:
    std::string name_;
    std::vector<std::pair<std::string, glm::vec4>> colors_;  // [0] "_Color", [1] "_EmissionColor"
    bool transparent_ = false;
    bool unlit_ = false;
    int renderOrder_ = 0;
};

}  // namespace engine
