/*
 * Builds ready-made controls out of scene objects, images, labels and behaviour components. Each
 * builder makes a root object under the given parent, adds its child parts, connects them to the
 * control and returns the component a caller works with. CreateUiObject, CreateImage and
 * CreateText are the steps the larger builders share. Colours and sizes come from the arguments
 * and a UiStyle, read once while building. Child pictures and labels do not take taps, so these
 * reach the control beneath them.
 */
#include "engine/ui/UiFactory.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine {

namespace {

// The style is created on first use, so code that runs during static initialisation can ask for it
// too.
UiStyle& InstalledStyle() {
    static UiStyle style;
    return style;
}

}  // namespace

const UiStyle& DefaultUiStyle() { return InstalledStyle(); }

// The style is replaced in place, so references from DefaultUiStyle see the new values. Controls
// built earlier are not visited again.
void SetDefaultUiStyle(const UiStyle& style) { InstalledStyle() = style; }

// An amount of 0.3 keeps 70% of each colour channel; alpha stays as it is. Amounts above 1 would
// make the channels negative.
Color Darker(const Color& c, float amount) { return Color(glm::vec3(c) * (1.0f - amount), c.a); }

RectTransform* CreateUiObject(Scene& scene, std::string name, Transform* parent, const glm::vec2& size) {
    SceneObject* object = scene.CreateObject(std::move(name), parent);
    RectTransform* rect = object->AddComponent<RectTransform>();
    rect->SetSizeDelta(size);
    return rect;
}

Canvas* CreateCanvas(Scene& scene, std::string name, int sortOrder, std::optional<float> matchWidthOrHeight) {
    SceneObject* object = scene.CreateObject(std::move(name));
    object->AddComponent<RectTransform>();
    CanvasScaler* scaler = object->AddComponent<CanvasScaler>();
    // This tests whether a value was given, so an explicit 0 is applied too. Without one the
    // scaler keeps its own setting.
    if (matchWidthOrHeight) scaler->SetMatchWidthOrHeight(*matchWidthOrHeight);
    Canvas* canvas = object->AddComponent<Canvas>();
    canvas->SetSortOrder(sortOrder);
    return canvas;
}

Image* CreateImage(Scene& scene, std::string name, Transform* parent, const glm::vec2& size, const Color& color) {
    RectTransform* rect = CreateUiObject(scene, std::move(name), parent, size);
    Image* image = rect->GetSceneObject().AddComponent<Image>();
    image->SetColor(color);
    return image;
}

Image* CreatePanel(Scene& scene, std::string name, Transform* parent, const glm::vec2& size, const UiStyle& style) {
    Image* panel = CreateImage(scene, std::move(name), parent, size, style.panel);
    panel->SetCornerRadius(style.cornerRadius);
    panel->SetOutline(style.outline, style.panelEdge);
    panel->SetShadow({0.0f, -14.0f}, 26.0f, style.shadow);
    return panel;
}

// The label fills its parent; callers that need margins set the stretch again afterwards. The text
// is taken as an English original and follows the language, so names and numbers should be put in
// with SetText on the returned label.
Text* CreateText(Scene& scene, std::string name, Transform* parent, std::string text, float size, const Color& color,
                 TextAnchor alignment) {
    RectTransform* rect = CreateUiObject(scene, std::move(name), parent);
    rect->SetStretch();
    Text* label = rect->GetSceneObject().AddComponent<Text>();
    label->SetLocalizedText(std::move(text));
    label->SetFontSize(size);
    label->SetColor(color);
    label->SetAlignment(alignment);
    label->SetRaycastTarget(false);  // taps go to the control under the label
    return label;
}

