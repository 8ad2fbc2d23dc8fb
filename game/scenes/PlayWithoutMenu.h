#pragma once
// Stands in for the menu's play and continue buttons while the game scene has no menu: drops the rock
// on the level the controller has set up, and goes on to the next level a moment after a win. The
// level flow itself stays the controller's.

#include "engine/core/Component.h"
#include "game/core/EventArgs.h"

namespace game {

class PlayWithoutMenu : public engine::Component {
public:
    static constexpr float ContinueDelay = 1.5f;  // the win is shown this long before going on

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine DelayedPlay();
    engine::Routine DelayedContinue();
    void OnLevelComplete(const EventArgs& args);
};

}  // namespace game
