#pragma once
// A screen with every kind of widget, dressed as the game's screens are: a top bar with coins and
// level, a level-complete window, a settings card, a level selector and a bottom navigation bar.

#include "engine/core/Scene.h"

namespace engine {
class Button;
class Dropdown;
class Image;
class InputField;
class ScrollRect;
class Slider;
class Text;
class Toggle;
}  // namespace engine

namespace uitest {

struct DemoScene {
    engine::Button* continueButton = nullptr;
    engine::Button* doubleButton = nullptr;  // not interactable
    engine::Slider* xpBar = nullptr;
    engine::Slider* volume = nullptr;
    engine::Toggle* vibration = nullptr;
    engine::Dropdown* dungeon = nullptr;
    engine::InputField* levelInput = nullptr;
    engine::ScrollRect* levels = nullptr;
    engine::Image* timer = nullptr;  // radial fill
    engine::Text* message = nullptr;
};

DemoScene BuildDemoScene(engine::Scene& scene);

}  // namespace uitest
