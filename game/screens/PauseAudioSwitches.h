#pragma once
// The pause window's Sound and Music buttons: each flips the settings' own switch, so the choice is
// saved and applied exactly as from the settings. The window shows them as the switches stand each
// time it opens; a scene without the settings (the tutorial's) shows neither.

#include "engine/core/Component.h"
#include "engine/core/Configured.h"
#include "engine/core/Ref.h"

namespace engine {
class Slider;
}

namespace game {

class ToggleableButton;

class PauseAudioSwitches : public engine::Component {
public:
    struct Setup {
        engine::Ref<ToggleableButton> soundIcon;
        engine::Ref<ToggleableButton> musicIcon;
    };
    void Configure(Setup setup) { _setup.Give(*this, std::move(setup)); }
    // The settings' switches, which the menu's builder makes after the level's interface.
    void Connect(engine::Slider* soundSwitch, engine::Slider* musicSwitch);

    void FlipSound();
    void FlipMusic();
    void Refresh();

private:
    engine::Configured<Setup> _setup;
    engine::Ref<engine::Slider> _soundSwitch;
    engine::Ref<engine::Slider> _musicSwitch;
};

}  // namespace game
