#pragma once
// Builders for the standard widgets in the game's look: rounded cards with an outline and a soft
// shadow, chunky buttons with a darker lip under the face, bold outlined labels, pill-shaped bars.
// Each returns the widget's main component; its object carries the given name (scripts find buttons
// by it) and a RectTransform of the given size centred in the parent, ready to be placed.

#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/ui/Icon.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UiTypes.h"

namespace engine {

class Button;
class Canvas;
class Dropdown;
class Image;
class RectTransform;
class Scene;
class ScrollRect;
class Slider;
class Text;
class Toggle;
class Transform;

struct UiStyle {
    Color panel = Rgb(0xFFF7EA);
    Color panelEdge = Rgb(0xE8CFA6);
    Color shadow{0.10f, 0.06f, 0.16f, 0.35f};
    Color textDark = Rgb(0x4B3526);
    Color textLight = Rgb(0xFFFFFF);
    Color textOutline = Rgb(0x3A2A1E, 0.85f);
    Color primary = Rgb(0x5BC94A);    // go on, play
    Color secondary = Rgb(0x3CA2F0);  // other actions
    Color danger = Rgb(0xFF5E5B);     // close, refuse
    Color gold = Rgb(0xFFC233);
    Color accent = Rgb(0xFF9A1F);
    Color accentSoft = Rgb(0xFFE3B8);
    Color track = Rgb(0x3B2D4F, 0.28f);
    float cornerRadius = 40.0f;
    float buttonRadius = 34.0f;
    float lipDepth = 12.0f;
    float outline = 6.0f;
    float titleSize = 64.0f;
    float buttonTextSize = 52.0f;
    float bodySize = 42.0f;
};

const UiStyle& DefaultUiStyle();

// A darker shade of `c` for lips and edges.
Color Darker(const Color& c, float amount = 0.25f);

// An empty element: a RectTransform of `size`, centred in the parent.
RectTransform* CreateUiObject(Scene& scene, std::string name, Transform* parent, const glm::vec2& size = glm::vec2(100.0f));
// A screen-space canvas scaled from the 1080x1920 reference: fitted whole into the window (see
// CanvasScaler), or matched to its width or height when `matchWidthOrHeight` is given.
Canvas* CreateCanvas(Scene& scene, std::string name, int sortOrder = 0, std::optional<float> matchWidthOrHeight = {});

Image* CreateImage(Scene& scene, std::string name, Transform* parent, const glm::vec2& size, const Color& color);
// A rounded card with outline and shadow.
Image* CreatePanel(Scene& scene, std::string name, Transform* parent, const glm::vec2& size,
                   const UiStyle& style = DefaultUiStyle());
// A label stretched over its parent.
Text* CreateText(Scene& scene, std::string name, Transform* parent, std::string text, float size, const Color& color,
                 TextAnchor alignment = TextAnchor::MiddleCenter);
// A rounded button with a lip and a white bold label child named "Label".
Button* CreateButton(Scene& scene, std::string name, Transform* parent, std::string label, const glm::vec2& size,
                     const Color& face, const UiStyle& style = DefaultUiStyle());
// A round button with an icon child named "Icon".
Button* CreateIconButton(Scene& scene, std::string name, Transform* parent, Icon icon, float diameter, const Color& face,
                         const UiStyle& style = DefaultUiStyle());
// A pill bar: "Background" track, "Fill Area"/"Fill", and a round "Handle" when `withHandle`.
Slider* CreateSlider(Scene& scene, std::string name, Transform* parent, const glm::vec2& size, const Color& fill,
                     bool withHandle = true, const UiStyle& style = DefaultUiStyle());
// A rounded check box with a "Checkmark" icon.
Toggle* CreateToggle(Scene& scene, std::string name, Transform* parent, float size, const UiStyle& style = DefaultUiStyle());
// A vertical scroll view: "Viewport" (clipping) with a top-anchored "Content" of the view's width.
ScrollRect* CreateScrollView(Scene& scene, std::string name, Transform* parent, const glm::vec2& size);
InputField* CreateInputField(Scene& scene, std::string name, Transform* parent, const glm::vec2& size, std::string placeholder,
                             ContentType type, const UiStyle& style = DefaultUiStyle());
Dropdown* CreateDropdown(Scene& scene, std::string name, Transform* parent, const glm::vec2& size,
                         std::vector<std::string> options, const UiStyle& style = DefaultUiStyle());

}  // namespace engine