Button* CreateButton(Scene& scene, std::string name, Transform* parent, std::string label, const glm::vec2& size,
                     const Color& face, const UiStyle& style) {
    Image* image = CreateImage(scene, std::move(name), parent, size, face);
    image->SetCornerRadius(style.buttonRadius);
    // A darker copy of the face, moved straight down by lipDepth, shows as a lip under the button.
    image->SetShadow({0.0f, -style.lipDepth}, 0.0f, Darker(face, 0.3f));
    SceneObject& object = image->GetSceneObject();
    Button* button = object.AddComponent<Button>();
    // Pressed buttons darken a little; disabled ones turn grey and see-through.
    button->SetColors({Color(1.0f), Color(0.85f, 0.85f, 0.85f, 1.0f), Color(0.7f, 0.7f, 0.7f, 0.6f)});
    Text* text = CreateText(scene, "Label", &object.GetTransform(), std::move(label), style.buttonTextSize, style.textLight);
    text->SetBold(true);
    text->SetOutline(3.0f, Darker(face, 0.45f));
    // Best fit takes the larger of the two bounds as its maximum, so a style with a button text
    // size under 20 still gets 20.
    text->SetAutoSize(true, 20.0f, style.buttonTextSize);
    // A caption reads as one line; a longer translation takes a smaller size rather than a second line.
    text->SetWrap(false);
    // Replaces the full stretch CreateText has set. On a button of 300 by 100 the caption gets 252
    // by 84, and best fit works within that.
    text->GetComponent<RectTransform>()->SetStretch({24.0f, 8.0f}, {24.0f, 8.0f});
    return button;
}

Button* CreateIconButton(Scene& scene, std::string name, Transform* parent, Icon icon, float diameter, const Color& face,
                         const UiStyle& style) {
    Image* image = CreateImage(scene, std::move(name), parent, glm::vec2(diameter), face);
    image->SetShape(ImageShape::Circle);
    image->SetShadow({0.0f, -style.lipDepth * 0.75f}, 0.0f, Darker(face, 0.3f));
    SceneObject& object = image->GetSceneObject();
    Button* button = object.AddComponent<Button>();
    button->SetColors({Color(1.0f), Color(0.85f, 0.85f, 0.85f, 1.0f), Color(0.7f, 0.7f, 0.7f, 0.6f)});
    // At 0.62 of the diameter the square picture stays inside the circle, corners included: the
    // largest square that fits has a side of about 0.71.
    Image* picture = CreateImage(scene, "Icon", &object.GetTransform(), glm::vec2(diameter * 0.62f), Color(1.0f));
    picture->SetSprite(icon);
    picture->SetRaycastTarget(false);
    return button;
}

// The track is the root and carries the Slider; the fill, its shine and the optional handle are
// children. With a handle the slider can be dragged, without one it is a plain bar that shows a
// value. The inset of 6 around the fill is used in several sums below, which must change together.
Slider* CreateSlider(Scene& scene, std::string name, Transform* parent, const glm::vec2& size, const Color& fill, bool withHandle,
                     const UiStyle& style) {
    const float radius = size.y * 0.5f;
    Image* track = CreateImage(scene, std::move(name), parent, size, style.track);
    track->SetCornerRadius(radius);
    SceneObject& object = track->GetSceneObject();
    Slider* slider = object.AddComponent<Slider>();
    slider->SetColors({Color(1.0f), Color(1.0f), Color(1.0f)});  // a bar keeps its look when only shown

    // The fill spans its area plus its rounded ends' width, so a low value still reads as a pill.
    const float minWidth = size.y - 12.0f;
    RectTransform* area = CreateUiObject(scene, "Fill Area", &object.GetTransform());
    // The right side gives up minWidth because the fill adds it back. For a track of 300 by 40,
    // minWidth is 28 and the area is 260 wide; a full fill is 288, which leaves 6 at each end.
    area->SetStretch({6.0f, 6.0f}, {6.0f + minWidth, 6.0f});
    Image* fillImage = CreateImage(scene, "Fill", &area->GetTransform(), glm::vec2(0.0f), fill);
    // Taking the inset off the radius keeps the fill's ends concentric with the track's. At height
    // 40 the radius is 14, half the fill's height of 28.
    fillImage->SetCornerRadius(radius - 6.0f);
    fillImage->SetRaycastTarget(false);
    RectTransform* fillRect = fillImage->GetComponent<RectTransform>();
    fillRect->SetStretch();
    // With the pivot on the left edge, the extra minWidth extends to the right, into the room the
    // area leaves. SetStretch comes first because the size delta below is meant as an addition to
    // the stretched width.
    fillRect->SetPivot({0.0f, 0.5f});
    fillRect->SetSizeDelta({minWidth, 0.0f});
    fillRect->SetAnchoredPosition({0.0f, 0.0f});
    slider->SetFillRect(fillRect);
    Image* shine = CreateImage(scene, "Shine", &fillRect->GetTransform(), glm::vec2(0.0f), Color(1.0f, 1.0f, 1.0f, 0.28f));
    shine->SetCornerRadius((radius - 6.0f) * 0.4f);
    shine->SetRaycastTarget(false);
    // The larger inset is at the bottom, so the shine is a strip near the top: in a fill 28 high
    // it leaves out 15.4 below and 4.2 above and is 8.4 high.
    shine->GetComponent<RectTransform>()->SetStretch({radius * 0.5f, (size.y - 12.0f) * 0.55f},
                                                     {radius * 0.5f, (size.y - 12.0f) * 0.15f});

    if (withHandle) {
        RectTransform* slide = CreateUiObject(scene, "Handle Slide Area", &object.GetTransform());
        // Insetting by the radius ends the handle's path at the centres of the track's round ends,
        // not at its tips.
        slide->SetStretch({radius, 0.0f}, {radius, 0.0f});
        Image* handle = CreateImage(scene, "Handle", &slide->GetTransform(), glm::vec2(size.y * 1.5f), Rgb(0xFFFFFF));
        handle->SetShape(ImageShape::Circle);
        handle->SetOutline(5.0f, Darker(fill, 0.2f));
        handle->SetShadow({0.0f, -6.0f}, 8.0f, style.shadow);
        RectTransform* handleRect = handle->GetComponent<RectTransform>();
        // The handle stretches with the track's height, so its size delta holds the full width but
        // only the extra height. On a track of 40 it is 60 wide and 40 + 20 high, which keeps it
        // round.
        handleRect->SetAnchors({0.0f, 0.0f}, {0.0f, 1.0f});
        handleRect->SetSizeDelta({size.y * 1.5f, size.y * 0.5f});
        slider->SetHandleRect(handleRect);
        slider->SetTargetGraphic(handle);
    } else {
        // A bar without a handle takes no input and has no graphic to tint.
        slider->SetInteractable(false);
        slider->SetTargetGraphic(nullptr);
    }
    return slider;
}

