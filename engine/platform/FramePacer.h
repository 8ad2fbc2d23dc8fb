#pragma once
// How often a windowed run draws. Active: at the display's rate, also when the swap does not wait for
// it (Xvfb, some compositors), so a fast machine does not spin. Idle, once nothing has asked for
// smooth motion for a moment (no input, no tween running): a frame every two seconds keeps ambient motion
// (torches, flames) alive, and the loop sleeps on events in between, so a touch wakes it at once.
// Hidden or unfocused: nothing is drawn at all, and time moves at the idle rate.

namespace engine {

enum class PaceMode { Active, Idle, Hidden };

struct PaceSettings {
    double displayPeriod = 1.0 / 60.0;  // seconds per frame when active
    double idleAfter = 2.0;             // seconds without activity before the idle rate
    // Seconds per frame when idle or hidden: once nobody has touched the screen for a while, a torch's
    // flicker and a goblin's step behind the menu every two seconds keep the scene alive, and each
    // frame costs about as much as a full-rate one (the music's decoding is the rest of idle's cost).
    double idlePeriod = 2.0;
};

class FramePacer {
public:
    explicit FramePacer(PaceSettings settings = {}) : settings_(settings) {}

    // After each frame, at `now` seconds: whether the window can be seen and whether the frame had
    // anything that needs smooth motion. Returns the mode for the next frame.
    PaceMode Update(double now, bool visible, bool activity);
    PaceMode Mode() const { return mode_; }
    // Seconds from the start of a frame to the start of the next one in the current mode.
    double Period() const { return mode_ == PaceMode::Active ? settings_.displayPeriod : settings_.idlePeriod; }
    bool ShouldDraw() const { return mode_ != PaceMode::Hidden; }
    const PaceSettings& Settings() const { return settings_; }

private:
    PaceSettings settings_;
    PaceMode mode_ = PaceMode::Active;
    double lastActivity_ = 0.0;
    bool started_ = false;
};

}  // namespace engine
