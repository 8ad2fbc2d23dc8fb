#pragma once
// The application-wide pause when the window is minimised or loses focus (or the app goes to the
// background on a phone). Pausing stops game time (Time scale 0) and tells every listener, so sound
// can pause its sources; resuming restores the time scale the game had.

#include <functional>

namespace engine {

class AppPause {
public:
    using Listener = std::function<void(bool paused)>;

    static bool IsPaused() { return paused_; }
    // No effect when already in that state. Logs "Application paused" / "Application resumed".
    static void SetPaused(bool paused);

    // Returns an id for Unsubscribe.
    static int Subscribe(Listener listener);
    static void Unsubscribe(int id);

private:
    static inline bool paused_ = false;
    static inline float savedTimeScale_ = 1.0f;
};

}  // namespace engine
