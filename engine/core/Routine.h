#pragma once
// Timed routines: C++20 coroutines that wait in scaled game time between their steps.
//
//   Routine GameManager::DelayedLevelSwitch(float delay, bool replay) {
//       co_await WaitForSeconds(delay);
//       ...
//   }
//   StartRoutine(DelayedLevelSwitch(2.0f, false));
//
// A routine runs at once up to its first wait; the engine resumes it in the frame its wait is over
// (after the components' Update). `co_await OtherRoutine()` runs the other one to its end first.

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

using RoutineHandle = uint64_t;  // 0 is no routine

// Where routines' frames live: blocks of a few sizes kept for reuse once a routine ends, so starting
// the routines of a frame in play (a pause, a delayed paint) takes memory the game already holds.
// Frames larger than the largest size go to the heap. One pool per thread: routines never cross.
struct RoutineFrames {
    static void* Take(std::size_t size);
    static void Give(void* frame, std::size_t size) noexcept;
};

class Routine {
public:
    enum class WaitKind { None, Seconds, RealSeconds, Frames, Until };

    struct promise_type {
        WaitKind waitKind = WaitKind::None;
        double resumeAt = 0.0;  // scaled or real time, by waitKind
        uint64_t resumeFrame = 0;
        std::function<bool()> until;
        std::coroutine_handle<promise_type> parent;  // the routine awaiting this one
        std::coroutine_handle<promise_type> child;   // the routine this one awaits
        std::exception_ptr exception;

        static void* operator new(std::size_t size) { return RoutineFrames::Take(size); }
        static void operator delete(void* frame, std::size_t size) noexcept { RoutineFrames::Give(frame, size); }

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> done) noexcept {
                promise_type& p = done.promise();
                if (p.parent) {
                    p.parent.promise().child = nullptr;
                    return p.parent;
                }
                return std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle handle) : handle_(handle) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, nullptr);
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool Valid() const { return static_cast<bool>(handle_); }
    bool Done() const { return !handle_ || handle_.done(); }
    Handle Release() { return std::exchange(handle_, nullptr); }

    // Awaiting another routine: it starts at once and the awaiting one goes on when it ends.
    struct Awaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(Handle parent) noexcept {
            child.promise().parent = parent;
            parent.promise().child = child;
            parent.promise().waitKind = WaitKind::None;
            return child;
        }
        void await_resume() const {
            if (child && child.promise().exception) std::rethrow_exception(child.promise().exception);
        }
    };
    Awaiter operator co_await() & noexcept { return Awaiter{handle_}; }
    Awaiter operator co_await() && noexcept { return Awaiter{handle_}; }

private:
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = nullptr;
    }
    Handle handle_;
};

// Waits this many seconds of scaled game time (stalls while the time scale is 0).
struct WaitForSeconds {
    explicit WaitForSeconds(float s) : seconds(s) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// Waits this many seconds of real time, whatever the time scale.
struct WaitForSecondsRealtime {
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// Waits until the next frame's routine step.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// Waits until the predicate holds; checked once per frame.
struct WaitUntil {
    explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
    std::function<bool()> predicate;
    bool await_ready() const { return predicate(); }
    void await_suspend(Routine::Handle h) noexcept {
        h.promise().waitKind = Routine::WaitKind::Until;
        h.promise().until = std::move(predicate);
    }
    void await_resume() const noexcept {}
};

}  // namespace engine
