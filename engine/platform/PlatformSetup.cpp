/*
 * Builds the platform, input, physics and render objects, registers them with an engine and drives
 * its frames. A windowed frame ticks the engine, tells the pacer about activity and pausing,
 * sleeps out the rest of the period and hands the measured time to the next tick; a headless one
 * just ticks by the fixed step. Input and the renderer refer to the platform, so it is created
 * first and destroyed last. An engine must outlive its installed setup, because the destructor
 * unregisters from it.
 */
#include "engine/platform/PlatformSetup.h"

#include <SDL.h>

#include <algorithm>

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
    setup->frameCap_ = options.frameCap;
    if (options.headless) {
        setup->platform_ = std::make_unique<HeadlessPlatform>();
    } else {
        std::unique_ptr<SdlPlatform> window = SdlPlatform::Open(options, error);
        // The half-built setup is destroyed on this return; Uninstall then does nothing, as no
        // engine has been set.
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
    // Installing again, even into another engine, first removes the systems from the old one, so
    // they are not registered twice.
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

namespace {

// The display's own rate where it reports one; 60 Hz where it does not (Xvfb reports 0); no cap at all
// for a run that measures its frames.
PaceSettings PaceSettingsFor(Platform& platform, bool frameCap) {
    PaceSettings settings;
    if (!frameCap) {
        // A zero period leaves no time to wait in Active mode; idle and hidden frames still use
        // idlePeriod.
        settings.displayPeriod = 0.0;
        return settings;
    }
    int display = 0;
    // SDL returns a negative index on failure, which max turns into display 0.
    if (auto* window = dynamic_cast<SdlPlatform*>(&platform)) display = std::max(0, SDL_GetWindowDisplayIndex(window->Window()));
    SDL_DisplayMode mode{};
    // A failed query or a rate below 30 keeps the default 1/60 s; a 144 Hz display gives about 6.9
    // ms.
    if (SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate >= 30)
        settings.displayPeriod = 1.0 / mode.refresh_rate;
    return settings;
}

}  // namespace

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
#ifdef __EMSCRIPTEN__
    if (maxFrames <= 0) return RunInPage(engine);
#endif
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    auto seconds = [frequency](Uint64 counter) { return static_cast<double>(counter) / frequency; };
    pacer_ = FramePacer(PaceSettingsFor(*platform_, frameCap_));
    Uint64 last = SDL_GetPerformanceCounter();
    float dt = engine.Config().fixedStep;  // the first frame has no measured predecessor
    glm::ivec2 screen = platform_->ScreenSize();
    while (more()) {
        render_->SetDrawing(pacer_.ShouldDraw());
        engine.Tick(dt);
        frameStats_.NoteDrawCalls(render_->GetRenderer().Stats().drawCalls);
        ++frames;
        const glm::ivec2 size = platform_->ScreenSize();
        // The probe is asked only when neither input nor a resize has already made the frame
        // active.
        const bool activity = input_->Busy() || size != screen || (activityProbe_ && activityProbe_());
        screen = size;
        const double frameEnd = seconds(SDL_GetPerformanceCounter());
        pacer_.Update(frameEnd, !AppPause::IsPaused(), activity);
        // Here `last` is still this frame's start: at 60 Hz, 4.2 ms of work leaves about 12.47 ms,
        // cut to 12 whole milliseconds for the sleep.
        const double wait = pacer_.Period() - (frameEnd - seconds(last));
        if (wait > 0.0005) {
            const auto ms = static_cast<Uint32>(wait * 1000.0);
            // Idle and hidden frames sleep on the event queue, so a touch or a key is answered at once.
            if (pacer_.Mode() == PaceMode::Active) {
                SDL_Delay(ms);
            } else {
                // The null pointer leaves the waking event in SDL's queue, where the next frame's
                // polling finds it.
                SDL_WaitEventTimeout(nullptr, static_cast<int>(ms));
            }
        }
        const Uint64 now = SDL_GetPerformanceCounter();
        // Measured after the sleep, so dt spans start to start; an undisturbed idle frame passes
        // about 2 seconds to the next Tick.
        const double elapsed = static_cast<double>(now - last) / frequency;
        frameStats_.Add(elapsed);
        dt = static_cast<float>(elapsed);
        last = now;
    }
    return 0;
}

}  // namespace engine
