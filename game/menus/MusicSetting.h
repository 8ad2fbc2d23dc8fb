#pragma once
// The settings' Music switch: music apart from the other sounds. It shows the saved choice when the
// menu starts and saves and applies each change at once; the Sound switch beside it still silences
// everything.

#include "engine/core/Collaborator.h"
#include "engine/core/Component.h"
#include "engine/core/Configured.h"
#include "engine/core/Ref.h"

namespace engine {
class Slider;
}

namespace game {

class GameAudioManager;
class SaveManager;
class ToggleableButton;

class MusicSetting : public engine::Component {
public:
    struct Setup {
        engine::Ref<engine::Slider> musicSwitch;  // 0 off, 1 on
        engine::Ref<ToggleableButton> musicIcon;  // beside the switch, showing it
        engine::Required<SaveManager> save;
        engine::Required<GameAudioManager> audio;
    };
    void Configure(Setup setup) { _setup.Give(*this, std::move(setup)); }

    void OnMusicChange();

protected:
    void Start() override;

private:
    void Apply(bool on);
    engine::Configured<Setup> _setup;
};

}  // namespace game
