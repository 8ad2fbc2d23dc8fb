#pragma once
// The level timer's fill from 0 (first move) to 1 (time over), in three linear stages ending at 0.2,
// 0.45 and 0.7 and a last 0.3 s rise to 1. The controller reads it when no HUD timer is in the scene,
// so headless runs earn the stars a player's time would.

namespace game {

class LevelTimer {
public:
    // Starts the stages at the current game time.
    void Start(float firstInterval, float secondInterval, float thirdInterval);
    // Freezes the fill where it is.
    void Stop();
    // Back to an idle timer at fill 0.
    void Reset();
    float Fill() const;
    bool Running() const { return _running; }
    float FirstInterval() const { return _first; }
    float SecondInterval() const { return _second; }
    float ThirdInterval() const { return _third; }

    // The fill `elapsed` seconds after the start of stages of these lengths.
    static float FillAt(double elapsed, float first, float second, float third);

private:
    float _first = 0.0f, _second = 0.0f, _third = 0.0f;
    double _startedAt = 0.0;
    float _frozenFill = 0.0f;
    bool _running = false;
};

}  // namespace game
