#pragma once
// The last step of every frame: updates the screen size from the platform, builds and draws the
// frame, writes any requested screenshot, and presents. With a platform that has no graphics context
// (headless) it uses the null backend: the draw list is still built and counted.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/render/Renderer.h"

namespace engine {

class Platform;

enum class RenderMode { Gl, Null };

class RenderSystem : public EngineSystem {
public:
    // Gl mode falls back to Null (with a logged reason) when the platform has no context or the
    // shaders do not build.
    RenderSystem(Platform& platform, RenderMode mode);
    ~RenderSystem() override;

    Renderer& GetRenderer() { return *renderer_; }
    bool IsNull() const { return renderer_->Backend().IsNull(); }

    void Render() override;
    // Off: frames are neither drawn nor presented (a hidden window); a pending screenshot waits.
    void SetDrawing(bool drawing) { drawing_ = drawing; }

    // Drawn after the scene, before screenshots and presenting (the UI canvas, debug views).
    // Returns an id for RemoveOverlayPass.
    int AddOverlayPass(std::function<void(glm::ivec2 viewport)> pass);
    void RemoveOverlayPass(int id);

    // Writes the next drawn frame to `path`; the outcome is logged. Null mode logs an error.
    void RequestScreenshot(std::filesystem::path path);
    // Draws the current state now and writes it, without presenting; false with `error` set on failure.
    bool CaptureNow(const std::filesystem::path& path, std::string& error);

private:
    bool WriteFrame(const std::filesystem::path& path, std::string& error);
    void DrawFrame();

    std::vector<std::pair<int, std::function<void(glm::ivec2)>>> overlays_;
    int nextOverlayId_ = 1;

    Platform& platform_;
    std::unique_ptr<Renderer> renderer_;
    std::vector<std::filesystem::path> pendingScreenshots_;  // all written at the next drawn frame
    bool firstFramePresented_ = false;
    bool drawing_ = true;
};

}  // namespace engine
