#pragma once
// The desktop (and phone) backend: an SDL2 window with an OpenGL 3.3 core context, high-DPI aware and
// resizable, portrait 540x960 unless asked otherwise. F11 toggles full screen. Minimising the window
// or losing focus pauses the game (AppPause); coming back resumes it.
//
// Touch and mouse both arrive as touches (the mouse is one finger); positions are drawable pixels with
// the origin at the bottom left.

#include <memory>
#include <string>

#include <SDL.h>

#include "engine/platform/Gamepads.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlatformOptions.h"

namespace engine {

class SdlPlatform final : public Platform {
public:
    // Opens the window and GL context; nullptr with `error` set when there is no display or no GL 3.3.
    static std::unique_ptr<SdlPlatform> Open(const PlatformOptions& options, std::string& error);

    // Only Open can make one: a half-built window never escapes.
    class OpenKey {
        friend class SdlPlatform;
        OpenKey() = default;
    };
    explicit SdlPlatform(OpenKey) {}
    ~SdlPlatform() override;

    std::string_view BackendName() const override { return "sdl"; }
    bool HasGraphicsContext() const override { return context_ != nullptr; }
    void PollEvents(Input& input) override;
    void SwapBuffers() override;
    glm::ivec2 ScreenSize() const override { return drawable_; }
    void SetScreenSaverEnabled(bool enabled) override;
    void Rumble(float lowFrequency, float highFrequency, uint32_t milliseconds) override;

    void SetFullscreen(bool fullscreen) override;
    bool IsFullscreen() const override;
    SDL_Window* Window() const { return window_; }

private:
    bool Init(const PlatformOptions& options, std::string& error);
    void HandleWindowEvent(const SDL_WindowEvent& event);
    void RefreshDrawableSize();
    glm::vec2 MouseToPixels(int x, int y) const;
    glm::vec2 TouchToPixels(float x, float y) const;
    void UpdatePause();

    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    SDL_Haptic* haptic_ = nullptr;
    Gamepads gamepads_;
    glm::ivec2 drawable_{0};
    glm::ivec2 windowSize_{0};
    bool minimised_ = false;
    bool focusLost_ = false;
    bool hadFocus_ = false;  // a window that never had focus (no window manager) is not paused
    bool inBackground_ = false;
    bool pauseOnFocusLoss_ = true;
    bool mouseDown_ = false;
};

}  // namespace engine
