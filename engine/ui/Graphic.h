#pragma once
// Something an interface element draws (an image, a text). Its colour is the element's own; the
// tint is a second factor that controls (buttons, toggles) set for their pressed and disabled looks,
// so a game that colours a label keeps its colour when the button under it is pressed.

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/ui/UiTypes.h"

namespace engine {

class RectTransform;
class UiDrawList;
class UiResources;

struct UiDrawContext {
    UiDrawList& list;
    const RectTransform& rect;
    glm::mat3 localToScreen;
    float alpha;             // product of the canvas groups above
    UiResources* resources;  // null without fonts and icons
};

class Graphic : public Component {
public:
    const Color& GetColor() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }
    const Color& Tint() const { return tint_; }
    void SetTint(const Color& tint) { tint_ = tint; }
    // The colour drawn: colour times tint.
    Color DrawColor(float alpha) const { return Color(glm::vec3(color_ * tint_), color_.a * tint_.a * alpha); }

    // Whether a tap on it stops there (and reaches the controls it belongs to).
    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool target) { raycastTarget_ = target; }

    virtual void Populate(UiDrawContext& context) = 0;

private:
    Color color_{1.0f};
    Color tint_{1.0f};
    bool raycastTarget_ = true;
};

}  // namespace engine
