#pragma once
// The menu's recurring pieces in the house look: the window shell (dimmed backdrop, a card that pops
// open, a title ribbon and a round close button), the screens' rocks, and pills for the bars.

#include <string>

#include <glm/vec2.hpp>

#include "engine/ui/Icon.h"
#include "engine/ui/UiTypes.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Scene;
class SceneObject;
class Text;
class Transform;
}  // namespace engine

namespace game::menu {

struct WindowShell {
    engine::SceneObject* root = nullptr;    // hidden at first; shown and hidden as a whole
    engine::Transform* card = nullptr;      // the content goes here
    engine::Button* closeButton = nullptr;  // null when the window has none
};

struct WindowLook {
    glm::vec2 cardSize{940.0f, 1250.0f};
    float cardTop = -330.0f;           // the card's top edge below the screen's top
    float backdropBottomInset = 0.0f;  // leaves the navigation bar uncovered and usable
    engine::Color ribbon{1.0f};
    std::string closeButtonName;  // none when empty
};

// A window named `name` under `parent` with `title` on its ribbon; the card grows in each time it opens.
WindowShell CreateWindowShell(engine::Scene& scene, const std::string& name, engine::Transform* parent, const std::string& title,
                              const WindowLook& look);

// A round grey rock with a few dents, centred on `position` from the parent's top edge.
engine::RectTransform* CreateRock(engine::Scene& scene, const std::string& name, engine::Transform* parent, float diameter,
                                  const glm::vec2& position);

// A dark see-through pill with an icon hanging over its left end and a bold white value.
engine::Text* CreateValuePill(engine::Scene& scene, const std::string& name, engine::Transform* parent, engine::Icon icon,
                              const glm::vec2& size);

// A bold white label with a dark outline, for text over the 3D level.
engine::Text* CreateOutlinedLabel(engine::Scene& scene, const std::string& name, engine::Transform* parent,
                                  const std::string& text, float size, const engine::Color& color);

// Anchors and pivot at `anchor` of the parent, `size`, centred `position` away from it.
void Place(engine::RectTransform* rect, const glm::vec2& anchor, const glm::vec2& size, const glm::vec2& position);

}  // namespace game::menu
