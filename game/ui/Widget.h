#pragma once
// A screen as data: each Widget says what to make (kind, name, text), where (anchor, size, position,
// pivot), how it looks (colour, icon and a few finishing touches), what a tap does (handler) and which
// Setup field receives it (binding). `ui::Build` turns a table of them into scene objects, in table
// order, children after their parent; names are kept exactly, since scripts press buttons by them.
//
//   GameHUDManager::Setup s;
//   const ui::Widget bar[] = {
//       ui::RoundButton("OpenPauseWindowButton", Icon::Pause, Rgb(0x8C6CF0), 136.0f)
//           .At({0.0f, 0.5f}, {95.0f, 4.0f}).OnClick(pause, &PauseWindow::OpenPauseWindow),
//       ui::Label("LevelText", "Level 1", 56.0f).Light().At(ui::Top, {10.0f, -56.0f}, {420.0f, 80.0f})
//           .Into(s.levelText),
//   };
//   ui::Build(scene, parent, bar);
//
// Sizes are reference pixels of the 1080x1920 canvas.

#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
// The widgets' own types, complete, so that any of them can be bound into a Setup.
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Icon.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiTypes.h"

namespace game::ui {

inline constexpr glm::vec2 Centre{0.5f, 0.5f};
inline constexpr glm::vec2 Top{0.5f, 1.0f};
inline constexpr glm::vec2 Bottom{0.5f, 0.0f};
inline constexpr glm::vec2 Left{0.0f, 0.5f};
inline constexpr glm::vec2 Right{1.0f, 0.5f};
inline constexpr glm::vec2 TopLeft{0.0f, 1.0f};
inline constexpr glm::vec2 TopRight{1.0f, 1.0f};
inline constexpr glm::vec2 BottomLeft{0.0f, 0.0f};
inline constexpr glm::vec2 BottomRight{1.0f, 0.0f};

enum class Kind {
    Group,        // an empty element
    Image,        // a flat shape in `color` (round it with Corner or Circle), or a Sprite
    Picture,      // an icon in `color` (white by default); never a tap target
    Panel,        // the house card: rounded, outlined, with a soft shadow
    Text,         // plain text in `color`
    Button,       // chunky button with a "Label" child
    RoundButton,  // round button with an "Icon" child
    Slider,       // pill bar filled in `color`; a handle unless NoHandle
    Toggle,       // check box
    Dropdown,     // option list; options from `options`
    ScrollView,   // vertical scroll view; children go into its "Content"
    Grid,         // children laid in a grid (GridLayoutGroup); cells from a template
    Pill,         // dark see-through pill with an icon and a bold value "<name>Text"; binds the value
    Ribbon,       // the coloured title ribbon across a card's top edge, with a "Title" child
    Window,       // the menu's window shell (backdrop, card, ribbon, close button); children go on the card
    Rock,         // the menus' round grey rock
};

// What a Window widget looks like; see WindowLook in game/menus/MenuWidgets.h.
struct WindowOptions {
    glm::vec2 cardSize{940.0f, 1250.0f};
    float cardTop = -330.0f;
    float backdropBottomInset = 0.0f;
    std::string closeButtonName{};  // none when empty
};

struct GridOptions {
    glm::vec2 cellSize{200.0f};
    glm::vec2 spacing{0.0f};
    int columns = 1;
};

// One element of a screen table. Make them with the functions below and finish them with the chained
// setters; every setter returns the widget.
struct Widget {
    using Step = std::function<void(engine::SceneObject&)>;

    Kind kind = Kind::Group;
    std::string name;
    std::string text;
    engine::Icon icon = engine::Icon::None;
    engine::Color color{1.0f};
    glm::vec2 size{100.0f};
    float fontSize = 0.0f;  // 0: the kind's own

    // Placement: anchor and pivot at `anchor` of the parent unless Pivot says otherwise.
    bool placed = false;
    glm::vec2 anchor{0.5f};
    glm::vec2 position{0.0f};
    glm::vec2 pivot{0.5f};
    // The placement while the window is wider than tall, when it differs (see Wide).
    bool widePlaced = false;
    glm::vec2 wideAnchor{0.5f};
    glm::vec2 widePosition{0.0f};
    glm::vec2 widePivot{0.5f};
    std::optional<glm::vec2> wideSize;  // the portrait size unless given
    glm::vec2 wideScale{1.0f};
    float wideNearCentre = 0.0f;  // see NearColumns

