#include "game/editor/TrialAutoPlay.h"

namespace game {

void TrialAutoPlay::Update() {
    if (_started) return;
    // The first frame runs the menu's Start, which sets the level up behind it.
    if (++_frames < 2) return;
    if (!_setup.ready || !_setup.play || !_setup.ready()) return;
    _started = true;
    _setup.play();
}

}  // namespace game
