/*
 * Turns Widget descriptions into live scene objects. The factory functions fill a plain Widget
 * value, and the setters either store layout fields in it or add a step to run later; the scene is
 * untouched until Build. Build creates the object for the widget's kind, places it, connects
 * callbacks, builds the children, runs the steps and lastly hands over the layout for wide
 * windows. Steps run in their stored order, so when two set the same property, the later one wins.
 */
#include "game/ui/Widget.h"

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/menus/MenuWidgets.h"
#include "game/ui/Landscape.h"

namespace game::ui {

using engine::Color;
using engine::SceneObject;

namespace {

// Wraps `touch` in a step that looks up a T on the built object and does nothing when there is
// none. A setter used on an unsuitable kind is therefore skipped silently: Bold on an object
// without a Text has no effect and reports no error.
template <class T, class F>
Widget::Step On(F&& touch) {
    return [touch = std::forward<F>(touch)](SceneObject& made) {
        if (T* part = made.GetComponent<T>()) touch(*part);
    };
}

// Sets just what the kinds share. Fields a factory doesn't fill afterwards keep the Widget's
// defaults, which Create may read as "not set", as it does with a font size of zero.
Widget Make(Kind kind, std::string name, const glm::vec2& size) {
    Widget w;
    w.kind = kind;
    w.name = std::move(name);
    w.size = size;
    return w;
}

}  // namespace

// --- Setters -----------------------------------------------------------------------------------

Widget& Widget::NearColumns() {
    // WidestGroup is 1920 * 16 / 9, about 3413 units, so the limit is about 1707 units from the
    // middle.
    wideNearCentre = WidestGroup * 0.5f;
    return *this;
}
Widget& Widget::LeftColumn(const glm::vec2& offset) {
    // The offset counts from the column's centre line, not from the window's edge. With a column
    // 640 wide, an offset of {0, 100} gives the position {320, 100} from the left anchor.
    return Wide(Left, {SideColumnWidth * 0.5f + offset.x, offset.y}).NearColumns();
}
Widget& Widget::LeftColumn(const glm::vec2& offset, const glm::vec2& box) {
    // Stored apart from `size`, so the portrait layout keeps its own box. Without a wideSize,
    // Build uses `size` in the wide layout too.
    wideSize = box;
    return LeftColumn(offset);
}
Widget& Widget::RightColumn(const glm::vec2& offset) {
    // Half the column's width is negative here because the anchor is the right edge; a positive
    // offset.x still moves the widget right, as in the left column.
    return Wide(Right, {-SideColumnWidth * 0.5f + offset.x, offset.y}).NearColumns();
}
Widget& Widget::RightColumn(const glm::vec2& offset, const glm::vec2& box) {
    wideSize = box;
    return RightColumn(offset);
}

Widget& Widget::Stretch(const glm::vec2& min, const glm::vec2& max) {
    // Makes Build skip SetFixed and SetPivot, so the widget's size and position don't compete with
    // the stretch set by the step.
    placed = false;
    return Then(On<engine::RectTransform>([min, max](engine::RectTransform& r) { r.SetStretch(min, max); }));
}
// Runs after Build has placed the object, so this replaces the position given there and isn't
// added to it.
Widget& Widget::Offset(const glm::vec2& offset) {
    return Then(On<engine::RectTransform>([offset](engine::RectTransform& r) { r.SetAnchoredPosition(offset); }));
}
Widget& Widget::Scale(const glm::vec2& scale) {
    return Then([scale](SceneObject& made) { made.GetTransform().SetLocalScale({scale.x, scale.y, 1.0f}); });
}
Widget& Widget::Corner(float radius) {
    return Then(On<engine::Image>([radius](engine::Image& i) { i.SetCornerRadius(radius); }));
}
Widget& Widget::Circle() {
    return Then(On<engine::Image>([](engine::Image& i) { i.SetShape(engine::ImageShape::Circle); }));
}
// A Text is tried first and an Image only when there is no Text, so an object gets one outline at
// most. With neither, nothing happens.
Widget& Widget::Edge(float width, const Color& edge) {
    return Then([width, edge](SceneObject& made) {
        if (auto* text = made.GetComponent<engine::Text>())
            text->SetOutline(width, edge);
        else if (auto* image = made.GetComponent<engine::Image>())
            image->SetOutline(width, edge);
    });
}
Widget& Widget::Shadow(const glm::vec2& offset, float softness, const Color& shade) {
    return Then(On<engine::Image>([=](engine::Image& i) { i.SetShadow(offset, softness, shade); }));
}
Widget& Widget::TextShadow(const glm::vec2& offset, const Color& shade) {
    return Then(On<engine::Text>([=](engine::Text& t) { t.SetShadow(offset, shade); }));
}
Widget& Widget::Bold() {
    return Then(On<engine::Text>([](engine::Text& t) { t.SetBold(true); }));
}
// Adds the outline alone; the fill colour stays what the factory was given, so a dark text remains
// dark.
Widget& Widget::Light() { return Edge(4.0f, engine::DefaultUiStyle().textOutline); }
Widget& Widget::Align(engine::TextAnchor alignment) {
    return Then(On<engine::Text>([alignment](engine::Text& t) { t.SetAlignment(alignment); }));
}
Widget& Widget::AutoSize(float min, float max) {
    return Then(On<engine::Text>([min, max](engine::Text& t) { t.SetAutoSize(true, min, max); }));
}
Widget& Widget::Wrap() {
    return Then(On<engine::Text>([](engine::Text& t) { t.SetWrap(true); }));
}
Widget& Widget::NoRaycast() {
    return Then([](SceneObject& made) {
        if (auto* graphic = made.GetComponent<engine::Graphic>()) graphic->SetRaycastTarget(false);
    });
}
// As a step, this runs after the children are built and the callbacks connected, so the whole
// subtree exists before it goes inactive. Steps added after it work on an inactive object.
Widget& Widget::Hidden() {
    return Then([](SceneObject& made) { made.SetActive(false); });
}
Widget& Widget::NotInteractable() {
    return Then(On<engine::Selectable>([](engine::Selectable& s) { s.SetInteractable(false); }));
}

Widget& Widget::Cancels(engine::CancelRole role) {
    return Then(On<engine::Button>([role](engine::Button& b) { b.SetCancelRole(role); }));
}
Widget& Widget::MainAction() {
    return Then(On<engine::Selectable>([](engine::Selectable& s) { s.SetMainAction(true); }));
}

// --- The house kit -----------------------------------------------------------------------------

Widget Group(std::string name, const glm::vec2& size) { return Make(Kind::Group, std::move(name), size); }

Widget Image(std::string name, const glm::vec2& size, const Color& color) {
    Widget w = Make(Kind::Image, std::move(name), size);
    w.color = color;
    return w;
}

Widget Picture(std::string name, engine::Icon icon, float size) {
    Widget w = Make(Kind::Picture, std::move(name), glm::vec2(size));
    w.icon = icon;
    return w;
}

Widget Panel(std::string name, const glm::vec2& size) { return Make(Kind::Panel, std::move(name), size); }

// The box starts at 100 by 100 units whatever the text's length. Give a real box when alignment,
// wrapping or auto size has to work within one.
Widget Text(std::string name, std::string text, float fontSize, const Color& color) {
    Widget w = Make(Kind::Text, std::move(name), glm::vec2(100.0f));
    w.text = std::move(text);
    w.fontSize = fontSize;
    w.color = color;
    return w;
}

Widget Label(std::string name, std::string text, float fontSize, const Color& color) {
    return Text(std::move(name), std::move(text), fontSize, color).Bold();
}

// Outline and shadow grow with the font, so the label keeps its proportions: at size 50 the
// outline is 4.5 units wide and the shadow's y offset is -4.
Widget OutlinedLabel(std::string name, std::string text, float fontSize, const Color& color) {
    return Text(std::move(name), std::move(text), fontSize, color)
        .Bold()
        .Edge(fontSize * 0.09f, engine::Rgb(0x2A1C3A, 0.95f))
        .TextShadow({0.0f, -fontSize * 0.08f}, engine::Rgb(0x000000, 0.4f));
}

Widget Button(std::string name, std::string caption, const glm::vec2& size, const Color& face) {
    Widget w = Make(Kind::Button, std::move(name), size);
    w.text = std::move(caption);
    w.color = face;
    return w;
}

Widget RoundButton(std::string name, engine::Icon icon, const Color& face, float diameter) {
    Widget w = Make(Kind::RoundButton, std::move(name), glm::vec2(diameter));
    w.icon = icon;
    w.color = face;
    return w;
}

Widget Slider(std::string name, const glm::vec2& size, const Color& fill) {
    Widget w = Make(Kind::Slider, std::move(name), size);
    w.color = fill;
    return w;
}

Widget Toggle(std::string name, float size) { return Make(Kind::Toggle, std::move(name), glm::vec2(size)); }

Widget Dropdown(std::string name, const glm::vec2& size, std::vector<std::string> options) {
    return Make(Kind::Dropdown, std::move(name), size).Options(std::move(options));
}

Widget ScrollView(std::string name, const glm::vec2& size) { return Make(Kind::ScrollView, std::move(name), size); }

// Calls `cell` at once for 0 to count - 1 and stores the widgets it returns, not the function
// itself. A count of zero or less gives an empty grid.
Widget Grid(std::string name, const glm::vec2& size, const GridOptions& layout, int count,
            const std::function<Widget(int)>& cell) {
    Widget w = Make(Kind::Grid, std::move(name), size);
    w.grid = layout;
    for (int i = 0; i < count; ++i) w.children.push_back(cell(i));
    return w;
}

Widget Pill(std::string name, engine::Icon icon, const glm::vec2& size) {
    Widget w = Make(Kind::Pill, std::move(name), size);
    w.icon = icon;
    return w;
}

Widget Ribbon(std::string title, float width, const Color& color) {
    // The object's name is fixed and doesn't follow the title, so a changed title leaves lookups
    // by name intact.
    Widget w = Make(Kind::Ribbon, "Ribbon", {width, 140.0f});
    w.text = std::move(title);
    w.color = color;
    return w.At(Top, {0.0f, 50.0f});
}

Widget Window(std::string name, std::string title, const Color& ribbon, const WindowOptions& look) {
    // For a window, `size` holds the card's size, which Create passes on to the window shell.
    Widget w = Make(Kind::Window, std::move(name), look.cardSize);
    w.text = std::move(title);
    w.color = ribbon;
    w.window = look;
    return w;
}

Widget Rock(std::string name, float diameter, const glm::vec2& position) {
    Widget w = Make(Kind::Rock, std::move(name), glm::vec2(diameter));
    w.position = position;
    return w;
}

// --- Build -------------------------------------------------------------------------------------

namespace {

// What Create reports to Build. Placement, callbacks and steps go to `object`, children to
// `inside`. The two differ for a ScrollView, whose children go into the scrolled content, and for
// a Window, whose children go onto its card.
struct Made {
    SceneObject* object = nullptr;
    engine::Transform* inside = nullptr;    // where the children go
    engine::Button* clickTarget = nullptr;  // where onClick goes, when not the object's own button
};

// A font size of zero or less means the widget didn't choose one, so the style's size is used.
float FontOr(const Widget& w, float fallback) { return w.fontSize > 0.0f ? w.fontSize : fallback; }

Made Create(engine::Scene& scene, engine::Transform* parent, const Widget& w) {
    const engine::UiStyle& style = w.style;
    Made made;
    // For the kinds where one object is both the widget itself and the parent of its children.
    // Pill and Window fill the fields by hand, and ScrollView corrects `inside` afterwards.
    auto of = [&made](engine::Component* c) {
        made.object = &c->GetSceneObject();
        made.inside = &c->GetTransform();
    };
    switch (w.kind) {
        case Kind::Group: of(engine::CreateUiObject(scene, w.name, parent, w.size)); break;
        case Kind::Image: {
            engine::Image* image = engine::CreateImage(scene, w.name, parent, w.size, w.color);
            if (w.icon != engine::Icon::None) image->SetSprite(w.icon);
            of(image);
            break;
        }
        case Kind::Picture: {
            engine::Image* image = engine::CreateImage(scene, w.name, parent, w.size, w.color);
            image->SetSprite(w.icon);
            // A picture usually lies on something that can be tapped, so it must not take the tap
            // itself.
            image->SetRaycastTarget(false);
            of(image);
            break;
        }
        case Kind::Panel: of(engine::CreatePanel(scene, w.name, parent, w.size, style)); break;
        case Kind::Text: of(engine::CreateText(scene, w.name, parent, w.text, FontOr(w, style.bodySize), w.color)); break;
        case Kind::Button: {
            engine::Button* button = engine::CreateButton(scene, w.name, parent, w.text, w.size, w.color, style);
            // The caption is a Text below the button, not on it, so the size has to be set through
            // the child. With no font size given, the one CreateButton chose stays.
            if (w.fontSize > 0.0f) button->GetSceneObject().GetComponentInChildren<engine::Text>(true)->SetFontSize(w.fontSize);
            of(button);
            break;
        }
        case Kind::RoundButton: of(engine::CreateIconButton(scene, w.name, parent, w.icon, w.size.x, w.color, style)); break;
        case Kind::Slider: of(engine::CreateSlider(scene, w.name, parent, w.size, w.color, w.sliderHandle, style)); break;
        case Kind::Toggle: of(engine::CreateToggle(scene, w.name, parent, w.size.x, style)); break;
        case Kind::Dropdown: of(engine::CreateDropdown(scene, w.name, parent, w.size, w.options, style)); break;
        case Kind::ScrollView: {
            engine::ScrollRect* scroll = engine::CreateScrollView(scene, w.name, parent, w.size);
            of(scroll);
            // Children must hang under the content to move with it when the view scrolls.
            made.inside = &scroll->Content()->GetTransform();
            break;
        }
        case Kind::Grid: {
            engine::RectTransform* rect = engine::CreateUiObject(scene, w.name, parent, w.size);
            auto* grid = rect->GetSceneObject().AddComponent<engine::GridLayoutGroup>();
            grid->SetCellSize(w.grid.cellSize);
            grid->SetSpacing(w.grid.spacing);
            grid->SetColumnCount(w.grid.columns);
            of(rect);
            break;
        }
        case Kind::Pill: {
            // CreateValuePill returns the value's Text, but the widget stands for the whole pill,
            // which is that Text's parent. Taking the Text as the object would place and hide the
            // number alone.
            engine::Text* value = menu::CreateValuePill(scene, w.name, parent, w.icon, w.size);
            made.object = &value->GetTransform().Parent()->GetSceneObject();
            made.inside = value->GetTransform().Parent();
            break;
        }
        case Kind::Ribbon: {
            engine::Image* ribbon = engine::CreateImage(scene, w.name, parent, w.size, w.color);
            ribbon->SetCornerRadius(44.0f);
            // With no softness the shadow has a hard edge, and a darker tone of the ribbon's own
            // colour makes it look like a solid lip under it.
            ribbon->SetShadow({0.0f, -12.0f}, 0.0f, engine::Darker(w.color, 0.3f));
            ribbon->SetRaycastTarget(false);
            engine::Text* title =
                engine::CreateText(scene, "Title", &ribbon->GetTransform(), w.text, FontOr(w, style.titleSize), Color(1.0f));
            title->SetBold(true);
            title->SetWrap(false);  // a title too long for its ribbon shrinks
            title->SetOutline(4.0f, engine::Darker(w.color, 0.5f));
            of(ribbon);
            break;
        }
        case Kind::Window: {
            menu::WindowLook look;
            look.cardSize = w.size;
            look.cardTop = w.window.cardTop;
            look.backdropBottomInset = w.window.backdropBottomInset;
            look.ribbon = w.color;
            look.closeButtonName = w.window.closeButtonName;
            const menu::WindowShell shell = menu::CreateWindowShell(scene, w.name, parent, w.text, look);
            made.object = shell.root;
            made.inside = shell.card;
            // An onClick given to a window is thus attached to its close button, as Build prefers
            // clickTarget to a button on the object itself.
            made.clickTarget = shell.closeButton;
            break;
        }
        case Kind::Rock: of(menu::CreateRock(scene, w.name, parent, w.size.x, w.position)); break;
    }
    return made;
}

}  // namespace

engine::SceneObject* Build(engine::Scene& scene, engine::Transform* parent, const Widget& w) {
    Made made = Create(scene, parent, w);
    SceneObject& object = *made.object;
    // Placement comes before the steps, so a step can still adjust it. Objects without a
    // RectTransform are left where Create put them.
    if (w.placed) {
        if (auto* rect = object.GetComponent<engine::RectTransform>()) {
            rect->SetFixed(w.anchor, w.size, w.position);
            rect->SetPivot(w.pivot);
        }
    }
    // When there is neither a clickTarget nor a Button on the object, the handler is dropped
    // without notice.
    if (w.onClick) {
        engine::Button* button = made.clickTarget ? made.clickTarget : object.GetComponent<engine::Button>();
        if (button) button->OnClick().AddListener(w.onClick);
    }
    // A value handler is connected to a Slider and an index handler to a Dropdown; on other kinds
    // they are ignored. Both are connected before the steps run, so a step that changes the value
    // may already reach them.
    if (w.onValue) {
        if (auto* slider = object.GetComponent<engine::Slider>()) slider->OnValueChanged().AddListener(w.onValue);
    }
    if (w.onIndex) {
        if (auto* dropdown = object.GetComponent<engine::Dropdown>()) dropdown->OnValueChanged().AddListener(w.onIndex);
    }
    // Children go into the inner part and `around` under the object itself. For a window, that
    // puts `children` on the card and `around` beside it, under the root.
    Build(scene, made.inside, w.children);
    Build(scene, &object.GetTransform(), w.around);
    // Steps wait until both groups are built, so they can look up child objects. Dialog and
    // IconSwitchButton rely on this when they take the front child. A parent's steps therefore run
    // after those of its descendants.
    for (const Widget::Step& step : w.finish) step(object);
    if (w.widePlaced) {
        if (auto* rect = object.GetComponent<engine::RectTransform>()) {
            // Both anchors are the same point, so sizeDelta is the full size and not a margin
            // around a stretched box. For example, a widget of 600 by 200 with no wideSize keeps
            // 600 by 200 in a wide window.
            rect->SetWideLayout({.anchorMin = w.wideAnchor,
                                 .anchorMax = w.wideAnchor,
                                 .pivot = w.widePivot,
                                 .sizeDelta = w.wideSize.value_or(w.size),
                                 .position = w.widePosition,
                                 .scale = w.wideScale,
                                 .nearCentre = w.wideNearCentre});
        }
    }
    return &object;
}

// Builds siblings in table order, each with its children and steps finished before the next
// begins. SwitchRow needs this, since its slider's step uses the button built before it. Returns
// the first object made, or null for an empty table.
engine::SceneObject* Build(engine::Scene& scene, engine::Transform* parent, std::span<const Widget> table) {
    SceneObject* first = nullptr;
    for (const Widget& w : table) {
        SceneObject* made = Build(scene, parent, w);
        if (!first) first = made;
    }
    return first;
}

}  // namespace game::ui
