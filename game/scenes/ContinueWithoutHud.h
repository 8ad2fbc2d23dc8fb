#pragma once
// Stands in for the level-complete window's continue button while the game scene has no HUD: a
// moment after a win it asks the controller for the next level, as the button would.

#include "engine/core/Component.h"
#include "game/core/EventArgs.h"

namespace game {

class ContinueWithoutHud : public engine::Component {
public:
    static constexpr float ContinueDelay = 1.5f;  // the win is shown this long before going on

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine DelayedContinue();
    void OnLevelComplete(const EventArgs& args);
};

}  // namespace game