    engine::UiStyle style = engine::DefaultUiStyle();
    WindowOptions window;
    GridOptions grid;
    std::vector<std::string> options;
    bool sliderHandle = true;

    std::function<void()> onClick;       // buttons
    std::function<void(float)> onValue;  // sliders
    std::function<void(int)> onIndex;    // dropdowns
    std::vector<Step> finish;            // finishing touches and bindings, in order
    std::vector<Widget> children;        // inside: a window's card, a scroll view's content
    std::vector<Widget> around;          // on the object itself (a window's root), after the children

    // --- Placement ---
    // Fixed `size` at `anchor` of the parent, centred `position` away from it (pivot at the centre).
    Widget& At(const glm::vec2& at, const glm::vec2& offset) {
        placed = true;
        anchor = at;
        position = offset;
        return *this;
    }
    Widget& At(const glm::vec2& at, const glm::vec2& offset, const glm::vec2& box) {
        size = box;
        return At(at, offset);
    }
    Widget& Pivot(const glm::vec2& p) {
        pivot = p;
        return *this;
    }
    // Where it goes while the window is wider than tall: fixed at `at` of the parent, as At does; the
    // placement above holds in a window taller than wide. Pivot in the middle unless WidePivot.
    Widget& Wide(const glm::vec2& at, const glm::vec2& offset) {
        widePlaced = true;
        wideAnchor = at;
        widePosition = offset;
        return *this;
    }
    Widget& Wide(const glm::vec2& at, const glm::vec2& offset, const glm::vec2& box) {
        wideSize = box;
        return Wide(at, offset);
    }
    Widget& WidePivot(const glm::vec2& p) {
        widePivot = p;
        return *this;
    }
    // Shown at this scale while the wide placement holds (a title made smaller for a side column).
    Widget& WideScale(float scale) {
        wideScale = glm::vec2(scale);
        return *this;
    }
    // In a wide window, in the side column at the left (or right) of the level, `offset` from the
    // column's middle (see SideColumnWidth).
    Widget& LeftColumn(const glm::vec2& offset);
    Widget& LeftColumn(const glm::vec2& offset, const glm::vec2& box);
    Widget& RightColumn(const glm::vec2& offset);
    Widget& RightColumn(const glm::vec2& offset, const glm::vec2& box);
    // In a window wider than 16:9, an element at a side of the wide placement keeps to the side
    // columns' outer edge (see WidestGroup) instead of the screen's; the columns themselves do so.
    Widget& NearColumns();
    // Stretched over the parent, `min` and `max` inset from its lower-left and upper-right edges.
    Widget& Stretch(const glm::vec2& min = glm::vec2(0.0f), const glm::vec2& max = glm::vec2(0.0f));
    // Keeps the parent-centred layout and only moves it.
    Widget& Offset(const glm::vec2& offset);
    Widget& Scale(const glm::vec2& scale);

    // --- Look ---
    Widget& Corner(float radius);
    Widget& Circle();
    Widget& Edge(float width, const engine::Color& edge);  // an outline on images, an edge on text
    Widget& Shadow(const glm::vec2& offset, float softness, const engine::Color& shade);
    Widget& TextShadow(const glm::vec2& offset, const engine::Color& shade);
    Widget& Bold();
    // Bold white-on-dark text readable over the level: edge 4 in the house's text outline colour.
    Widget& Light();
    Widget& Align(engine::TextAnchor alignment);
    Widget& AutoSize(float min, float max);
    Widget& Wrap();
    Widget& NoRaycast();
    Widget& Style(const engine::UiStyle& look) {
        style = look;
        return *this;
    }
    // The text's size; on a Button its label's.
    Widget& FontSize(float points) {
        fontSize = points;
        return *this;
    }
    // A picture on an Image, Picture or RoundButton.
    Widget& Sprite(engine::Icon picture) {
        icon = picture;
        return *this;
    }
    Widget& NoHandle() {
        sliderHandle = false;
        return *this;
    }
    Widget& Options(std::vector<std::string> list) {
        options = std::move(list);
        return *this;
    }
    Widget& Hidden();           // built inactive
    Widget& NotInteractable();  // a button or slider that starts switched off
    // What Escape (a pad's B) does with this button: close its window, or pause the level.
    Widget& Cancels(engine::CancelRole role);
    // Where the keys' focus starts when its screen or window opens.
    Widget& MainAction();

