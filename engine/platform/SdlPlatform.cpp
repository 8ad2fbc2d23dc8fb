/*
 * Turns an SDL window and its event queue into the engine's touches, keys, text, pause state and
 * GL surface. Open builds the object and hands it over only if Init got through every required
 * step; otherwise the destructor releases whatever was reached. PollEvents then drains the queue,
 * offering each event to the gamepads first. Window events refresh the two sizes that the mouse
 * and touch conversions depend on, and set the flags that UpdatePause folds into one pause state.
 */
#include "engine/platform/SdlPlatform.h"

#include <algorithm>

#include <epoxy/gl.h>

#include "engine/core/Log.h"
#include "engine/platform/AppPause.h"
#include "engine/platform/Input.h"
#ifdef __EMSCRIPTEN__
#include "engine/platform/page/PageFullscreen.h"
#endif

namespace engine {

namespace {

// The mouse is one finger; real fingers use SDL's ids, which are never this value in practice.
constexpr int64_t kMousePointer = -1;

// Writes key only when it returns true, so a caller must drop the event on false. Both Enter keys
// become Submit, and Escape and the phone's back button both become Cancel.
bool KeyFromSdl(SDL_Keycode code, Key& key) {
    switch (code) {
        case SDLK_LEFT: key = Key::Left; return true;
        case SDLK_RIGHT: key = Key::Right; return true;
        case SDLK_UP: key = Key::Up; return true;
        case SDLK_DOWN: key = Key::Down; return true;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: key = Key::Submit; return true;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: key = Key::Cancel; return true;
        case SDLK_SPACE: key = Key::Space; return true;
        case SDLK_BACKSPACE: key = Key::Backspace; return true;
        case SDLK_TAB: key = Key::Tab; return true;
        case SDLK_F11: key = Key::F11; return true;
        case SDLK_r: key = Key::R; return true;
        default: return false;
    }
}

}  // namespace

// When Init fails, the unique_ptr destroys the partly built object on return, and error already
// holds the message.
std::unique_ptr<SdlPlatform> SdlPlatform::Open(const PlatformOptions& options, std::string& error) {
    auto platform = std::make_unique<SdlPlatform>(OpenKey{});
    if (!platform->Init(options, error)) return nullptr;
    return platform;
}

// The order matters: hints come before the subsystems start, GL attributes before the window, the
// window before its context, and the context before the epoxy and glGetString calls, which need a
// current one.
bool SdlPlatform::Init(const PlatformOptions& options, std::string& error) {
    pauseOnFocusLoss_ = options.pauseOnFocusLoss;
    // Touches and the mouse are told apart by us, not synthesised into each other by SDL.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = fmt::format("Could not open the display: {}", SDL_GetError());
        return false;
    }
    // Pads and rumble are optional extras.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) Log::Warningf("No gamepad support: {}", SDL_GetError());
    // A device that opens but cannot do simple rumble is closed again, so a non-null haptic_ means
    // it is ready for SDL_HapticRumblePlay.
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0 && SDL_NumHaptics() > 0) {
        haptic_ = SDL_HapticOpen(0);
        if (haptic_ && SDL_HapticRumbleInit(haptic_) != 0) {
            SDL_HapticClose(haptic_);
            haptic_ = nullptr;
        }
    }

#ifdef __EMSCRIPTEN__
    // A page draws through WebGL 2, which is OpenGL ES 3.0.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
