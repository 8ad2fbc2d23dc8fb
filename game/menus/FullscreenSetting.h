#pragma once
// The settings' Full screen switch. It shows the window's mode, not a stored wish: the mode also
// changes by F11, by the browser's own Escape, or by a browser refusing to go full screen, and the
// switch follows each within a frame. The player's choice, by either way, is saved so that a desktop
// game opens as it was left (a page cannot go full screen without a tap, so it opens in the page).

#include "engine/core/Component.h"
#include "engine/core/Configured.h"
#include "engine/core/Ref.h"

namespace engine {
class Platform;
class Slider;
}  // namespace engine

namespace game {

class SaveManager;

class FullscreenSetting : public engine::Component {
public:
    struct Setup {
        engine::Ref<engine::Slider> fullscreenSwitch;  // 0 windowed, 1 full screen
        engine::Platform* platform = nullptr;          // none: the switch stays off and asks nothing
        SaveManager* save = nullptr;
    };
    void Configure(Setup setup) { _setup.Give(*this, std::move(setup)); }

    void OnFullscreenChange();

protected:
    void Start() override;
    void Update() override;

private:
    bool Shown() const;
    void Show(bool on);
    engine::Configured<Setup> _setup;
};

}  // namespace game
