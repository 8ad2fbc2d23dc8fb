#pragma once
// Turns clear swipes into "Swiped" events, and on desktop the arrow keys into moves of the rock.
// Other managers switch input off and on around level starts, wins and pauses. When the engine's
// input is running, its gesture recogniser (mouse drags, touches) and its arrow keys feed this.

#include <functional>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/SingleInstance.h"
#include "game/core/Constants.h"
#include "game/core/SwipeGesture.h"

namespace engine {
class Input;
}

namespace game {

class SwipeInput : public engine::SingleInstance<SwipeInput> {
public:
    // The shortest swipe along its direction that counts, in screen pixels.
    float MovementMagnitude = 25.0f;

    // Answers whether the named key ("right", "left", "down", "up") went down in this frame.
    using KeyDownTest = std::function<bool(std::string_view key)>;
    void SetKeyboard(KeyDownTest keyDown, bool enabled);
    // What an arrow key does: the scene's builder hands in the level controller's move.
    using KeyMove = std::function<void(Direction direction)>;
    void SetKeyMove(KeyMove move) { _keyMove = std::move(move); }

    // Cancels a running input pause and switches input off until ResumeSwipeCatch.
    void StopSwipeCatch();
    // Input on at once; a swipe kept while the board came on screen is played on the next frame.
    void ResumeSwipeCatch();
    // From now until input opens, the latest clear swipe is kept instead of dropped: the board is on
    // screen (or about to be) and the rock is on its way, so a player who swipes early meant it. A
    // swipe kept already stays kept.
    void KeepSwipesUntilResume() { _keepingSwipes = true; }
    // Forgets a kept swipe and stops keeping: the player paused or left the level.
    void DropKeptSwipe() {
        _keepingSwipes = false;
        _keptSwipe = Direction::NULL_;
    }
    // A window over the level holds the rock's input while it is open, whatever switches input on
    // meanwhile (the rock landing, a pause ending).
    void HoldInput(bool held) { _held = held; }
    bool InputHeld() const { return _held; }
    // Input off now and on again after `seconds` (formerly MomentaryCeaseInput, its routine
    // DelayedInputStopStart).
    void PauseInputFor(float seconds);
    engine::Routine ReopenInputAfter(float seconds);
    // The gesture recogniser's swipe handler.
    void DelayedSwipe(const SwipeGesture& gesture);
    // Asked with the screen point where a gesture began; true swallows the gesture (e.g. it began on
    // a button of the interface).
    using GestureFilter = std::function<bool(glm::vec2 startPosition)>;
    void SetGestureFilter(GestureFilter swallow) { _swallowGesture = std::move(swallow); }

    bool CanSwipe() const { return _canSwipe && !_held; }
    // Input is on, or off only for a short pause: the rock is in play and the arrow keys roll it.
    bool InPlay() const { return _inPlay && !_held; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Publish(Direction direction);
    bool _canSwipe = true;
    bool _held = false;
    bool _inPlay = true;  // false from StopSwipeCatch to ResumeSwipeCatch
    bool _keepingSwipes = false;
    bool _playKeptSwipe = false;  // input opened with a swipe kept: "Swiped" goes out in the next Update
    Direction _keptSwipe = Direction::NULL_;
    bool _enableKeyboardInput = false;
    KeyDownTest _keyDown;
    KeyMove _keyMove;
    GestureFilter _swallowGesture;
    engine::Input* _input = nullptr;
    int _gestureSubscription = 0;
    std::vector<engine::RoutineHandle> _pauses;
};

}  // namespace game
