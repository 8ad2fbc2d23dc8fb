#pragma once
// The game's composite pieces on top of the widget tables: the level's dialogs, the settings switch
// rows, light labels over the level, and components added while a table is built.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "game/ui/Widget.h"

namespace game {
class ToggleableButton;
}

namespace game::ui {

// White bold text with a dark edge, for reading over the level or a coloured face.
Widget LightLabel(std::string name, std::string text, float size);

struct DialogOptions {
    std::string cardName;  // scripts and tests find the card by it
    glm::vec2 cardSize{820.0f, 720.0f};
    glm::vec2 offset{0.0f};  // of the card's centre from the screen's
    float ribbonWidth = 560.0f;
    bool popsOpen = false;  // the card grows in each time the dialog is shown
    // A round badge at the ribbon's left end, so each dialog says at a glance what it is about.
    engine::Icon emblem = engine::Icon::None;
};

// A dialog over the level, hidden at first: a dim shade named `name` that takes the taps meant for what
// lies under it, a card with a ribbon titled `title`, and `content` on the card.
Widget Dialog(std::string name, std::string title, const DialogOptions& look, std::vector<Widget> content);

// A round button showing `on` or `off` (its ToggleableButton, which goes into `icon`): a switch's icon.
Widget IconSwitchButton(std::string name, engine::Icon on, engine::Icon off, float size, engine::Ref<ToggleableButton>& icon);

// A settings row at height `y` of a card: a round icon button named `buttonName` that flips the switch,
// a caption, and the switch `sliderName` (a slider of 0 or 1). The icon shows `on` or `off` with the
// switch; `onChange` runs after the switch moved. The icon and the switch go into the two Setup fields.
std::vector<Widget> SwitchRow(const std::string& caption, std::string buttonName, engine::Icon on, engine::Icon off,
                              std::string sliderName, float y, std::function<void()> onChange,
                              engine::Ref<ToggleableButton>& icon, engine::Ref<engine::Slider>& slider);

// Adds a component of type T, made from `args`, to the built object.
template <class T, class... Args>
Widget::Step Add(Args... args) {
    return [=](engine::SceneObject& made) { made.AddComponent<T>(args...); };
}

}  // namespace game::ui
