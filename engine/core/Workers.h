#pragma once
// How background work (sound decoding, icon and rock pictures) is started: on threads of its own
// where the platform has threads; where it has none (a page built without them), deferred, so it runs
// on the thread that first waits for its result. Where there are no threads, asking std::async for one
// must be avoided rather than caught: the standard library then waits forever for the thread it
// could not make.

#include <future>

namespace engine {

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
inline constexpr std::launch kWorkerLaunch = std::launch::deferred;
#else
inline constexpr std::launch kWorkerLaunch = std::launch::async;
#endif

}  // namespace engine
