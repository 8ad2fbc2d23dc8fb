// The frame loop of the page. A browser owns the loop: the game gets one call per display frame
// (requestAnimationFrame) and must return from it, so the windowed loop's body runs here once per call
// and the browser does the waiting the desktop loop does with SDL_Delay. The idle rate is kept by
// skipping calls, unless an event is waiting, so a touch is still answered in the next frame.

#include <string>

#include <emscripten.h>

#include <SDL.h>

#include "engine/core/Engine.h"
#include "engine/platform/AppPause.h"
#include "engine/platform/Input.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlatformSetup.h"
#include "engine/render/RenderSystem.h"

namespace engine {

namespace {

struct PageLoopState {
    PlatformSetup* setup = nullptr;
    Engine* engine = nullptr;
    double lastStart = 0.0;  // seconds, emscripten_get_now() / 1000
    float dt = 0.0f;
    glm::ivec2 screen{};
    bool drawnOnce = false;
};

PageLoopState loop;

bool EventWaiting() {
    SDL_PumpEvents();
    return SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0;
}

}  // namespace

void PlatformSetup::PageFrame() {
    const double now = emscripten_get_now() / 1000.0;
    if (loop.lastStart > 0.0) {
        const double since = now - loop.lastStart;
        // Half a display frame of slack: the browser's calls come at the display's rate, not exactly.
        if (pacer_.Mode() != PaceMode::Active && since + 0.008 < pacer_.Period() && !EventWaiting()) return;
        frameStats_.Add(since);
        loop.dt = static_cast<float>(since);
    }
    loop.lastStart = now;
    render_->SetDrawing(pacer_.ShouldDraw());
    loop.engine->Tick(loop.dt);
    if (!loop.drawnOnce && pacer_.ShouldDraw()) {
        loop.drawnOnce = true;
        // The page's loading screen stays until there is a picture to take its place.
        EM_ASM({ if (Module.firstFrame) Module.firstFrame(); });
    }
    frameStats_.NoteDrawCalls(render_->GetRenderer().Stats().drawCalls);
    const glm::ivec2 size = platform_->ScreenSize();
    const bool activity = input_->Busy() || size != loop.screen || (activityProbe_ && activityProbe_());
    loop.screen = size;
    pacer_.Update(emscripten_get_now() / 1000.0, !AppPause::IsPaused(), activity);
    if (loop.engine->QuitRequested()) {
        // A page has no end of its own: the game starts again, from what it saved.
        emscripten_cancel_main_loop();
        EM_ASM({ Module.restartPage(); });
    }
}

int PlatformSetup::RunInPage(Engine& engine) {
    loop.setup = this;
    loop.engine = &engine;
    loop.dt = engine.Config().fixedStep;  // the first frame has no measured predecessor
    loop.screen = platform_->ScreenSize();
    pacer_ = FramePacer(PaceSettings{});
    // Frames at the display's rate; an uncapped run (frame figures) takes them as fast as they come.
    emscripten_set_main_loop_arg([](void* self) { static_cast<PlatformSetup*>(self)->PageFrame(); }, this, 0, false);
    if (!frameCap_) emscripten_set_main_loop_timing(EM_TIMING_SETTIMEOUT, 0);
    // Leaves main() without running what follows it: the objects main() made stay alive for the frames.
    emscripten_exit_with_live_runtime();
    return 0;
}

}  // namespace engine

// The frame-time figures so far, for the page's measurements (Module.ccall('page_frame_summary', 'string')).
extern "C" EMSCRIPTEN_KEEPALIVE const char* page_frame_summary() {
    static std::string summary;
    summary = engine::loop.setup ? engine::loop.setup->Frames().Summary() : std::string();
    return summary.c_str();
}
