#pragma once
// The top bar's three-stage level timer. Its fill decides the level's stars: each stage ends at a
// marker, which bursts and shrinks away as the fill passes it, and after the third a short rise fills
// the bar. The timer waits while the player has paused and while a menu window covers the level.

#include <array>
#include <functional>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Configured.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class Slider;
class Text;
}

namespace game {

class TimerBar : public engine::Component {
public:
    static constexpr float FirstTimerEnd = 0.2f;  // fill at which each stage ends
    static constexpr float SecondTimerEnd = 0.45f;
    static constexpr float ThirdTimerEnd = 0.7f;
    static constexpr float FinalRiseTime = 0.3f;  // seconds from the third stage's end to a full bar
    static constexpr float MarkerShrinkTime = 1.5f;
    static constexpr glm::vec3 MarkerScale{0.25f, 0.25f, 1.0f};

    struct Setup {
        engine::Ref<engine::Slider> bar;  // its value is the timer fill
        engine::Ref<engine::SceneObject> firstMarker;  // lost at 0.2, 0.45, 0.7
        engine::Ref<engine::SceneObject> secondMarker;
        engine::Ref<engine::SceneObject> thirdMarker;
        // Optional: under each marker, the second at which its stage ends, so a player knows the goal.
        std::array<engine::Ref<engine::Text>, 3> stageEnds;
        // Whether a menu window (shop, rocks, roulette) covers the level. None: nothing covers it.
        std::function<bool()> levelCovered;
    };
    void Configure(Setup setup) { _setup.Give(*this, std::move(setup)); }
    const Setup& Parts() const { return *_setup; }

    // Stages of `first`, `second` and `third` seconds, then a 0.3 s rise to a full bar.
    void StartUICountdown(float firstInterval, float secondInterval, float thirdInterval);
    // Writes under the markers when the stages of these lengths end (whole seconds, rounded down: a
    // player who beats the number keeps the star), before the clock starts.
    void ShowStageEnds(float firstInterval, float secondInterval, float thirdInterval);
    float GetTimerFill() const;
    // The fill stays where it is.
    void StopTimer();
    // The player's pause; a window over the level holds the timer on its own as well.
    void PauseTimer();
    void ResumeTimer();
    // An idle timer: fill 0, every marker back, no pause.
    void ResetTimer();

protected:
    // A player looking at the shop over a level loses no stars for it.
    void Update() override;

private:
    void OnFirstTimerEnd();
    void OnSecondTimerEnd();
    void OnThirdTimerEnd();
    void LoseTimerMarker(engine::SceneObject* marker);
    void RunTimerStage(float end, float seconds, void (TimerBar::*onEnd)());
    void PlayUnlessHeld();

    engine::Configured<Setup> _setup;
    // Always the running stage, so pausing, resuming and stopping act on whichever stage is on.
    engine::TweenHandle _timerTween;
    bool _pausedByPlayer = false;
    bool _heldByWindow = false;
    float _firstTimerInterval = 0.0f;
    float _secondTimerInterval = 0.0f;
    float _thirdTimerInterval = 0.0f;
};

}  // namespace game