// The white box is the root and takes the taps; the check mark is a child at 0.8 of its size.
Toggle* CreateToggle(Scene& scene, std::string name, Transform* parent, float size, const UiStyle& style) {
    Image* box = CreateImage(scene, std::move(name), parent, glm::vec2(size), Rgb(0xFFFFFF));
    box->SetCornerRadius(size * 0.22f);
    box->SetOutline(5.0f, style.panelEdge);
    box->SetShadow({0.0f, -6.0f}, 0.0f, Darker(style.panelEdge, 0.2f));
    SceneObject& object = box->GetSceneObject();
    Toggle* toggle = object.AddComponent<Toggle>();
    Image* check = CreateImage(scene, "Checkmark", &object.GetTransform(), glm::vec2(size * 0.8f), style.primary);
    check->SetSprite(Icon::Check);
    check->SetRaycastTarget(false);
    // Setting the graphic refreshes the toggle at once, so the mark agrees with its initial off
    // state without waiting for a tap.
    toggle->SetCheckGraphic(check);
    return toggle;
}

// Nests three objects: the view takes drags, the viewport inside it clips, and the content inside
// that holds the cells. Callers parent their items to the content, not to the view.
ScrollRect* CreateScrollView(Scene& scene, std::string name, Transform* parent, const glm::vec2& size) {
    RectTransform* view = CreateUiObject(scene, std::move(name), parent, size);
    SceneObject& object = view->GetSceneObject();
    // A clear image so drags anywhere on the view (between cells too) reach it.
    object.AddComponent<Image>()->SetColor({1.0f, 1.0f, 1.0f, 0.0f});
    ScrollRect* scroll = object.AddComponent<ScrollRect>();
    RectTransform* viewport = CreateUiObject(scene, "Viewport", &object.GetTransform());
    viewport->SetStretch();
    // The mask sits on the viewport, above the content, so cells outside the view are cut off.
    viewport->GetSceneObject().AddComponent<RectMask>();
    RectTransform* content = CreateUiObject(scene, "Content", &viewport->GetTransform());
    // The content spans the viewport's width and hangs from its top edge. With the pivot at the
    // top as well, added height extends downwards and the first row stays in place.
    content->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    content->SetPivot({0.5f, 1.0f});
    // The content starts as high as the view; it has to be made higher for longer lists.
    content->SetSizeDelta({0.0f, size.y});
    content->SetAnchoredPosition({0.0f, 0.0f});
    scroll->SetViewport(viewport);
    scroll->SetContent(content);
    return scroll;
}

