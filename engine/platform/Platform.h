#pragma once
// The window and OS backend behind the engine: a real SDL2 window with a GL context, or a headless
// virtual screen. One interface, so the rest of the engine runs the same code on both.

#include <cstdint>
#include <string_view>

#include <glm/vec2.hpp>

namespace engine {

class Input;

class Platform {
public:
    Platform();
    virtual ~Platform();
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;

    // The newest live backend (haptics and OS services reach it from here).
    static Platform* Current() { return current_; }

    virtual std::string_view BackendName() const = 0;  // "sdl" or "headless"
    virtual bool HasGraphicsContext() const = 0;       // a current GL context exists
    // Moves pending OS events into `input`; window, quit and pause events are handled here.
    virtual void PollEvents(Input& input) = 0;
    virtual void SwapBuffers() = 0;
    // Drawable size in pixels (the GL viewport).
    virtual glm::ivec2 ScreenSize() const = 0;
    virtual void SetScreenSaverEnabled(bool enabled) = 0;
    // Gamepad or haptic-device rumble; does nothing where there is no such device.
    virtual void Rumble(float lowFrequency, float highFrequency, uint32_t milliseconds) {}
    // Full screen at the display's size, or back to a window. A page's browser answers later: until it
    // has, IsFullscreen says what was asked for, so a switch showing it does not flicker back.
    virtual void SetFullscreen(bool fullscreen) {}
    virtual bool IsFullscreen() const { return false; }
    // Asks the running engine to stop after this frame.
    void Quit();

private:
    static inline Platform* current_ = nullptr;
    Platform* previous_ = nullptr;
};

}  // namespace engine
