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
    void StopAll(Component& owner);
    void StopEverything();
    // Resumes every routine whose wait is over, once each.
    void ResumeDue();

    size_t RunningCount() const;
    bool IsRunning(RoutineHandle handle) const;

private:
    static constexpr size_t kNoEntry = static_cast<size_t>(-1);
    struct Entry {
        RoutineHandle id = 0;
        Component* owner = nullptr;
        std::shared_ptr<LifeToken> ownerToken;
        Routine::Handle root;  // none once stopped: its frame waits in deadFrames_ or is gone
        size_t nextOfOwner = kNoEntry;  // the owner's next older entry, so StopAll visits only its own
        // The innermost routine's wait as it last suspended: a frame's pass sorts the waits from these
        // alone, without visiting every routine's frame (most are timed waits still running).
        Routine::WaitKind waitKind = Routine::WaitKind::None;
        double resumeAt = 0.0;
        bool stopped = false;
    };
    // Copies the innermost routine's wait into the entry, after the routine ran to a wait.
    static void NoteWait(Entry& entry);
    // Resumes the innermost awaited routine of `entry`; false when the whole routine has ended.
    bool Step(size_t index);
    static bool IsDue(const Routine::promise_type& promise);
    // How long ago the entry's timed wait ended (negative while it lasts); 0 for other waits.
    static double Overdue(const Entry& entry);
    static bool IsTimed(Routine::WaitKind kind) { return kind == Routine::WaitKind::Seconds || kind == Routine::WaitKind::RealSeconds; }
    static Routine::Handle Innermost(const Entry& entry);
    void Finish(Entry& entry, Routine::Handle root);
    // Marks the entry stopped and hands its frame to the next DestroyDeadFrames.
    void MarkStopped(Entry& entry);
    // Destroys the frames of stopped routines, once no routine is executing.
    void DestroyDeadFrames();
    // Frees the stopped entries once they are as many as the running ones (or `always`), so stopping
    // each of many owners in turn costs each its own entries, not a pass over all of them.
    void Compact(bool always);

    std::vector<Entry> entries_;
    size_t stoppedEntries_ = 0;
    std::vector<std::pair<double, size_t>> order_;
    std::vector<std::pair<double, size_t>> timed_;  // this pass's due timed waits
    std::vector<std::pair<double, size_t>> plain_;  // this pass's other waits, in start order
    std::vector<Routine::Handle> deadFrames_;       // frames of stopped routines, not yet destroyed
    RoutineHandle nextId_ = 1;
    int resumeDepth_ = 0;
};

}  // namespace engine
