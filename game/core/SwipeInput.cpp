/*
 * Swipes and arrow keys take two paths through this code. A recogniser's gesture passes the filter
 * set in Awake and the length test in DelayedSwipe, then leaves as an event; arrow keys are polled
 * in Update and call the move callback directly. Both obey the same two switches, _canSwipe and
 * _held, though a gesture that comes while input is closed may be kept and sent from a later
 * Update. A pause is a routine that reopens input by itself, so a full stop has to cancel the
 * pending ones.
 */
#include "game/core/SwipeInput.h"

#include "engine/ui/UiSystem.h"

#include <array>
#include <utility>

#include "engine/platform/Input.h"
#include "game/core/EventManager.h"

namespace game {

void SwipeInput::Awake() {
#if defined(__ANDROID__)
    _enableKeyboardInput = false;
#else
    _enableKeyboardInput = true;
#endif
    // A stroke that begins on a button or a window belongs to the interface, not to the rock.
    if (!_swallowGesture) {
        // A filter handed in before Awake stays. This default looks the interface up at each
        // gesture, and with none present it swallows nothing.
        _swallowGesture = [](glm::vec2 start) {
            engine::UiSystem* ui = engine::UiSystem::Current();
            return ui && ui->IsPointerOverUi(start);
        };
    }
}

namespace {

// Diagonals keep their own values here and are turned away in DelayedSwipe; a value outside the
// list becomes None, which is turned away there too.
SwipeDirection FromEngine(engine::SwipeDirection direction) {
    switch (direction) {
        case engine::SwipeDirection::Left: return SwipeDirection::Left;
        case engine::SwipeDirection::Right: return SwipeDirection::Right;
        case engine::SwipeDirection::Up: return SwipeDirection::Up;
        case engine::SwipeDirection::Down: return SwipeDirection::Down;
        case engine::SwipeDirection::UpLeft: return SwipeDirection::UpLeft;
        case engine::SwipeDirection::UpRight: return SwipeDirection::UpRight;
        case engine::SwipeDirection::DownLeft: return SwipeDirection::DownLeft;
        case engine::SwipeDirection::DownRight: return SwipeDirection::DownRight;
    }
    return SwipeDirection::None;
}

bool ArrowKeyDown(std::string_view key) {
    if (key == "right") return engine::Input::GetKeyDown(engine::Key::Right);
    if (key == "left") return engine::Input::GetKeyDown(engine::Key::Left);
    if (key == "down") return engine::Input::GetKeyDown(engine::Key::Down);
    if (key == "up") return engine::Input::GetKeyDown(engine::Key::Up);
    return false;
}

}  // namespace

void SwipeInput::Start() {
    if (!_keyDown) _keyDown = ArrowKeyDown;
    // In play, with no window open, the arrows are the rock's; otherwise they move the menus' focus.
    if (engine::UiSystem* ui = engine::UiSystem::Current()) {
        // OnDestroy does not take this callback back, so it holds a Ref and answers false once
        // that yields null. It asks InPlay, not CanSwipe, so the arrows do not jump to the menus
        // during the short pause after each move.
        ui->Navigator().SetGameTakesArrows([self = engine::Ref<SwipeInput>(this)] {
            const SwipeInput* input = self.Get();
            return input && input->_enableKeyboardInput && input->InPlay();
        });
    }
    _input = engine::Input::Current();
    if (!_input) return;  // headless scenes hand swipes to DelayedSwipe directly
    _gestureSubscription = _input->Gestures().Subscribe([this](const engine::SwipeGesture& gesture) {
        if (_swallowGesture && _swallowGesture(gesture.startPosition)) return;
        DelayedSwipe(SwipeGesture{FromEngine(gesture.direction), gesture.vector});
    });
}

void SwipeInput::OnDestroy() {
    // The stored pointer is used only while it is still the current Input; otherwise it might
    // point at one that no longer exists.
    if (_input && _input == engine::Input::Current()) _input->Gestures().Unsubscribe(_gestureSubscription);
    _input = nullptr;
}

void SwipeInput::SetKeyboard(KeyDownTest keyDown, bool enabled) {
    _keyDown = std::move(keyDown);
    _enableKeyboardInput = enabled;
}

void SwipeInput::StopSwipeCatch() {
    // Pauses are cancelled first: a ReopenInputAfter left running would set _canSwipe to true
    // again in the middle of the stop.
    for (const engine::RoutineHandle handle : _pauses) StopRoutine(handle);
    _pauses.clear();
    _canSwipe = false;
    _inPlay = false;
}

void SwipeInput::ResumeSwipeCatch() {
    _canSwipe = true;
    _inPlay = true;
    // Not played here: input opens from inside the presentation's landing, which must finish first.
    if (_keepingSwipes) _playKeptSwipe = _keptSwipe != Direction::NULL_;
    _keepingSwipes = false;
}

void SwipeInput::PauseInputFor(float seconds) {
    // _inPlay is left alone, which is what tells a pause from a stop.
    _canSwipe = false;
    if (const engine::RoutineHandle handle = StartRoutine(ReopenInputAfter(seconds))) _pauses.push_back(handle);
}

engine::Routine SwipeInput::ReopenInputAfter(float seconds) {
    _canSwipe = false;
    co_await engine::WaitForSeconds(seconds);
    _canSwipe = true;
}

void SwipeInput::DelayedSwipe(const SwipeGesture& gesture) {
    // Keeping matters only while input is closed, and a window's hold rules it out. With input
    // open the swipe goes straight out.
    const bool keep = !_canSwipe && _keepingSwipes && !_held;
    if (!CanSwipe() && !keep) return;
    const float m = MovementMagnitude;
    const glm::vec2 v = gesture.vector;
    Direction accepted = Direction::NULL_;
    switch (gesture.direction) {
        // Only the part along the named direction counts, and it must exceed the limit: at 25, x =
        // -30 passes as Left and x = -25 does not.
        case SwipeDirection::Left: accepted = v.x < -m ? Direction::Left : Direction::NULL_; break;
        case SwipeDirection::Right: accepted = v.x > m ? Direction::Right : Direction::NULL_; break;
        case SwipeDirection::Up: accepted = v.y > m ? Direction::Up : Direction::NULL_; break;
        case SwipeDirection::Down: accepted = v.y < -m ? Direction::Down : Direction::NULL_; break;
        default: break;
    }
    if (accepted == Direction::NULL_) return;
    if (keep) {
        // A later swipe replaces an earlier one, but one too short has returned above and cannot
        // erase it.
        _keptSwipe = accepted;
        return;
    }
    Publish(accepted);
}

void SwipeInput::Publish(Direction direction) {
    EventManager::TriggerEvent(events::Swiped, EventArgs{}.Set(keys::SwipeDir, direction));
}

void SwipeInput::Update() {
    if (_playKeptSwipe) {
        // Flag and swipe are cleared before publishing, so a listener that switches input cannot
        // make the same swipe go out twice. If input has closed again by now, the swipe is lost.
        _playKeptSwipe = false;
        const Direction kept = std::exchange(_keptSwipe, Direction::NULL_);
        if (CanSwipe()) Publish(kept);
    }
    if (!_enableKeyboardInput || !CanSwipe() || !_keyDown) return;
    static constexpr std::array<std::pair<std::string_view, Direction>, 4> Keys = {
        {{"right", Direction::Right}, {"left", Direction::Left}, {"down", Direction::Down}, {"up", Direction::Up}}};
    for (const auto& [key, direction] : Keys) {
        if (!_keyDown(key)) continue;
        if (engine::UiSystem* ui = engine::UiSystem::Current(); ui && !ui->Navigator().ArrowsForGame()) return;
        // Keys skip "Swiped": only this pause limits their rate, not the controller's buffering.
        PauseInputFor(Constants::PlayerMoveTime * Constants::PlayerSwipeCooldownFactor);
        // Called once the pause is registered, so a StopSwipeCatch made from inside the move
        // cancels that pause too.
        if (_keyMove) _keyMove(direction);
    }
}

}  // namespace game
