#pragma once
// A headless engine with the UI system registered and a screen of a chosen size, plus taps and drags
// through the same path the platform input uses.

#include <glm/glm.hpp>

#include "engine/platform/Screen.h"
#include "engine/ui/UiSystem.h"
#include "support/EngineFixture.h"

namespace uitest {

class UiFixture : public testsupport::EngineFixture {
protected:
    // Without fonts, texts take nominal space and draw nothing: enough for input and layout.
    explicit UiFixture(bool withFonts = false)
        : ui(withFonts ? engine::UiResources::DefaultFontDirectory() : std::filesystem::path()) {
        engine.AddSystem(ui);
        engine::Screen::SetSize({540, 960});  // the UI follows the screen each frame
        ui.SetScreenSize({540.0f, 960.0f});
    }
    ~UiFixture() override {
        engine.RemoveSystem(ui);
        engine::Screen::SetSize({1080, 1920});
    }

    bool Down(glm::vec2 p, int id = 0) { return ui.InjectPointer({id, engine::PointerPhase::Down, p, {}}); }
    bool Move(glm::vec2 p, int id = 0) { return ui.InjectPointer({id, engine::PointerPhase::Move, p, {}}); }
    bool Up(glm::vec2 p, int id = 0) { return ui.InjectPointer({id, engine::PointerPhase::Up, p, {}}); }
    bool Tap(glm::vec2 p) {
        const bool taken = Down(p);
        Frames(1);
        Up(p);
        return taken;
    }
    // A finger drag in `steps` moves, one frame each, then held still for a frame and released.
    void Drag(glm::vec2 from, glm::vec2 to, int steps, bool holdBeforeRelease = false) {
        Down(from);
        Frames(1);
        for (int i = 1; i <= steps; ++i) {
            Move(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
            Frames(1);
        }
        if (holdBeforeRelease) Frames(10);
        Up(to);
    }

    engine::UiSystem ui;
};

}  // namespace uitest
