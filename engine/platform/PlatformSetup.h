#pragma once
// One-call set-up of the backends for an executable or a test:
//
//   std::string error;
//   auto setup = engine::PlatformSetup::Create(options, error);   // SDL window, or headless
//   if (!setup) { print error; return 1; }
//   setup->Install(engine);   // Input, PhysicsWorld, RenderSystem, in frame order
//   ... register scenes, load the first one ...
//   return setup->Run(engine);   // frame loop until quit
//
// Install registers Input first (so its BeginFrame runs before any other system's) and the render
// system last (it presents the frame). Systems the caller adds later still run before rendering
// only if added before Install; add them first, or draw them through RenderSystem::AddOverlayPass.

#include <memory>
#include <string>

#include <functional>

#include "engine/core/FrameStats.h"
#include "engine/platform/FramePacer.h"
#include "engine/platform/PlatformOptions.h"

namespace engine {

class Engine;
class Input;
class Platform;
class PhysicsWorld;
class RenderSystem;

class PlatformSetup {
public:
    // Headless when options.headless; otherwise an SDL window, or nullptr with `error` set.
    static std::unique_ptr<PlatformSetup> Create(const PlatformOptions& options, std::string& error);
    ~PlatformSetup();
    PlatformSetup(const PlatformSetup&) = delete;
    PlatformSetup& operator=(const PlatformSetup&) = delete;

    void Install(Engine& engine);
    void Uninstall();

    // Runs frames until the engine is asked to quit (or `maxFrames` frames, when positive). Windowed
    // runs tick with measured real time; headless runs with the engine's fixed step. Returns 0.
    int Run(Engine& engine, long maxFrames = 0);
    // Real time between the starts of consecutive frames of windowed runs (the first has none).
    const FrameStats& Frames() const { return frameStats_; }
    // Windowed runs ask this after each frame whether something needs smooth motion beyond input
    // (running tweens, say); without it, only input keeps the full frame rate. See FramePacer.
    void SetActivityProbe(std::function<bool()> probe) { activityProbe_ = std::move(probe); }
    const FramePacer& Pacer() const { return pacer_; }

    Platform& GetPlatform() { return *platform_; }
    Input& GetInput() { return *input_; }
    PhysicsWorld& Physics() { return *physics_; }
    RenderSystem& Render() { return *render_; }
    bool IsHeadless() const { return headless_; }

    class CreateKey {
        friend class PlatformSetup;
        CreateKey() = default;
    };
    explicit PlatformSetup(CreateKey);

private:
    // The page's loop (engine/platform/page): the browser calls PageFrame once per display frame, and
    // RunInPage returns to it for good, leaving what the caller made alive.
    int RunInPage(Engine& engine);
    void PageFrame();

    std::unique_ptr<Platform> platform_;
    std::unique_ptr<Input> input_;
    std::unique_ptr<PhysicsWorld> physics_;
    std::unique_ptr<RenderSystem> render_;
    FrameStats frameStats_;
    FramePacer pacer_;
    std::function<bool()> activityProbe_;
    Engine* installedIn_ = nullptr;
    bool headless_ = true;
    bool frameCap_ = true;
};

}  // namespace engine
