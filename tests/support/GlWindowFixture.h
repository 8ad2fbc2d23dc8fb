#pragma once
// The screenshot cases' common ground: a real window with the GL backend, installed into an engine
// as the executable installs it (input, physics, renderer), optionally with the interface drawn over
// the frame; an in-memory store; a fixed tick count; a scratch folder of the case's own; and the
// pictures read back from the frame. The PNGs stay in <build>/screenshots for a look.
//
// A case that cannot open its window (no display, no GL, a display too small) fails under CTest and
// skips by hand (DisplayRequired.h). The window ignores losing the focus: on a display shared by many
// cases at once another case's window can take it, and the pause that follows stops game time.

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Engine.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlatformSetup.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/store/KeyValueStore.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiRenderer.h"
#include "engine/ui/UiSystem.h"
#include "game/core/TickCount.h"
#include "support/DisplayRequired.h"

namespace glshots {

inline std::filesystem::path OutputDir() {
    const char* dir = std::getenv("GL_TEST_OUTPUT_DIR");
    return dir ? std::filesystem::path(dir) : std::filesystem::path("screenshots");
}

// A folder for one case only: cases run in parallel processes, each with fixtures at its own addresses.
inline std::filesystem::path ScratchFolder(const std::string& kind, const void* owner) {
    return std::filesystem::temp_directory_path() /
           (kind + "_" + std::to_string(::getpid()) + "_" + std::to_string(reinterpret_cast<uintptr_t>(owner)));
}

// A frame read back, top row first; points are screen pixels with the origin at the bottom left, as
// the interface's rectangles.
struct Picture {
    glm::ivec2 size{0};
    std::vector<uint8_t> rgba;

    // Colour from 0 to 1; points off the picture take the nearest edge pixel.
    glm::vec3 At(int x, int yFromBottom) const { return glm::vec3(Rgb({x, yFromBottom})) / 255.0f; }
    // Colour from 0 to 255.
    glm::ivec3 Rgb(glm::vec2 p) const {
        if (size.x <= 0 || size.y <= 0 || rgba.size() < static_cast<size_t>(size.x) * static_cast<size_t>(size.y) * 4) {
            ADD_FAILURE() << "no picture was read";
            return {};
        }
        const int x = std::clamp(static_cast<int>(p.x), 0, size.x - 1);
        const int y = std::clamp(size.y - 1 - static_cast<int>(p.y), 0, size.y - 1);
        const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(size.x) + static_cast<size_t>(x)) * 4;
        return {rgba[i], rgba[i + 1], rgba[i + 2]};
    }
    // Mean luminance over a small square around a point.
    float Luminance(glm::vec2 p, int radius = 3) const {
        float sum = 0.0f;
        int n = 0;
        for (int dy = -radius; dy <= radius; ++dy) {
            for (int dx = -radius; dx <= radius; ++dx) {
                const glm::vec3 c = At(static_cast<int>(p.x) + dx, static_cast<int>(p.y) + dy);
                sum += 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b;
                ++n;
            }
        }
        return sum / static_cast<float>(n);
    }
};

class GlWindowFixture : public ::testing::Test {
protected:
    ~GlWindowFixture() override {
        engine::KeyValueStore::SetShared(nullptr);
        game::TickCount::Fix(std::nullopt);
        if (!folder.empty()) {
            std::error_code ignored;
            std::filesystem::remove_all(folder, ignored);
        }
    }
    void TearDown() override { CloseWindow(); }

    // The store shared and the tick count fixed, as the case's first steps.
    void UseStore(uint32_t tickCount) {
        engine::KeyValueStore::SetShared(&store);
        game::TickCount::Fix(tickCount);
    }
    // An empty scratch folder named `kind`, removed with the fixture.
    const std::filesystem::path& MakeFolder(const std::string& kind) {
        folder = ScratchFolder(kind, this);
        std::filesystem::create_directories(folder);
        return folder;
    }

    // Opens a window of `size` (the platform's default size when none is given). False, with the case
    // failed or skipped, when it cannot be opened as asked.
    bool OpenWindow(const char* title, std::optional<glm::ivec2> size = std::nullopt) {
        engine::PlatformOptions options;
        options.title = title;
        options.pauseOnFocusLoss = false;
        if (size) {
            options.width = size->x;
            options.height = size->y;
        }
        std::string error;
        platform = engine::PlatformSetup::Create(options, error);
        const bool opened = platform != nullptr;
        const bool withGl = opened && !platform->Render().IsNull();
        // A display smaller than the window shrinks it, and the picture would not be the size checked.
        const bool fits = withGl && (!size || platform->GetPlatform().ScreenSize() == *size);
        if (!fits) platform.reset();
        [&] {
            GL_CASE_REQUIRES(opened, "no display: " << error);
            GL_CASE_REQUIRES(withGl, "no GL context");
            GL_CASE_REQUIRES(fits, "the display cannot hold a " << size->x << "x" << size->y << " window");
        }();
        return fits;
    }
    // Installs the window's backends into the engine; with `withInterface`, the interface system too,
    // drawn over each frame.
    void Install(bool withInterface) {
        platform->Install(engine);
        if (!withInterface) return;
        engine.AddSystem(ui);
        uiRenderer = std::make_unique<engine::UiRenderer>(ui, engine::UiBackend::OpenGL);
        pass = platform->Render().AddOverlayPass([this](glm::ivec2 viewport) { uiRenderer->Draw(viewport.x, viewport.y); });
    }
    // Helpers drawn by the interface (ad or review presenters, say) go after its renderer, before it.
    virtual void BeforeTheInterfaceGoes() {}
    void CloseWindow() {
        if (!platform) return;
        engine.UnloadScenes();
        if (pass >= 0) {
            platform->Render().RemoveOverlayPass(pass);
            uiRenderer.reset();
            BeforeTheInterfaceGoes();
            engine.RemoveSystem(ui);
            pass = -1;
        }
        platform->Uninstall();
        platform.reset();
    }

    // Game time in frames of `frame` seconds, every one of them drawn (the tall window draws slowly).
    void SecondsInFrames(float seconds, float frame) {
        for (; seconds > 1e-4f; seconds -= frame) engine.Tick(std::min(seconds, frame));
    }
    // "<kind>_<width>x<height>.png" for a window of `size`.
    static std::string ShotName(const std::string& kind, glm::ivec2 size) {
        return kind + "_" + std::to_string(size.x) + "x" + std::to_string(size.y) + ".png";
    }
    // Draws the current frame, writes it as `fileName` in the output folder and reads it back.
    Picture Capture(const std::string& fileName) {
        std::string error;
        EXPECT_TRUE(platform->Render().CaptureNow(OutputDir() / fileName, error)) << error;
        Picture picture;
        EXPECT_TRUE(platform->Render().GetRenderer().Backend().ReadPixels(picture.size, picture.rgba));
        return picture;
    }

    engine::KeyValueStore store = engine::KeyValueStore::InMemory();
    engine::Engine engine{engine::EngineConfig{}};
    engine::TweenManager tweens{engine};
    engine::UiSystem ui;
    std::unique_ptr<engine::UiRenderer> uiRenderer;
    std::unique_ptr<engine::PlatformSetup> platform;
    int pass = -1;
    std::filesystem::path folder;
};

}  // namespace glshots
