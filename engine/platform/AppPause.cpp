#include "engine/platform/AppPause.h"

#include <map>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
std::map<int, AppPause::Listener>& Listeners() {
    static std::map<int, AppPause::Listener> listeners;
    return listeners;
}
int nextListenerId = 1;
}  // namespace

void AppPause::SetPaused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    if (paused) {
        savedTimeScale_ = Time::TimeScale();
        Time::SetTimeScale(0.0f);
        Log::Info("Application paused");
    } else {
        // Something that set its own time scale during the pause keeps it.
        if (Time::TimeScale() == 0.0f) Time::SetTimeScale(savedTimeScale_);
        Log::Info("Application resumed");
    }
    // Copy: a listener may unsubscribe while being told.
    const auto listeners = Listeners();
    for (const auto& [id, listener] : listeners) {
        if (listener) listener(paused);
    }
}

int AppPause::Subscribe(Listener listener) {
    const int id = nextListenerId++;
    Listeners().emplace(id, std::move(listener));
    return id;
}

void AppPause::Unsubscribe(int id) { Listeners().erase(id); }

}  // namespace engine