#else
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, SDL_GL_CONTEXT_FORWARD_COMPATIBLE_FLAG);
#endif
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);

    int width = options.width;
    int height = options.height;
    // A window taller than the desktop is shrunk, keeping its shape.
    SDL_Rect usable;
    // With 900 usable rows, a request for 1080x1920 becomes 1080 * 900 / 1920 = 506 wide and 900
    // high. The width is worked out first because it needs the old height, and it is held to at
    // least 64. If the bounds can't be read, the requested size stands.
    if (options.mode == WindowMode::Windowed && SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0 &&
        height > usable.h) {
        width = std::max(64, width * usable.h / height);
        height = usable.h;
    }
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.mode == WindowMode::Fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!window_) {
        error = fmt::format("Could not open a window: {}", SDL_GetError());
        return false;
    }
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        error = fmt::format("Could not create an OpenGL 3.3 core context: {}", SDL_GetError());
        return false;
    }
    // OpenGL 3.3 on a desktop, OpenGL ES 3.0 (WebGL 2) in a page.
    const int needed = epoxy_is_desktop_gl() ? 33 : 30;
    // Epoxy reports a version as major * 10 + minor, so 3.3 is 33; dividing by 10 and taking the
    // remainder splits it again for the message.
    if (epoxy_gl_version() < needed) {
        error = fmt::format("OpenGL {}{}.{} is needed; this driver offers {}.{}", epoxy_is_desktop_gl() ? "" : "ES ", needed / 10,
                            needed % 10, epoxy_gl_version() / 10, epoxy_gl_version() % 10);
        return false;
    }
    if (options.vsync) {
        // Adaptive vsync tears a late frame instead of halving the rate; not every driver has it.
        if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
    } else {
        SDL_GL_SetSwapInterval(0);
    }
    SDL_DisableScreenSaver();
    gamepads_.OpenAttached();
    // Reads the first sizes directly, since the log line below and the pointer conversions need
    // them even if no resize event has arrived.
    RefreshDrawableSize();
    Log::Infof("Window {}x{} (drawable {}x{}), {}", windowSize_.x, windowSize_.y, drawable_.x, drawable_.y,
               reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    return true;
}

// Also runs after a failed Init, so each handle may still be null. The context goes before the
// window it draws to, and the subsystems stop after these handles are released.
SdlPlatform::~SdlPlatform() {
    if (haptic_) SDL_HapticClose(haptic_);
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER | SDL_INIT_HAPTIC);
}

// Pixels and window points are read together, because MouseToPixels divides one by the other and a
// stale half would skew the mouse.
void SdlPlatform::RefreshDrawableSize() {
    SDL_GL_GetDrawableSize(window_, &drawable_.x, &drawable_.y);
    SDL_GetWindowSize(window_, &windowSize_.x, &windowSize_.y);
}

// SDL counts y down from the top, the engine up from the bottom. In a 540x960 window with a
// 1080x1920 drawable both scales are 2, so (100, 200) becomes (200, 1920 - 400) = (200, 1520). A
// zero window size gives scale 1 instead of a division by zero.
glm::vec2 SdlPlatform::MouseToPixels(int x, int y) const {
    // Mouse coordinates are window points; high-DPI drawables have more pixels than points.
    const float sx = windowSize_.x > 0 ? static_cast<float>(drawable_.x) / static_cast<float>(windowSize_.x) : 1.0f;
    const float sy = windowSize_.y > 0 ? static_cast<float>(drawable_.y) / static_cast<float>(windowSize_.y) : 1.0f;
    return {static_cast<float>(x) * sx, static_cast<float>(drawable_.y) - static_cast<float>(y) * sy};
}

// SDL gives fingers as fractions of the window with y downward, so the window size plays no part:
// (0.25, 0.25) on a 1080x1920 drawable is (270, 1440).
glm::vec2 SdlPlatform::TouchToPixels(float x, float y) const {
    return {x * static_cast<float>(drawable_.x), (1.0f - y) * static_cast<float>(drawable_.y)};
}

