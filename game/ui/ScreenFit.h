#pragma once
// Keeps a portrait screen whole on any window: the element (a fixed size, centred in a parent that
// fills the screen) is scaled down, never up, until it fits the parent. A 1080x1920 layout thus
// becomes a centred column on a landscape window instead of running off its top and bottom.

#include <string>

#include "engine/core/Component.h"
#include "game/ui/Widget.h"

namespace game::ui {

class ScreenFit : public engine::Component {
public:
    // The scale applied at the last layout (1 while it fits).
    float Scale() const { return _scale; }

protected:
    void LateUpdate() override;

private:
    float _scale = 1.0f;
};

// A 1080x1920 group centred in its parent, kept whole by a ScreenFit: the root of a portrait screen.
Widget PortraitScreen(std::string name);

}  // namespace game::ui
