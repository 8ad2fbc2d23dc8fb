#pragma once
// Touches and keys of the current frame. Backends and scripts push raw events; at the start of each
// frame (BeginFrame) Input applies them in order, advances touch phases and feeds the gesture
// recogniser. A touch that begins and ends within one frame is still seen as Began, then Ended in
// the next frame, so a quick tap is never lost.
//
// Game code reads the static queries (Input::GetKeyDown(Key::Right), Input::TouchCount()); they
// answer for the current Input and read as "nothing pressed" when there is none.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/platform/GestureRecognizer.h"
#include "engine/platform/InputEvent.h"
#include "engine/platform/Key.h"
#include "engine/platform/Touch.h"

namespace engine {

class Platform;

class Input : public EngineSystem {
public:
    Input();
    ~Input() override;
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    static Input* Current() { return current_; }

    // Events are polled from this backend at the start of each frame (none: only injected events).
    void SetEventSource(Platform* platform) { source_ = platform; }
    void BeginFrame(float unscaledDeltaTime) override;

    // Queues a raw event; it takes effect at the next BeginFrame.
    void Push(InputEvent event);
    // Injection for scripts and tests, through the same queue as real events.
    void InjectTouchDown(int64_t pointer, glm::vec2 position);
    void InjectTouchMove(int64_t pointer, glm::vec2 position);
    void InjectTouchUp(int64_t pointer, glm::vec2 position);
    void InjectTouchCancel(int64_t pointer);
    void InjectKeyDown(Key key);
    void InjectKeyUp(Key key);
    void InjectKeyPress(Key key);  // down and up: pressed for exactly one frame
    void InjectText(std::string utf8);
    // Told of every raw event once, in the frame it is first applied and in queue order (an event held
    // over to the next frame is not told again): what a replay must feed back, frame for frame.
    void SetEventObserver(std::function<void(const InputEvent&)> observer) { observer_ = std::move(observer); }

    // Queries about the current frame.
    static bool GetKeyDown(Key key);  // pressed this frame
    static bool GetKey(Key key);      // held
    static bool GetKeyUp(Key key);    // released this frame
    static int TouchCount();
    static Touch GetTouch(int index);  // a default Touch for an index out of range
    static const std::string& TextThisFrame();

    const std::vector<Touch>& Touches() const { return touches_; }
    // Any event arrived this frame, or a finger or key is held: the player is doing something.
    bool Busy() const { return eventsThisFrame_ || !touches_.empty() || heldKeys_; }
    GestureRecognizer& Gestures() { return gestures_; }

private:
    void Apply(const InputEvent& event, std::vector<InputEvent>& deferred);
    Touch* FindByPointer(int64_t pointer, size_t* index = nullptr);
    int FreeFingerId() const;

    static inline Input* current_ = nullptr;

    Platform* source_ = nullptr;
    std::vector<InputEvent> queue_;
    std::vector<InputEvent> applying_;
    size_t carried_ = 0;  // events at the head of queue_ held over from the last frame
    std::function<void(const InputEvent&)> observer_;
    std::vector<Touch> touches_;
    std::vector<int64_t> pointers_;  // pointer id of each entry in touches_
    std::array<bool, kKeyCount> held_{};
    std::array<bool, kKeyCount> down_{};
    std::array<bool, kKeyCount> up_{};
    std::string text_;
    GestureRecognizer gestures_;
    bool eventsThisFrame_ = false;
    bool heldKeys_ = false;
};

}  // namespace engine
