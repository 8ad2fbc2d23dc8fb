#pragma once
// Builders for the standard widgets: rounded cards with an outline and a soft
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

// Colours and sizes every builder below takes. The defaults are a plain grey look; an application
// installs its own with SetDefaultUiStyle at start, before it builds anything.
struct UiStyle {
    Color panel = Rgb(0xF2F2F2);
    Color panelEdge = Rgb(0xBDBDBD);
    Color shadow{0.0f, 0.0f, 0.0f, 0.3f};
    Color textDark = Rgb(0x212121);
    Color textLight = Rgb(0xFFFFFF);
    Color textOutline = Rgb(0x000000, 0.6f);
    Color primary = Rgb(0x388E3C);    // go on, confirm
    Color secondary = Rgb(0x1976D2);  // other actions
    Color danger = Rgb(0xD32F2F);     // close, refuse
    Color gold = Rgb(0xFBC02D);
    Color accent = Rgb(0x757575);
    Color accentSoft = Rgb(0xE0E0E0);
    Color track = Rgb(0x000000, 0.2f);
    float cornerRadius = 16.0f;
    float buttonRadius = 16.0f;
    float lipDepth = 6.0f;
    float outline = 3.0f;
    float titleSize = 56.0f;
    float buttonTextSize = 44.0f;
    float bodySize = 36.0f;
};

// The installed style: the builders' default, and what the engine's own windows (ads, the rating
// prompt) are drawn in.
const UiStyle& DefaultUiStyle();
void SetDefaultUiStyle(const UiStyle& style);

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
