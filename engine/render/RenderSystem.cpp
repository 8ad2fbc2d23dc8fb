/*
 * Picks a backend once at construction, then turns each frame into a fixed sequence: take the
 * platform's size, render the scene, run the overlay passes, write the waiting screenshots, swap
 * buffers. Render and CaptureNow share DrawFrame for the drawing and WriteFrame for the readback,
 * which returns the last drawn frame and so must come after it.
 */
#include "engine/render/RenderSystem.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/OsServices.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Screen.h"
#include "engine/render/GlBackend.h"
#include "engine/render/NullBackend.h"
#include "engine/render/Screenshot.h"

namespace engine {

namespace {
// Never returns null: a missing context or a failed GL setup is logged and ends in the null
// backend, as does asking for it outright.
std::unique_ptr<RenderBackend> MakeBackend(Platform& platform, RenderMode mode) {
    if (mode == RenderMode::Gl) {
        if (!platform.HasGraphicsContext()) {
            Log::Warning("No graphics context: rendering with the null backend");
        } else {
            std::string error;
            if (auto gl = GlBackend::Create(error)) return gl;
            Log::Errorf("{}; rendering with the null backend", error);
        }
    }
    return std::make_unique<NullBackend>();
}
}  // namespace

RenderSystem::RenderSystem(Platform& platform, RenderMode mode)
    : platform_(platform), renderer_(std::make_unique<Renderer>(MakeBackend(platform, mode))) {
    // Gives code that runs before the first frame a real screen size.
    Screen::SetSize(platform_.ScreenSize());
}

RenderSystem::~RenderSystem() = default;

void RenderSystem::DrawFrame() {
    Screen::SetSize(platform_.ScreenSize());
    renderer_->Render(Screen::Size());
    for (size_t i = 0; i < overlays_.size(); ++i) {
        // The copy keeps the callable alive if the pass removes itself or adds another, which may
        // reallocate the vector; indexing survives that too, where an iterator would not.
        const auto pass = overlays_[i].second;
        pass(Screen::Size());
    }
}

int RenderSystem::AddOverlayPass(std::function<void(glm::ivec2)> pass) {
    overlays_.emplace_back(nextOverlayId_, std::move(pass));
    return nextOverlayId_++;
}

void RenderSystem::RemoveOverlayPass(int id) {
    std::erase_if(overlays_, [id](const auto& entry) { return entry.first == id; });
}

void RenderSystem::Render() {
    if (!drawing_) return;
    DrawFrame();
    // Every screenshot asked for since the last frame gets this one: none is dropped when two come
    // less than a frame apart.
    const std::vector<std::filesystem::path> paths = std::move(pendingScreenshots_);
    pendingScreenshots_.clear();
    for (const std::filesystem::path& path : paths) {
        std::string error;
        if (WriteFrame(path, error)) {
            Log::Infof("Screenshot written to {}", path.string());
        } else {
            Log::Error(error);
        }
    }
    // Swapping comes after the readback because GL leaves the back buffer undefined once it is
    // swapped.
    platform_.SwapBuffers();
    if (!firstFramePresented_) {
        firstFramePresented_ = true;
        Log::Infof("First frame presented {} ms after start", OsServices::MillisecondsSinceProcessStart());
    }
}

void RenderSystem::RequestScreenshot(std::filesystem::path path) { pendingScreenshots_.push_back(std::move(path)); }

bool RenderSystem::CaptureNow(const std::filesystem::path& path, std::string& error) {
    // Draws even while SetDrawing is off, and leaves requested screenshots waiting for Render.
    DrawFrame();
    return WriteFrame(path, error);
}

bool RenderSystem::WriteFrame(const std::filesystem::path& path, std::string& error) {
    glm::ivec2 size;
    std::vector<uint8_t> pixels;
    if (!renderer_->Backend().ReadPixels(size, pixels)) {
        error = fmt::format("Screenshot \"{}\" needs the GL backend; nothing was drawn to read back", path.string());
        return false;
    }
    return Screenshot::WritePng(path, size, pixels, error);
}

}  // namespace engine
