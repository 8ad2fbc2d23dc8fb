#include "engine/platform/PlatformSetup.h"

#include <SDL.h>

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/AppPause.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/platform/Input.h"
#include "engine/platform/SdlPlatform.h"
#include "engine/render/RenderSystem.h"

namespace engine {

std::unique_ptr<PlatformSetup> PlatformSetup::Create(const PlatformOptions& options, std::string& error) {
    auto setup = std::make_unique<PlatformSetup>(CreateKey{});
    setup->headless_ = options.headless;
    if (options.headless) {
        setup->platform_ = std::make_unique<HeadlessPlatform>();
    } else {
        std::unique_ptr<SdlPlatform> window = SdlPlatform::Open(options, error);
        if (!window) return nullptr;
        setup->platform_ = std::move(window);
    }
    setup->input_ = std::make_unique<Input>();
    setup->input_->SetEventSource(setup->platform_.get());
    setup->physics_ = std::make_unique<PhysicsWorld>();
    setup->render_ = std::make_unique<RenderSystem>(*setup->platform_, options.headless ? RenderMode::Null : RenderMode::Gl);
    return setup;
}

PlatformSetup::PlatformSetup(CreateKey) {}

PlatformSetup::~PlatformSetup() {
    Uninstall();
    // Render state goes before the window that owns its context.
    render_.reset();
    physics_.reset();
    input_.reset();
    platform_.reset();
}

void PlatformSetup::Install(Engine& engine) {
    Uninstall();
    installedIn_ = &engine;
    engine.AddSystem(*input_);
    engine.AddSystem(*physics_);
    engine.AddSystem(*render_);
}

void PlatformSetup::Uninstall() {
    if (!installedIn_) return;
    installedIn_->RemoveSystem(*render_);
    installedIn_->RemoveSystem(*physics_);
    installedIn_->RemoveSystem(*input_);
    installedIn_ = nullptr;
}

int PlatformSetup::Run(Engine& engine, long maxFrames) {
    long frames = 0;
    auto more = [&] { return !engine.QuitRequested() && (maxFrames <= 0 || frames < maxFrames); };
    if (headless_) {
        while (more()) {
            engine.Tick(engine.Config().fixedStep);
            ++frames;
        }
        return 0;
    }
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    float dt = engine.Config().fixedStep;  // the first frame has no measured predecessor
    while (more()) {
        engine.Tick(dt);
        ++frames;
        // A minimised window may present without waiting; do not spin.
        if (AppPause::IsPaused()) SDL_Delay(16);
        const Uint64 now = SDL_GetPerformanceCounter();
        const double seconds = static_cast<double>(now - last) / frequency;
        frameStats_.Add(seconds);
        dt = static_cast<float>(seconds);
        last = now;
    }
    return 0;
}

}  // namespace engine
