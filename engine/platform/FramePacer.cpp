#include "engine/platform/FramePacer.h"

namespace engine {

PaceMode FramePacer::Update(double now, bool visible, bool activity) {
    // The first frame counts as activity: a fresh window draws at full rate for a moment.
    if (activity || !started_) lastActivity_ = now;
    started_ = true;
    if (!visible) {
        mode_ = PaceMode::Hidden;
        // Coming back is a change the player sees: the clock of inactivity starts again then.
        lastActivity_ = now;
    } else {
        mode_ = now - lastActivity_ >= settings_.idleAfter ? PaceMode::Idle : PaceMode::Active;
    }
    return mode_;
}

}  // namespace engine
