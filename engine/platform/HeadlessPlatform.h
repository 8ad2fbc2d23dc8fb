#pragma once
// No window and no GPU: a virtual 1080x1920 portrait screen. Input comes only from injected events.

#include "engine/platform/Platform.h"

namespace engine {

class HeadlessPlatform final : public Platform {
public:
    explicit HeadlessPlatform(glm::ivec2 screenSize = {1080, 1920}) : size_(screenSize) {}

    std::string_view BackendName() const override { return "headless"; }
    bool HasGraphicsContext() const override { return false; }
    void PollEvents(Input&) override {}
    void SwapBuffers() override { ++framesPresented_; }
    glm::ivec2 ScreenSize() const override { return size_; }
    void SetScreenSaverEnabled(bool enabled) override { screenSaverEnabled_ = enabled; }
    // The virtual screen keeps its size; it only remembers the mode, as a window's flag would.
    void SetFullscreen(bool fullscreen) override { fullscreen_ = fullscreen; }
    bool IsFullscreen() const override { return fullscreen_; }

    void SetScreenSize(glm::ivec2 size) { size_ = size; }
    bool ScreenSaverEnabled() const { return screenSaverEnabled_; }
    int FramesPresented() const { return framesPresented_; }

private:
    glm::ivec2 size_;
    bool screenSaverEnabled_ = true;
    bool fullscreen_ = false;
    int framesPresented_ = 0;
};

}  // namespace engine
