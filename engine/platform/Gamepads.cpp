/*
 * Turns SDL controller events into key events on Input. OpenAttached and added events fill the
 * list of open pads, and removed events shrink it. Buttons map straight to key presses and
 * releases, while the left stick passes through two thresholds and a per-pad record of held
 * directions, so a stream of axis values becomes single presses and releases.
 */
#include "engine/platform/Gamepads.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/platform/Input.h"

namespace engine {

namespace {
// Hysteresis so a stick resting near the threshold does not chatter.
constexpr Sint16 kPressAt = 16000;
// A direction goes down above 16000 and comes up at 9000 or less: a stick pushed to 17000 presses,
// still holds at 12000 and releases at 8000.
constexpr Sint16 kReleaseAt = 9000;

// Leaves key unset when it returns false, so callers must check the result before using it.
bool ButtonKey(Uint8 button, Key& key) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: key = Key::Left; return true;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: key = Key::Right; return true;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: key = Key::Up; return true;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: key = Key::Down; return true;
        case SDL_CONTROLLER_BUTTON_A: key = Key::Submit; return true;
        case SDL_CONTROLLER_BUTTON_B: key = Key::Cancel; return true;
        default: return false;
    }
}
}  // namespace

Gamepads::~Gamepads() {
    for (Pad& pad : pads_) SDL_GameControllerClose(pad.controller);
}

void Gamepads::OpenAttached() {
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        if (SDL_IsGameController(i)) Open(i);
    }
}

void Gamepads::Open(int deviceIndex) {
    // A device index is just a position in SDL's current list and shifts as devices come and go.
    // The instance id stays with the device while it is connected, so pads are stored and looked
    // up by it.
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    if (Find(id)) return;  // already opened at start, now announced by an added event
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (!controller) {
        Log::Warningf("Gamepad {} could not be opened: {}", deviceIndex, SDL_GetError());
        return;
    }
    pads_.push_back({controller, id, {}});
    // SDL may have no name for a controller and return null.
    Log::Infof("Gamepad connected: {}", SDL_GameControllerName(controller) ? SDL_GameControllerName(controller) : "?");
}

void Gamepads::Close(SDL_JoystickID id) {
    auto it = std::find_if(pads_.begin(), pads_.end(), [id](const Pad& p) { return p.id == id; });
    if (it == pads_.end()) return;
    SDL_GameControllerClose(it->controller);
    pads_.erase(it);
    Log::Info("Gamepad disconnected");
}

// The pointer goes into pads_, so opening or closing a pad can invalidate it; use it at once and
// do not keep it.
Gamepads::Pad* Gamepads::Find(SDL_JoystickID id) {
    for (Pad& pad : pads_) {
        if (pad.id == id) return &pad;
    }
    return nullptr;
}

bool Gamepads::HandleEvent(const SDL_Event& event, Input& input) {
    switch (event.type) {
        // Here the event's which field is a device index; in the removed and axis events it is the
        // instance id.
        case SDL_CONTROLLERDEVICEADDED: Open(event.cdevice.which); return true;
        case SDL_CONTROLLERDEVICEREMOVED: Close(event.cdevice.which); return true;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            Key key;
            // A button without a key still counts as handled.
            if (!ButtonKey(event.cbutton.button, key)) return true;
            if (event.type == SDL_CONTROLLERBUTTONDOWN) {
                input.InjectKeyDown(key);
            } else {
                input.InjectKeyUp(key);
            }
            return true;
        }
        case SDL_CONTROLLERAXISMOTION: {
            Pad* pad = Find(event.caxis.which);
            if (!pad) return true;
            const Sint16 v = event.caxis.value;
            // Axis events keep arriving while the stick moves; only a change of the held state
            // reaches Input.
            auto drive = [&](size_t slot, bool pressed, Key key) {
                if (pressed == pad->stickHeld[slot]) return;
                pad->stickHeld[slot] = pressed;
                if (pressed) {
                    input.InjectKeyDown(key);
                } else {
                    input.InjectKeyUp(key);
                }
            };
            // Takes an int because negating the lowest axis value, -32768, gives 32768, which does
            // not fit in Sint16.
            auto state = [&](size_t slot, int signedValue) {
                return pad->stickHeld[slot] ? signedValue > kReleaseAt : signedValue > kPressAt;
            };
            // Both directions are checked on each event, so a jump from -20000 to 20000 releases
            // Left and presses Right together.
            if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) {
                drive(0, state(0, -v), Key::Left);
                drive(1, state(1, v), Key::Right);
            } else if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) {
                // SDL's stick y grows downwards.
                drive(2, state(2, -v), Key::Up);
                drive(3, state(3, v), Key::Down);
            }
            return true;
        }
        default: return false;
    }
}

bool Gamepads::Rumble(float low, float high, uint32_t milliseconds) {
    // Clamps before scaling so the cast stays within 16 bits: 0.5 gives 32767, and 2.0 gives
    // 65535.
    auto motor = [](float f) { return static_cast<Uint16>(std::clamp(f, 0.0f, 1.0f) * 65535.0f); };
    for (Pad& pad : pads_) {
        // SDL returns 0 on success, so the search ends at the first pad that accepts, in the order
        // they were opened.
        if (SDL_GameControllerRumble(pad.controller, motor(low), motor(high), milliseconds) == 0) return true;
    }
    return false;
}

}  // namespace engine
