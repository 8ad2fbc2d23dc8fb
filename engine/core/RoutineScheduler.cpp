#include "engine/core/RoutineScheduler.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace engine {

// Small tolerance so a wait of 0.4 s ends on frame 24 at 60 frames a second, whatever the rounding
// of the accumulated frame times.
constexpr double kWaitTolerance = 1e-5;

RoutineScheduler::~RoutineScheduler() { StopEverything(); }

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    if (!routine.Valid()) return 0;
    Entry entry;
    entry.id = nextId_++;
    entry.owner = &owner;
    entry.ownerToken = owner.Token();
    entry.root = routine.Release();
    entry.nextOfOwner = owner.newestRoutine_;
    entries_.push_back(std::move(entry));
    const size_t index = entries_.size() - 1;
    owner.newestRoutine_ = index;
    const RoutineHandle id = entries_[index].id;

    ++resumeDepth_;
    const bool running = Step(index);
    --resumeDepth_;
    DestroyDeadFrames();
    Compact(false);
    return running ? id : 0;
}

bool RoutineScheduler::IsDue(const Routine::promise_type& p) {
    switch (p.waitKind) {
        case Routine::WaitKind::None: return true;
        case Routine::WaitKind::Seconds: return Time::Now() + kWaitTolerance >= p.resumeAt;
        case Routine::WaitKind::RealSeconds: return Time::UnscaledNow() + kWaitTolerance >= p.resumeAt;
        case Routine::WaitKind::Frames: return Time::FrameCount() >= p.resumeFrame;
        case Routine::WaitKind::Until: return !p.until || p.until();
    }
    return true;
}

bool RoutineScheduler::Step(size_t index) {
    Entry& entry = entries_[index];
    if (entry.stopped) return false;
    if (!entry.ownerToken->alive) {
        MarkStopped(entry);
        return false;
    }
    Routine::Handle innermost = entry.root;
    while (innermost.promise().child) innermost = innermost.promise().child;
    if (!IsDue(innermost.promise())) return true;

    innermost.promise().waitKind = Routine::WaitKind::None;
    innermost.promise().until = nullptr;
    const Routine::Handle root = entry.root;
    innermost.resume();

    // Resuming may start routines and grow entries_, but nothing is erased while a routine runs
    // (Compact waits), so the index still names this entry.
    Entry& after = entries_[index];
    if (!root.done()) {
        if (after.stopped) return false;
        NoteWait(after);
        return true;
    }
    Finish(after, root);
    return false;
}

void RoutineScheduler::NoteWait(Entry& entry) {
    const Routine::promise_type& wait = Innermost(entry).promise();
    entry.waitKind = wait.waitKind;
    entry.resumeAt = wait.resumeAt;
}

void RoutineScheduler::Finish(Entry& entry, Routine::Handle root) {
    if (root.promise().exception) {
        const std::string name = entry.ownerToken->alive ? entry.owner->GetSceneObject().Name() : "<destroyed>";
        try {
            std::rethrow_exception(root.promise().exception);
        } catch (const std::exception& e) {
            Log::Errorf("Exception in {} routine: {}", name, e.what());
        } catch (...) {
            Log::Errorf("Exception in {} routine: unknown exception", name);
        }
    }
    MarkStopped(entry);
}

void RoutineScheduler::MarkStopped(Entry& entry) {
    if (entry.stopped) return;
    entry.stopped = true;
    ++stoppedEntries_;
    if (entry.root) deadFrames_.push_back(entry.root);
    entry.root = nullptr;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    for (Entry& e : entries_) {
        if (e.id == handle) MarkStopped(e);
    }
    DestroyDeadFrames();
    Compact(false);
}

void RoutineScheduler::StopAll(Component& owner) {
    // Only the owner's own entries, newest first along its chain: tearing down a level of many
    // components with many routines costs each component its own routines, not every routine.
    for (size_t i = owner.newestRoutine_; i != kNoEntry; i = entries_[i].nextOfOwner) MarkStopped(entries_[i]);
    owner.newestRoutine_ = kNoEntry;
    DestroyDeadFrames();
    Compact(false);
}

void RoutineScheduler::StopEverything() {
    for (Entry& e : entries_) MarkStopped(e);
    DestroyDeadFrames();
    Compact(true);
}

Routine::Handle RoutineScheduler::Innermost(const Entry& entry) {
    Routine::Handle innermost = entry.root;
    while (innermost.promise().child) innermost = innermost.promise().child;
    return innermost;
}