// The box is the root and carries the InputField, with one label for the hint and one for the
// typed text.
InputField* CreateInputField(Scene& scene, std::string name, Transform* parent, const glm::vec2& size, std::string placeholder,
                             ContentType type, const UiStyle& style) {
    Image* box = CreateImage(scene, std::move(name), parent, size, Rgb(0xFFFFFF));
    // A radius over half the height would make the corners meet, so a field 60 high gets at most
    // 30.
    box->SetCornerRadius(std::min(style.buttonRadius, size.y * 0.5f));
    box->SetOutline(5.0f, style.panelEdge);
    SceneObject& object = box->GetSceneObject();
    InputField* field = object.AddComponent<InputField>();
    field->SetContentType(type);
    field->SetColors({Color(1.0f), Color(0.95f, 0.95f, 0.95f, 1.0f), Color(0.8f, 0.8f, 0.8f, 0.7f)});
    Text* hint = CreateText(scene, "Placeholder", &object.GetTransform(), std::move(placeholder), style.bodySize,
                            Color(glm::vec3(style.textDark), 0.4f), TextAnchor::MiddleLeft);
    hint->GetComponent<RectTransform>()->SetStretch({32.0f, 0.0f}, {32.0f, 0.0f});
    Text* text = CreateText(scene, "Text", &object.GetTransform(), "", style.bodySize, style.textDark, TextAnchor::MiddleLeft);
    // These are the hint's margins too, so typed text starts exactly where the hint did.
    text->GetComponent<RectTransform>()->SetStretch({32.0f, 0.0f}, {32.0f, 0.0f});
    // Without wrapping, typed text breaks only at newlines and not at the field's width.
    text->SetWrap(false);
    field->SetPlaceholder(hint);
    field->SetTextComponent(text);
    return field;
}

// The box is the root and carries the Dropdown; the caption and the arrow are children. The box's
// height also sets the height of the items and the space kept for the arrow.
Dropdown* CreateDropdown(Scene& scene, std::string name, Transform* parent, const glm::vec2& size,
                         std::vector<std::string> options, const UiStyle& style) {
    Image* box = CreateImage(scene, std::move(name), parent, size, Rgb(0xFFFFFF));
    box->SetCornerRadius(std::min(style.buttonRadius, size.y * 0.5f));
    box->SetOutline(5.0f, style.panelEdge);
    box->SetShadow({0.0f, -8.0f}, 0.0f, Darker(style.panelEdge, 0.15f));
    SceneObject& object = box->GetSceneObject();
    Dropdown* dropdown = object.AddComponent<Dropdown>();
    Text* caption =
        CreateText(scene, "Label", &object.GetTransform(), "", style.bodySize, style.textDark, TextAnchor::MiddleLeft);
    // The right margin equals the box's height, which keeps a square free for the arrow so a long
    // caption does not run under it.
    caption->GetComponent<RectTransform>()->SetStretch({32.0f, 0.0f}, {size.y, 0.0f});
    Image* arrow = CreateImage(scene, "Arrow", &object.GetTransform(), glm::vec2(size.y * 0.5f), style.accent);
    arrow->SetSprite(Icon::ArrowDown);
    arrow->SetRaycastTarget(false);
    // The arrow is anchored to the middle of the right edge and centred in that square. In a box
    // 80 high it is 40 wide, with its centre 40 from the edge, so 20 stays free on each side.
    arrow->GetComponent<RectTransform>()->SetFixed({1.0f, 0.5f}, glm::vec2(size.y * 0.5f), {-size.y * 0.5f, 0.0f});
    // The offset above counts to the arrow's centre, which holds only with a central pivot.
    arrow->GetComponent<RectTransform>()->SetPivot({0.5f, 0.5f});
    dropdown->SetCaption(caption);
    dropdown->SetItemHeight(size.y);
    dropdown->SetOptions(std::move(options));
    return dropdown;
}

}  // namespace engine
