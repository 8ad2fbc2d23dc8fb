#pragma once
// Keeps the running routines of every component and resumes those whose wait is over.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {

class Component;

class RoutineScheduler {
public:
    RoutineScheduler() = default;
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the routine to its first wait; returns 0 when it finished at once.
    RoutineHandle Start(Component& owner, Routine routine);
    void Stop(RoutineHandle handle);
    void StopAll(const Component& owner);
    void StopEverything();
    // Resumes every routine whose wait is over, once each.
    void ResumeDue();

    size_t RunningCount() const;
    bool IsRunning(RoutineHandle handle) const;

private:
    struct Entry {
        RoutineHandle id = 0;
        Component* owner = nullptr;
        std::shared_ptr<LifeToken> ownerToken;
        Routine::Handle root;
        bool stopped = false;
    };
    // Resumes the innermost awaited routine of `entry`; false when the whole routine has ended.
    bool Step(size_t index);
    static bool IsDue(const Routine::promise_type& promise);
    // How long ago the entry's timed wait ended (negative while it lasts); 0 for other waits.
    static double Overdue(const Entry& entry);
    static Routine::Handle Innermost(const Entry& entry);
    void Finish(Entry& entry);
    void Compact();

    std::vector<Entry> entries_;
    std::vector<std::pair<double, size_t>> order_;
    std::vector<std::pair<double, size_t>> timed_;  // this pass's due timed waits
    std::vector<std::pair<double, size_t>> plain_;  // this pass's other waits, in start order
    std::vector<Routine::Handle> deadFrames_;       // the outermost pass's resume order, kept between frames
    RoutineHandle nextId_ = 1;
    int resumeDepth_ = 0;
};

}  // namespace engine