void SdlPlatform::PollEvents(Input& input) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (gamepads_.HandleEvent(event, input)) continue;
        switch (event.type) {
            case SDL_QUIT: Quit(); break;
            case SDL_APP_WILLENTERBACKGROUND:
                inBackground_ = true;
                UpdatePause();
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                inBackground_ = false;
                UpdatePause();
                break;
            case SDL_WINDOWEVENT: HandleWindowEvent(event.window); break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                // A held key sends repeated downs. Dropping them keeps a held F11 from flipping
                // full screen over and over.
                if (event.key.repeat) break;
                Key key;
                if (!KeyFromSdl(event.key.keysym.sym, key)) break;
                if (event.type == SDL_KEYDOWN) {
                    // The toggle is an extra: the game still receives the F11 press.
                    if (key == Key::F11) SetFullscreen(!IsFullscreen());
                    input.InjectKeyDown(key);
                } else {
                    input.InjectKeyUp(key);
                }
                break;
            }
            case SDL_TEXTINPUT: input.InjectText(event.text.text); break;
            case SDL_MOUSEBUTTONDOWN:
                // mouseDown_ keeps the mouse's touch well formed: a second down is ignored, motion
                // counts only while the button is held, and an up without a down is dropped.
                if (event.button.button == SDL_BUTTON_LEFT && !mouseDown_) {
                    mouseDown_ = true;
                    input.InjectTouchDown(kMousePointer, MouseToPixels(event.button.x, event.button.y));
                }
                break;
            case SDL_MOUSEMOTION:
                if (mouseDown_) input.InjectTouchMove(kMousePointer, MouseToPixels(event.motion.x, event.motion.y));
                break;
            case SDL_MOUSEBUTTONUP:
                if (event.button.button == SDL_BUTTON_LEFT && mouseDown_) {
                    mouseDown_ = false;
                    input.InjectTouchUp(kMousePointer, MouseToPixels(event.button.x, event.button.y));
                }
                break;
            case SDL_FINGERDOWN:
                input.InjectTouchDown(event.tfinger.fingerId, TouchToPixels(event.tfinger.x, event.tfinger.y));
                break;
            case SDL_FINGERMOTION:
                input.InjectTouchMove(event.tfinger.fingerId, TouchToPixels(event.tfinger.x, event.tfinger.y));
                break;
            case SDL_FINGERUP:
                input.InjectTouchUp(event.tfinger.fingerId, TouchToPixels(event.tfinger.x, event.tfinger.y));
                break;
            default: break;
        }
    }
}

void SdlPlatform::HandleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED: RefreshDrawableSize(); break;
        case SDL_WINDOWEVENT_MINIMIZED:
            minimised_ = true;
            UpdatePause();
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            minimised_ = false;
            RefreshDrawableSize();
            UpdatePause();
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            hadFocus_ = true;
            focusLost_ = false;
            UpdatePause();
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // Copies hadFocus_ instead of setting true, so a loss reported before the first gain
            // does not pause. hadFocus_ is not cleared again, so after one gain every later loss
            // counts.
            focusLost_ = hadFocus_;
            UpdatePause();
            break;
        default: break;
    }
}

// Recomputed from all the flags at each change, so causes can overlap: a window both minimised and
// in the background stays paused until both clear. With pauseOnFocusLoss_ off, focus is still
// tracked but has no effect.
void SdlPlatform::UpdatePause() { AppPause::SetPaused(minimised_ || inBackground_ || (pauseOnFocusLoss_ && focusLost_)); }

void SdlPlatform::SwapBuffers() { SDL_GL_SwapWindow(window_); }

void SdlPlatform::SetScreenSaverEnabled(bool enabled) {
    if (enabled) {
        SDL_EnableScreenSaver();
    } else {
        SDL_DisableScreenSaver();
    }
}

// The haptic device is used only when the gamepads report false. It takes a single strength from 0
// to 1, so the stronger of the two is played: 0.3 and 0.8 give 0.8.
void SdlPlatform::Rumble(float lowFrequency, float highFrequency, uint32_t milliseconds) {
    if (gamepads_.Rumble(lowFrequency, highFrequency, milliseconds)) return;
    if (haptic_) SDL_HapticRumblePlay(haptic_, std::clamp(std::max(lowFrequency, highFrequency), 0.0f, 1.0f), milliseconds);
}

#ifdef __EMSCRIPTEN__
// The drawable follows the canvas's new size through the page's resize events.
void SdlPlatform::SetFullscreen(bool fullscreen) { PageSetFullscreen(fullscreen); }

bool SdlPlatform::IsFullscreen() const { return PageIsFullscreen(); }
#else
// A refusal is only logged. The sizes are reread at once either way, so code later in the same
// frame need not wait for the resize event.
void SdlPlatform::SetFullscreen(bool fullscreen) {
    if (SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
        Log::Warningf("Could not {} full screen: {}", fullscreen ? "go" : "leave", SDL_GetError());
    RefreshDrawableSize();
}

bool SdlPlatform::IsFullscreen() const {
    return (SDL_GetWindowFlags(window_) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP)) != 0;
}
#endif

}  // namespace engine
