/*
 * Tracks the newest backend as current and goes back to the previous one on destruction, so
 * backends should be destroyed newest first.
 */
#include "engine/platform/Platform.h"

#include "engine/core/Engine.h"

namespace engine {

Platform::Platform() : previous_(current_) { current_ = this; }

Platform::~Platform() {
    if (current_ == this) current_ = previous_;
}

void Platform::Quit() {
    if (Engine* engine = Engine::Current()) engine->RequestQuit();
}

}  // namespace engine
