#pragma once
// Turns clear swipes into "Swiped" events, and on desktop the arrow keys into moves of the rock.
// Other managers switch input off and on around level starts, wins and pauses.

#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "game/core/Constants.h"
#include "game/core/SwipeGesture.h"

namespace game {

class SwipeInput : public engine::Component {
public:
    static inline SwipeInput* Instance = nullptr;

    // The shortest swipe along its direction that counts, in screen pixels.
    float MovementMagnitude = 25.0f;

    // Answers whether the named key ("right", "left", "down", "up") went down in this frame.
    using KeyDownTest = std::function<bool(std::string_view key)>;
    void SetKeyboard(KeyDownTest keyDown, bool enabled);

    // Cancels a running input pause and switches input off until ResumeSwipeCatch.
    void StopSwipeCatch();
    void ResumeSwipeCatch() { _canSwipe = true; }
    // Input off now and on again after `time` seconds.
    void MomentaryCeaseInput(float time);
    engine::Routine DelayedInputStopStart(float time);
    // The gesture recogniser's swipe handler.
    void DelayedSwipe(const SwipeGesture& gesture);

    bool CanSwipe() const { return _canSwipe; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool _canSwipe = true;
    bool _enableKeyboardInput = false;
    KeyDownTest _keyDown;
    std::vector<engine::RoutineHandle> _pauses;
};

}  // namespace game