    // --- Behaviour ---
    Widget& OnClick(std::function<void()> handler) {
        onClick = std::move(handler);
        return *this;
    }
    // Calls `method` on `target` while it lives.
    template <class T>
    Widget& OnClick(T* target, void (T::*method)()) {
        return OnClick([ref = engine::Ref<T>(target), method] {
            if (T* t = ref.Get()) (t->*method)();
        });
    }
    Widget& OnValue(std::function<void(float)> handler) {
        onValue = std::move(handler);
        return *this;
    }
    Widget& OnIndex(std::function<void(int)> handler) {
        onIndex = std::move(handler);
        return *this;
    }
    // Any other finishing touch on the made object, after the ones before it.
    Widget& Then(Step step) {
        finish.push_back(std::move(step));
        return *this;
    }

    // --- Binding into a Setup ---
    // The made object, or its (or else its first child's) component of type T, goes into `slot`, a
    // Setup field that must outlive the Build call.
    template <class T>
    Widget& Into(engine::Ref<T>& slot) {
        return Then([&slot](engine::SceneObject& made) { slot = Part<T>(made); });
    }
    template <class T>
    Widget& Into(std::vector<engine::Ref<T>>& slots) {
        return Then([&slots](engine::SceneObject& made) { slots.emplace_back(Part<T>(made)); });
    }
    template <class T>
    static T* Part(engine::SceneObject& made) {
        if constexpr (std::is_same_v<T, engine::SceneObject>) {
            return &made;
        } else {
            T* own = made.GetComponent<T>();
            return own ? own : made.GetComponentInChildren<T>(true);
        }
    }

    Widget& With(std::vector<Widget> inside) {
        for (Widget& w : inside) children.push_back(std::move(w));
        return *this;
    }
    // Widgets on the object itself rather than inside it: on a window's root, beside its card (the
    // menus' rocks that fall onto a window).
    Widget& Around(std::vector<Widget> beside) {
        for (Widget& w : beside) around.push_back(std::move(w));
        return *this;
    }
};

// --- The house kit ---
Widget Group(std::string name, const glm::vec2& size = glm::vec2(100.0f));
Widget Image(std::string name, const glm::vec2& size, const engine::Color& color);
Widget Picture(std::string name, engine::Icon icon, float size);
Widget Panel(std::string name, const glm::vec2& size);
Widget Text(std::string name, std::string text, float fontSize, const engine::Color& color);
// Bold text, not a tap target: the HUD's and windows' captions.
Widget Label(std::string name, std::string text, float fontSize, const engine::Color& color = engine::Color(1.0f));
// Bold white text with a dark outline and a drop shadow, for text over the 3D level.
Widget OutlinedLabel(std::string name, std::string text, float fontSize, const engine::Color& color = engine::Color(1.0f));
Widget Button(std::string name, std::string caption, const glm::vec2& size, const engine::Color& face);
Widget RoundButton(std::string name, engine::Icon icon, const engine::Color& face, float diameter);
Widget Slider(std::string name, const glm::vec2& size, const engine::Color& fill);
Widget Toggle(std::string name, float size);
Widget Dropdown(std::string name, const glm::vec2& size, std::vector<std::string> options);
Widget ScrollView(std::string name, const glm::vec2& size);
// `count` cells laid out `columns` wide; `cell(i)` describes cell i (its name should carry i).
Widget Grid(std::string name, const glm::vec2& size, const GridOptions& layout, int count,
            const std::function<Widget(int)>& cell);
Widget Pill(std::string name, engine::Icon icon, const glm::vec2& size);
Widget Ribbon(std::string title, float width, const engine::Color& color);
Widget Window(std::string name, std::string title, const engine::Color& ribbon, const WindowOptions& look);
Widget Rock(std::string name, float diameter, const glm::vec2& position);

// Makes the widgets under `parent` in table order; returns the first made object (null for none).
engine::SceneObject* Build(engine::Scene& scene, engine::Transform* parent, std::span<const Widget> table);
engine::SceneObject* Build(engine::Scene& scene, engine::Transform* parent, const Widget& widget);

}  // namespace game::ui
