/*
 * Writes into the waiting coroutine's promise which kind of wait it is in and when that ends, for
 * the scheduler to compare with the clocks.
 */
#include "engine/core/Routine.h"

#include "engine/core/Time.h"

namespace engine {

void WaitForSeconds::await_suspend(Routine::Handle h) const noexcept {
    h.promise().waitKind = Routine::WaitKind::Seconds;
    h.promise().resumeAt = Time::Now() + static_cast<double>(seconds);
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const noexcept {
    h.promise().waitKind = Routine::WaitKind::RealSeconds;
    h.promise().resumeAt = Time::UnscaledNow() + static_cast<double>(seconds);
}

void NextFrame::await_suspend(Routine::Handle h) const noexcept {
    h.promise().waitKind = Routine::WaitKind::Frames;
    // Suspended in frame 7, it is due from frame 8.
    h.promise().resumeFrame = Time::FrameCount() + 1;
}

}  // namespace engine