double RoutineScheduler::Overdue(const Entry& entry) {
    switch (entry.waitKind) {
        case Routine::WaitKind::Seconds: return Time::Now() - entry.resumeAt;
        case Routine::WaitKind::RealSeconds: return Time::UnscaledNow() - entry.resumeAt;
        default: return 0.0;
    }
}

void RoutineScheduler::ResumeDue() {
    ++resumeDepth_;
    // Routines started during this pass already ran to their first wait; they wait for the next frame.
    // A long frame can end several timed waits at once: they resume in the order their moments came,
    // as they would have with short frames, and those due at the same moment in the order they started.
    // The outermost pass reuses its lists from frame to frame; a nested one has its own.
    std::vector<std::pair<double, size_t>> nestedOrder;
    std::vector<std::pair<double, size_t>> nestedTimed;
    std::vector<std::pair<double, size_t>> nestedPlain;
    const bool outermost = resumeDepth_ == 1;
    std::vector<std::pair<double, size_t>>& order = outermost ? order_ : nestedOrder;
    std::vector<std::pair<double, size_t>>& timed = outermost ? timed_ : nestedTimed;
    std::vector<std::pair<double, size_t>>& plain = outermost ? plain_ : nestedPlain;
    order.clear();
    timed.clear();
    plain.clear();
    // Read from the entries alone: a routine whose owner died is stopped at its turn (Step looks
    // first), and a timed wait not over now cannot end during the pass (time stands still in it), so
    // only the due ones are ordered; every other kind of wait is asked at its turn, in start order.
    for (size_t i = 0; i < entries_.size(); ++i) {
        const Entry& entry = entries_[i];
        if (entry.stopped) continue;
        if (!IsTimed(entry.waitKind)) {
            plain.emplace_back(0.0, i);
        } else if (Overdue(entry) + kWaitTolerance >= 0.0) {
            timed.emplace_back(Overdue(entry), i);
        }
    }
    // Most overdue first, ties in start order (the index): the order a stable sort would give.
    const auto earlier = [](const auto& a, const auto& b) {
        return a.first > b.first || (a.first == b.first && a.second < b.second);
    };
    std::sort(timed.begin(), timed.end(), earlier);
    order.resize(timed.size() + plain.size());
    std::merge(timed.begin(), timed.end(), plain.begin(), plain.end(), order.begin(), earlier);
    for (size_t k = 0; k < order.size(); ++k) {
        const size_t index = order[k].second;
        if (!entries_[index].stopped) Step(index);
    }
    --resumeDepth_;
    DestroyDeadFrames();
    Compact(false);
}

void RoutineScheduler::DestroyDeadFrames() {
    // A routine may stop itself or its owner while it runs; its frame is destroyed only once no
    // routine is executing. Destroying a frame runs destructors of its locals, which may stop other
    // routines: that only marks them and queues their frames, which this loop reaches in turn.
    if (resumeDepth_ > 0 || deadFrames_.empty()) return;
    ++resumeDepth_;
    for (size_t i = 0; i < deadFrames_.size(); ++i) {
        // A copy, as the list may grow while it goes; not const, as the page's standard library has
        // no const destroy().
        Routine::Handle frame = deadFrames_[i];
        if (frame) frame.destroy();
    }
    deadFrames_.clear();  // keeps its storage for the next time
    --resumeDepth_;
}

void RoutineScheduler::Compact(bool always) {
    if (resumeDepth_ > 0 || stoppedEntries_ == 0) return;
    if (!always && stoppedEntries_ < entries_.size() - stoppedEntries_) return;
    for (Entry& e : entries_) {
        if (!e.stopped && !e.ownerToken->alive) MarkStopped(e);
    }
    DestroyDeadFrames();  // may stop more routines, along chains still whole
    // The owners' chains are rebuilt over the entries that stay, which keep their order. An owner
    // whose token is dead is never touched: its memory may be gone.
    for (Entry& e : entries_) {
        if (e.ownerToken->alive) e.owner->newestRoutine_ = kNoEntry;
    }
    size_t kept = 0;
    for (Entry& e : entries_) {
        if (e.stopped) continue;
        if (&entries_[kept] != &e) entries_[kept] = std::move(e);
        Entry& moved = entries_[kept];
        moved.nextOfOwner = moved.owner->newestRoutine_;
        moved.owner->newestRoutine_ = kept;
        ++kept;
    }
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(kept), entries_.end());
    stoppedEntries_ = 0;
}

size_t RoutineScheduler::RunningCount() const {
    return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.stopped; }));
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    return std::any_of(entries_.begin(), entries_.end(), [handle](const Entry& e) { return e.id == handle && !e.stopped; });
}

}  // namespace engine
