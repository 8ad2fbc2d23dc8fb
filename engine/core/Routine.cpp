/*
 * Keeps ended routines' frames in free lists by size and hands them to later routines. The wait
 * types here only record in the promise what the routine waits for and when it is due; the
 * scheduler compares that with the clock on a later pass.
 */
#include "engine/core/Routine.h"

#include <array>
#include <new>
#include <vector>

#include "engine/core/Time.h"

namespace engine {

namespace {

constexpr std::size_t kFrameStep = 64;
constexpr std::size_t kFrameClasses = 16;  // frames up to 1 KiB are kept

// Set once the thread's pool is gone: a routine ended by a later destructor frees its own frame.
thread_local bool poolGone = false;

struct FramePool {
    std::array<std::vector<void*>, kFrameClasses> free;
    ~FramePool() {
        poolGone = true;
        for (std::vector<void*>& blocks : free) {
            for (void* block : blocks) ::operator delete(block);
        }
    }
};

FramePool* Pool() {
    if (poolGone) return nullptr;
    thread_local FramePool pool;
    return &pool;
}

// Sizes round up to steps of 64 bytes: 64 gives class 0, 65 gives class 1, 1024 gives class 15,
// and 1025 gives class 16, the first that is not kept.
std::size_t ClassOf(std::size_t size) { return (size + kFrameStep - 1) / kFrameStep - 1; }

}  // namespace

void* RoutineFrames::Take(std::size_t size) {
    const std::size_t kind = ClassOf(size);
    FramePool* pool = Pool();
    if (kind >= kFrameClasses || !pool) return ::operator new(kind < kFrameClasses ? (kind + 1) * kFrameStep : size);
    std::vector<void*>& blocks = pool->free[kind];
    // A new block gets the full size of its class, 128 bytes for a frame of 100, so it can later
    // serve any frame of that class.
    if (blocks.empty()) return ::operator new((kind + 1) * kFrameStep);
    void* block = blocks.back();
    blocks.pop_back();
    return block;
}

void RoutineFrames::Give(void* frame, std::size_t size) noexcept {
    const std::size_t kind = ClassOf(size);
    FramePool* pool = Pool();
    if (kind >= kFrameClasses || !pool) {
        ::operator delete(frame);
        return;
    }
    std::vector<void*>& blocks = pool->free[kind];
    // Growing the list can throw, which must not leave a noexcept function; the block is then
    // freed instead of kept.
    try {
        blocks.push_back(frame);
    } catch (...) {
        ::operator delete(frame);
    }
}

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
    // A routine that suspends in frame 10 is due from frame 11, so it cannot be resumed twice in
    // one frame.
    h.promise().resumeFrame = Time::FrameCount() + 1;
}

}  // namespace engine
