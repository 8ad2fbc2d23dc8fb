#pragma once
// Connected game controllers (SDL game-controller API). The d-pad and left stick become arrow key
// events and the A / B buttons Submit / Cancel; pads plugged in before start are opened too.

#include <array>
#include <cstdint>
#include <vector>

#include <SDL.h>

namespace engine {

class Input;

class Gamepads {
public:
    Gamepads() = default;
    ~Gamepads();
    Gamepads(const Gamepads&) = delete;
    Gamepads& operator=(const Gamepads&) = delete;

    // Opens every controller already attached.
    void OpenAttached();
    // Handles controller events; false for events that are not about controllers.
    bool HandleEvent(const SDL_Event& event, Input& input);
    // Rumbles the first pad that can; false when none could.
    bool Rumble(float low, float high, uint32_t milliseconds);
    size_t Count() const { return pads_.size(); }

private:
    struct Pad {
        SDL_GameController* controller = nullptr;
        SDL_JoystickID id = -1;
        std::array<bool, 4> stickHeld{};  // left, right, up, down from the left stick
    };
    void Open(int deviceIndex);
    void Close(SDL_JoystickID id);
    Pad* Find(SDL_JoystickID id);

    std::vector<Pad> pads_;
};

}  // namespace engine
