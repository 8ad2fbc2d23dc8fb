/*
 * Steps tweens and sequences kept in a chunked pool, where a slot number names a record and a
 * generation counter tells its successive users apart. Advance first drops lane entries whose
 * target died, steps the lanes, sends the remaining entries of active_ through Step and Goto, then
 * compacts the lists. Goto turns a position into a loop and a fraction of it, then writes the
 * value or, for a sequence, goes on to the children. Callbacks may kill or create tweens, so code
 * that still needs a record afterwards checks Alive. Ending only marks a record; Compact frees it
 * after the pass, so slots and references hold until then.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <exception>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

// The same slack the routine waits allow, so a 0.5 s tween and a 0.5 s wait end in the same frame
// although float frame steps never add up exactly.
constexpr double kTolerance = 1e-5;

// The flags are 0 or 1, so eight set flags read as one word give 01 in each byte, whatever the
// byte order. memcpy lets the read start at any address.
bool AllInLanes(const uint8_t* flags) {
    uint64_t word = 0;
    std::memcpy(&word, flags, sizeof(word));
    return word == 0x0101010101010101ULL;
}

}  // namespace

// The serial goes into each handle this manager gives out, so Find can turn away a handle that
// came from another manager.
TweenManager::TweenManager() : serial_(nextSerial_++) {
    if (current_) Log::Warning("A second tween manager was created; the newest one runs the shortcuts' tweens");
    current_ = this;
}

TweenManager::TweenManager(Engine& engine) : TweenManager() {
    engine_ = &engine;
    engine.AddSystem(*this);
}

TweenManager::~TweenManager() {
    if (engine_) engine_->RemoveSystem(*this);
    if (current_ == this) current_ = nullptr;
}

void TweenManager::AfterRoutines(float deltaTime) { Advance(deltaTime, Time::UnscaledDeltaTime()); }

// ---------------------------------------------------------------------------------------------------
// Pool

void TweenManager::AddChunk() {
    // Taken before the push, so it is the first slot of the new chunk: with one chunk present it
    // is 256 and the new slots are 256 to 511. Existing chunks stay where they are in memory, so a
    // TweenRecord& held across a callback that creates tweens remains valid.
    const auto base = static_cast<uint32_t>(chunks_.size() * kChunkSize);
    chunks_.push_back(std::make_unique<Chunk>());
    // Room for every slot of the pool, so the push_back in Release does not have to allocate.
    free_.reserve(chunks_.size() * kChunkSize);
    // Handed out lowest first, so records made together sit together.
    for (uint32_t i = kChunkSize; i-- > 0;) free_.push_back(base + i);
}

void TweenManager::Reserve(size_t count) {
    while (chunks_.size() * kChunkSize < count) AddChunk();
    active_.reserve(count);
    inLane_.reserve(count);
    remap_.reserve(count);
    toRelease_.reserve(count);
}

// Takes a free slot and sets its record back to defaults, but leaves the generation as it is,
// since that is what makes handles to the slot's earlier users fail. Callback records stay out of
// active_ because only their sequence runs them.
uint32_t TweenManager::Acquire(TweenRecord::Kind kind) {
    if (free_.empty()) AddChunk();
    const uint32_t slot = free_.back();
    free_.pop_back();
    TweenRecord& r = Record(slot);
    r.position = 0.0;
    r.delay = 0.0f;
    r.duration = 0.0f;
    r.loops = 1;
    r.loopsDone = 0;
    r.ease = kind == TweenRecord::Kind::Tween ? kDefaultEase : Ease::Linear;
    r.loopType = LoopType::Restart;
    r.kind = kind;
    r.live = true;
    r.started = r.paused = r.relative = r.unscaled = r.nested = r.done = r.hasCallbacks = false;
    r.inverseDuration = 0.0f;
    r.inLane = false;
    // Advance raises update_ to 1 before its first pass, so 0 does not make a new tween look as if
    // it had just left a lane.
    r.leftLaneInFrame = 0;
    if (kind != TweenRecord::Kind::Callback) {
        active_.push_back(slot);
        // active_ and inLane_ are read with the same index, so they must grow and shrink together.
        inLane_.push_back(0);
    }
    return slot;
}

// Frees a record together with its children, depth first. Callers must have taken its slot out of
// active_, or the slot could be handed out again while still listed.
void TweenManager::Release(uint32_t slot) {
    TweenExtras& x = Extras(slot);
    for (uint32_t c = x.firstChild; c != kNoTween;) {
        // Read before the child is released, because releasing clears the extras that hold the
        // link.
        const uint32_t next = Extras(c).nextSibling;
        Release(c);
        c = next;
    }
    TweenRecord& r = Record(slot);
    r.live = false;
    r.nested = false;
    ++r.generation;
    r.driver.Reset();
    r.targetToken.reset();
    x.Clear();
    free_.push_back(slot);
}

// Closes the gaps in active_ while keeping its order, and notes where each kept entry went. With
// entries live, dead, live, remap_ becomes 0, kNoTween, 1 and active_ shrinks to two.
void TweenManager::Compact() {
    if (!needsCompaction_) return;
    needsCompaction_ = false;
    toRelease_.clear();
    remap_.assign(active_.size(), kNoTween);
    size_t kept = 0;
    for (size_t i = 0; i < active_.size(); ++i) {
        const uint32_t slot = active_[i];
        const TweenRecord& r = Record(slot);
        if (r.nested) continue;  // its sequence drives and releases it
        if (!r.live) {
            toRelease_.push_back(slot);
            continue;
        }
        remap_[i] = static_cast<uint32_t>(kept);
        // kept is at most i, so writing in place does not overwrite an entry still to be read.
        inLane_[kept] = inLane_[i];
        active_[kept++] = slot;
    }
    active_.resize(kept);
    inLane_.resize(kept);
    // Only live entries are looked at again; the places of the others do not matter.
    lanes_.ForEachTimes([this](LaneTimes& lane) {
        for (size_t i = 0; i < lane.Size(); ++i) {
            if (lane.live[i]) lane.activeIndex[i] = remap_[lane.activeIndex[i]];
        }
    });
    // Done after the walk because Release clears nested on the children. A child still listed
    // behind its dead sequence would otherwise look like a dead top-level record and be freed
    // twice.
    for (const uint32_t slot : toRelease_) Release(slot);
}

// A handle resolves only if the manager, the slot range, the live flag and the generation all
// agree, so one kept after its tween ended gives nullptr even when the slot is in use again.
TweenRecord* TweenManager::Find(const TweenHandle& handle) const {
    if (handle.serial_ != serial_ || handle.slot_ >= chunks_.size() * kChunkSize) return nullptr;
    TweenRecord& r = Record(handle.slot_);
    return r.live && r.generation == handle.generation_ ? &r : nullptr;
}

// While a tween is in a lane its current position is kept there and the record's copy is old;
// leaving the lane brings the record up to date.
TweenRecord* TweenManager::FindToChange(const TweenHandle& handle) {
    TweenRecord* r = Find(handle);
    if (r && r->inLane) LeaveLane(handle.slot_);
    return r;
}

TweenHandle TweenManager::CreateSequence() {
    const uint32_t slot = Acquire(TweenRecord::Kind::Sequence);
    return HandleOf(slot);
}

// ---------------------------------------------------------------------------------------------------
// Update

void TweenManager::Advance(float deltaTime, float unscaledDeltaTime) {
    updating_ = true;
    ++update_;
    // The lanes are searched for dead targets only when the death counter has moved, and before
    // they are stepped. TryJoinLane marks the targets that matter here as watched.
    if (LifeToken::watchedDeaths != seenDeaths_) {
        seenDeaths_ = LifeToken::watchedDeaths;
        DropDeadTargets();
    }
    // An entry handed back here has its inLane_ flag cleared, so the loop below gives it its step
    // in this same pass.
    lanes_.Step(
        deltaTime, unscaledDeltaTime,
        [](void* self, LaneTimes& lane, size_t i) { static_cast<TweenManager*>(self)->HandBack(lane, i); }, this);
    // Tweens made by callbacks during this pass are appended and wait for the next update.
    const size_t count = active_.size();
    for (size_t i = 0; i < count; ++i) {
        // With i at 0 the check reads flags 1 to 8, which needs a count of at least 9. If all are
        // set, i becomes 8, itself a lane entry, and the loop's increment moves past it.
        if (inLane_[i]) {
            // Runs of lane tweens are passed eight at a time.
            while (i + 9 <= count && AllInLanes(&inLane_[i + 1])) i += 8;
            continue;
        }
        const uint32_t slot = active_[i];
        TweenRecord& r = Record(slot);
        if (!r.live || r.nested || r.paused) continue;
        if (r.leftLaneInFrame == update_) continue;  // its lane stepped it before a callback took it out
        // Step may end this tween through a callback or a dead target, which raises the generation
        // and keeps it from joining a lane below.
        const uint32_t generation = r.generation;
        Step(slot, r.unscaled ? unscaledDeltaTime : deltaTime);
        if (Alive(slot, generation)) TryJoinLane(slot, static_cast<uint32_t>(i));
    }
    updating_ = false;
    // Must follow the loop: it moves entries of active_ and frees slots that the pass may still be
    // using.
    Compact();
    // Closing gaps in a lane moves entries, so each moved record is told its new index, which
    // LeaveLane relies on.
    lanes_.CompactWhereStale(
        [](void* self, uint32_t slot, uint32_t index) { static_cast<TweenManager*>(self)->Record(slot).laneIndex = index; },
        this);
}

// Moves a tween into a lane once nothing but plain value steps lies ahead until its end. Loops,
// sequences and delays not yet over need the arithmetic in Goto, so they stay with Step.
void TweenManager::TryJoinLane(uint32_t slot, uint32_t activeIndex) {
    TweenRecord& r = Record(slot);
    if (r.inLane || !r.started || r.paused || r.nested || r.kind != TweenRecord::Kind::Tween || r.loops != 1 ||
        r.inverseDuration <= 0.0f || TargetGone(r)) {
        return;
    }
    // onUpdate has to run at each step and is invoked from Goto. Other callbacks do not bar a
    // tween, since onStart has already run and the rest belong to its end.
    if (r.hasCallbacks && Extras(slot).onUpdate) return;
    TweenDriver* driver = r.driver.Get();
    if (!driver) return;
    LaneJoin join;
    join.slot = slot;
    join.activeIndex = activeIndex;
    join.position = r.position;
    join.delay = r.delay;
    join.duration = r.duration;
    join.inverseDuration = r.inverseDuration;
    join.ease = r.ease;
    join.unscaled = r.unscaled;
    join.target = r.targetToken.get();
    // The driver may decline, and the tween then goes on through Step. On success it has filled in
    // join.kind and join.index, which are read below.
    if (!driver->JoinLane(lanes_, join)) return;
    if (r.targetToken) r.targetToken->watched = true;
    r.inLane = true;
    r.laneKind = join.kind;
    r.laneIndex = join.index;
    inLane_[activeIndex] = 1;
}

// Marks the lane entry stale rather than erasing it, so the indexes of its neighbours stay right
// while a lane is being walked. CompactWhereStale closes the gaps later.
void TweenManager::HandBack(LaneTimes& lane, size_t i) {
    lane.live[i] = 0;
    ++lane.stale;
    TweenRecord& r = Record(lane.slot[i]);
    r.position = lane.position[i];
    r.inLane = false;
    inLane_[lane.activeIndex[i]] = 0;
}

// Safe to call for a tween in no lane. If a callback in update 12 takes a tween out, its position
// already includes that step, so the mark 12 makes Advance pass over it once; outside an update no
// mark is set and the next pass steps it.
void TweenManager::LeaveLane(uint32_t slot) {
    TweenRecord& r = Record(slot);
    if (!r.inLane) return;
    HandBack(lanes_.Times(r.laneKind), r.laneIndex);
    // During an update the lane has already stepped it (the lanes go first).
    if (updating_) r.leftLaneInFrame = update_;
}

void TweenManager::DropDeadTargets() {
    lanes_.ForEachTimes([this](LaneTimes& lane) {
        for (size_t i = 0; i < lane.Size(); ++i) {
            // No notification: a tween that lost its target ends without running onKill.
            if (lane.live[i] && lane.target[i] && !lane.target[i]->alive) KillNow(lane.slot[i], false);
        }
    });
}

void TweenManager::Step(uint32_t slot, float deltaTime) {
    TweenRecord& r = Record(slot);
    if (TargetGone(r)) {
        KillNow(slot, false);
        return;
    }
    const double position = r.position + static_cast<double>(deltaTime);
    // Fast path for the usual tween in the middle of its one loop: no callbacks, no loop arithmetic.
    if (r.started && !r.hasCallbacks && r.loops == 1 && r.kind == TweenRecord::Kind::Tween && r.inverseDuration > 0.0f) {
        // With delay 0.5, duration 2 and position 1.5, within is 1.0 and the driver gets 1.0 * 0.5
        // = 0.5. Once within comes within kTolerance of the duration, Goto takes over, because it
        // handles the end.
        const double within = position - static_cast<double>(r.delay);
        if (within >= 0.0 && within + kTolerance < static_cast<double>(r.duration)) {
            r.position = position;
            r.driver.Get()->Apply(static_cast<float>(within) * r.inverseDuration, r.ease);
            return;
        }
    }
    const uint32_t generation = r.generation;
    const bool ended = Goto(slot, position);
    // Goto runs callbacks that may kill the tween, and a killed tween must not also complete.
    if (ended && Alive(slot, generation)) Finish(slot);
}

// Runs onComplete before onKill. If onComplete itself kills the tween, that kill has already run
// onKill, so nothing is left to do.
void TweenManager::Finish(uint32_t slot) {
    const uint32_t generation = Record(slot).generation;
    const TweenExtras& x = Extras(slot);
    if (x.onComplete) {
        Invoke(x.onComplete);
        if (!Alive(slot, generation)) return;
    }
    KillNow(slot, true);
}

// Length of the whole timeline, delay included: delay 0.5, duration 2 and 3 loops give 6.5. An
// endless tween counts as one loop.
double TweenManager::Span(uint32_t slot) const {
    const TweenRecord& r = Record(slot);
    const int loops = r.loops < 0 ? 1 : r.loops;
    return static_cast<double>(r.delay) + static_cast<double>(r.duration) * loops;
}

// Runs in a fixed order: wait out the delay, start once, settle the loops passed, write the value,
// then report update and end. It returns false both when the end is not reached and when a
// callback killed the record, so callers must tell these apart with Alive.
bool TweenManager::Goto(uint32_t slot, double position) {
    TweenRecord& r = Record(slot);
    // Callbacks live in the cold part of the pool; most tweens have none and never touch it.
    const TweenExtras* x = r.hasCallbacks ? &Extras(slot) : nullptr;
    const uint32_t generation = r.generation;
    r.position = position;
    if (r.delay > 0.0f && position + kTolerance < static_cast<double>(r.delay)) return false;

    if (!r.started) {
        r.started = true;
        // Worked out at the start, not at creation, because a sequence's duration grows as
        // children are added.
        r.inverseDuration = r.duration > 0.0f ? 1.0f / r.duration : 0.0f;
        if (TweenDriver* d = r.driver.Get()) d->Start(r.relative);
        if (x && x->onStart) {
            Invoke(x->onStart);
            if (!Alive(slot, generation)) return false;
        }
    }

    const double within = std::max(0.0, position - static_cast<double>(r.delay));
    const double length = r.duration;
    int loop = 0;
    double local = length;
    bool ended = false;
    // A zero length cannot be divided by. With 3 loops this picks loop 2 and ends at once, so the
    // loop below reports two steps and the end reports the third; an endless one stays in loop 0
    // and does not end.
    if (length <= 0.0) {
        loop = r.loops < 0 ? 0 : r.loops - 1;
        ended = r.loops >= 0;
    } else {
        // With duration 2 and 3 loops, within 5 gives loop 2 and local 1. At 6 the quotient is 3,
        // so loop is held at 2, local stays at the full length and the tween has ended.
        loop = static_cast<int>(std::floor((within + kTolerance) / length));
        if (r.loops >= 0 && loop >= r.loops) {
            loop = r.loops - 1;
            ended = true;
        } else {
            // The tolerance can round up into the next loop slightly early, which makes the
            // difference a little negative; the clamp turns that into 0.
            local = std::clamp(within - loop * length, 0.0, length);
        }
    }

    // Loops passed since the last update.
    while (r.loopsDone < loop) {
        if (r.kind == TweenRecord::Kind::Sequence) {
            const bool forward = r.loopType == LoopType::Restart || r.loopsDone % 2 == 0;
            // Plays the rest of the passed loop, so children and callbacks near its end are not
            // lost when a long frame jumps over the boundary.
            if (forward) EvaluateSequence(slot, length);
            if (!Alive(slot, generation)) return false;
            // Only Restart jumps back to the beginning; a yoyo loop carries on from where the last
            // one stopped.
            if (r.loopType == LoopType::Restart) ApplyValues(slot, r.delay);  // rewind the children
            ResetChildren(slot);
        }
        ++r.loopsDone;
        if (x && x->onStepComplete) {
            Invoke(x->onStepComplete);
            if (!Alive(slot, generation)) return false;
        }
    }

    const bool forward = r.loopType == LoopType::Restart || loop % 2 == 0;
    float t = length > 0.0 ? static_cast<float>(local / length) : 1.0f;
    // In a yoyo's second loop, a quarter of the way through, t is 0.25 and becomes 0.75, so the
    // value runs back.
    if (!forward) t = 1.0f - t;
    if (r.kind == TweenRecord::Kind::Sequence) {
        // The sequence's ease bends the time its children see, on top of each child's own ease.
        const double time = static_cast<double>(Evaluate(r.ease, t)) * length;
        if (forward) {
            EvaluateSequence(slot, time);
        } else {
            ApplyValues(slot, r.delay + time);
        }
        if (!Alive(slot, generation)) return false;
    } else if (TweenDriver* d = r.driver.Get()) {
        d->Apply(t, r.ease);
    }

    if (x && x->onUpdate) {
        Invoke(x->onUpdate);
        if (!Alive(slot, generation)) return false;
    }
    if (ended) {
        r.loopsDone = std::max(r.loops, 1);
        if (x && x->onStepComplete) {
            Invoke(x->onStepComplete);
            if (!Alive(slot, generation)) return false;
        }
    }
    return ended;
}

// Plays the children up to `time` in the order they were added, which need not be the order of
// their starts. Each invoked callback may kill the sequence, hence the check on its generation
// before the next link is followed.
void TweenManager::EvaluateSequence(uint32_t slot, double time) {
    const uint32_t generation = Record(slot).generation;
    for (uint32_t c = Extras(slot).firstChild; c != kNoTween; c = Extras(c).nextSibling) {
        TweenRecord& child = Record(c);
        const TweenExtras& cx = Extras(c);
        if (child.done) continue;
        const double local = time - cx.startInParent;
        if (local + kTolerance < 0.0) continue;
        if (child.kind == TweenRecord::Kind::Callback) {
            // Set before the call, so the callback runs once per loop even if it leads back into
            // this sequence.
            child.done = true;
            Invoke(cx.onComplete);
            if (!Alive(slot, generation)) return;
            continue;
        }
        if (TargetGone(child)) {
            // A sequence whose part lost its target ends quietly, like a tween that lost its own.
            uint32_t top = slot;
            while (Extras(top).parent != kNoTween) top = Extras(top).parent;
            KillNow(top, false);
            return;
        }
        const uint32_t childGeneration = child.generation;
        // For a child that starts at 1 with span 2, sequence time 5 gives local 4, held to 2, so
        // its position stops at its end.
        const bool ended = Goto(c, std::min(local, Span(c)));
        if (!Alive(slot, generation)) return;
        // A finished child is only marked done, not passed to Finish: its record must survive for
        // rewinds and later loops, and is freed with the sequence.
        if (ended && Alive(c, childGeneration) && !child.done) {
            child.done = true;
            if (cx.onComplete) {
                Invoke(cx.onComplete);
                if (!Alive(slot, generation)) return;
            }
        }
    }
}

void TweenManager::ApplyValues(uint32_t slot, double position) {
    TweenRecord& r = Record(slot);
    // A child that has not started has not had its driver's Start called, so there is no start
    // value to write yet.
    if (r.kind == TweenRecord::Kind::Callback || !r.started) return;
    const double within = std::max(0.0, position - static_cast<double>(r.delay));
    const double length = r.duration;
    int loop = 0;
    double local = length;
    if (length > 0.0) {
        loop = static_cast<int>(std::floor((within + kTolerance) / length));
        if (r.loops >= 0 && loop >= r.loops) {
            loop = r.loops - 1;
        } else {
            local = std::clamp(within - loop * length, 0.0, length);
        }
    }
    const bool forward = r.loopType == LoopType::Restart || loop % 2 == 0;
    float t = length > 0.0 ? static_cast<float>(local / length) : 1.0f;
    if (!forward) t = 1.0f - t;
    if (r.kind == TweenRecord::Kind::Tween) {
        if (TweenDriver* d = r.driver.Get()) d->Apply(t, r.ease);
        return;
    }
    // Children not reached yet show their start, backwards, then the reached ones in order, so the
    // value of the latest reached child is the one that stays.
    const double time = static_cast<double>(Evaluate(r.ease, t)) * length;
    const TweenExtras& x = Extras(slot);
    uint32_t reversed[64];
    int pending = 0;
    for (uint32_t c = x.firstChild; c != kNoTween; c = Extras(c).nextSibling) {
        if (time < Extras(c).startInParent && pending < 64) reversed[pending++] = c;
    }
    while (pending > 0) ApplyValues(reversed[--pending], 0.0);
    // Say A moves a value from 0 to 1 at second 0 and B moves it from 1 to 5 at second 1, both
    // started. At time 0.5, B first writes its start, 1, then A writes 0.5, which stays.
    for (uint32_t c = x.firstChild; c != kNoTween; c = Extras(c).nextSibling) {
        const double childLocal = time - Extras(c).startInParent;
        if (childLocal >= 0.0) ApplyValues(c, std::min(childLocal, Span(c)));
    }
}

// Lets the children run again in the next loop. started is left set, so drivers keep their start
// values and onStart does not run twice.
void TweenManager::ResetChildren(uint32_t slot) {
    for (uint32_t c = Extras(slot).firstChild; c != kNoTween; c = Extras(c).nextSibling) {
        TweenRecord& child = Record(c);
        child.done = false;
        child.loopsDone = 0;
        child.position = 0.0;
        if (child.kind == TweenRecord::Kind::Sequence) ResetChildren(c);
    }
}

// ---------------------------------------------------------------------------------------------------
// Ending

void TweenManager::MarkDead(uint32_t slot) {
    // Must come first, because the lane entry is found through the record and has to be stale
    // before the record is freed.
    LeaveLane(slot);
    TweenRecord& r = Record(slot);
    r.live = false;
    // Makes Alive fail for code further up the call stack and cuts off existing handles at once,
    // well before the slot is freed.
    ++r.generation;
    needsCompaction_ = true;
    for (uint32_t c = Extras(slot).firstChild; c != kNoTween; c = Extras(c).nextSibling) MarkDead(c);
}

void TweenManager::KillNow(uint32_t slot, bool notify) {
    TweenRecord& r = Record(slot);
    // Makes a second kill do nothing. The record is marked dead before onKill runs, so a kill from
    // inside that callback stops here too.
    if (!r.live) return;
    MarkDead(slot);
    // The record is released at the next compaction, so the callback may still run from it.
    if (notify && Extras(slot).onKill) Invoke(Extras(slot).onKill);
}

void TweenManager::CompleteNow(uint32_t slot) {
    LeaveLane(slot);
    TweenRecord& r = Record(slot);
    if (!r.live || r.nested) return;
    if (TargetGone(r)) {
        KillNow(slot, false);
        return;
    }
    const uint32_t generation = r.generation;
    // An endless tween ends with the loop it is in.
    if (r.loops < 0) r.loops = r.loopsDone + 1;
    // An endless tween with two loops done now has loops at 3, so Span lands on the end of its
    // third loop and Goto reports the end.
    const bool ended = Goto(slot, Span(slot));
    if (Alive(slot, generation)) {
        if (ended) {
            Finish(slot);
        } else {
            KillNow(slot, true);
        }
    }
}

void TweenManager::Invoke(const TweenCallback& callback) {
    // An exception let through here would leave Advance with updating_ still set and skip its
    // compaction.
    try {
        callback();
    } catch (const std::exception& e) {
        Log::Errorf("Tween callback failed: {}", e.what());
    } catch (...) {
        Log::Error("Tween callback failed: unknown exception");
    }
}

template <class Match>
int TweenManager::ForEachTopLevel(Match match, bool complete) {
    int acted = 0;
    // Tweens made by the completions run on; only those running now are acted on.
    const size_t count = active_.size();
    for (size_t i = 0; i < count; ++i) {
        const uint32_t slot = active_[i];
        const TweenRecord& r = Record(slot);
        // live is read just before acting, so a tween ended by an earlier callback of this same
        // call is neither touched nor counted.
        if (!r.live || r.nested || !match(r, Extras(slot))) continue;
        ++acted;
        if (complete) {
            CompleteNow(slot);
        } else {
            KillNow(slot, true);
        }
    }
    return acted;
}

int TweenManager::Kill(std::string_view id, bool complete) {
    return ForEachTopLevel([id](const TweenRecord&, const TweenExtras& x) { return x.hasStringId && x.stringId == id; },
                           complete);
}
int TweenManager::Kill(int id, bool complete) {
    // The flag keeps tweens that were given no number from matching, whatever id is asked for.
    return ForEachTopLevel([id](const TweenRecord&, const TweenExtras& x) { return x.hasIntId && x.intId == id; }, complete);
}
int TweenManager::KillTarget(const void* target, bool complete) {
    // Without this, null would match tweens whose targetKey is null.
    if (!target) return 0;
    return ForEachTopLevel([target](const TweenRecord&, const TweenExtras& x) { return x.targetKey == target; }, complete);
}
int TweenManager::KillAll(bool complete) {
    return ForEachTopLevel([](const TweenRecord&, const TweenExtras&) { return true; }, complete);
}
int TweenManager::Complete(std::string_view id) { return Kill(id, true); }
int TweenManager::Complete(int id) { return Kill(id, true); }
int TweenManager::CompleteTarget(const void* target) { return KillTarget(target, true); }

// Runs no tween callbacks, so active_ does not change under the loop. The count includes tweens
// that were already in the wanted state.
int TweenManager::SetPausedWhere(const std::function<bool(const TweenRecord&, const TweenExtras&)>& match, bool paused) {
    int acted = 0;
    for (const uint32_t slot : active_) {
        TweenRecord& r = Record(slot);
        if (!r.live || r.nested || !match(r, Extras(slot))) continue;
        // The pause is enforced by Advance on tweens outside lanes, so the tween leaves its lane
        // first. Once played again, it can rejoin after its next step.
        LeaveLane(slot);
        r.paused = paused;
        ++acted;
    }
    return acted;
}

int TweenManager::Pause(std::string_view id) {
    return SetPausedWhere([id](const TweenRecord&, const TweenExtras& x) { return x.hasStringId && x.stringId == id; }, true);
}
int TweenManager::Play(std::string_view id) {
    return SetPausedWhere([id](const TweenRecord&, const TweenExtras& x) { return x.hasStringId && x.stringId == id; }, false);
}
int TweenManager::PauseTarget(const void* target) {
    return SetPausedWhere([target](const TweenRecord&, const TweenExtras& x) { return target && x.targetKey == target; }, true);
}
int TweenManager::PlayTarget(const void* target) {
    return SetPausedWhere([target](const TweenRecord&, const TweenExtras& x) { return target && x.targetKey == target; }, false);
}

int TweenManager::ActiveCount() const {
    int n = 0;
    for (const uint32_t slot : active_) {
        const TweenRecord& r = Record(slot);
        // Ended records stay listed until the next compaction and a lost target is noticed only in
        // an update, so both are filtered here. Paused tweens count.
        if (r.live && !r.nested && !TargetGone(r)) ++n;
    }
    return n;
}

bool TweenManager::IsTweening(const void* target) const {
    return std::any_of(active_.begin(), active_.end(), [&](uint32_t slot) {
        const TweenRecord& r = Record(slot);
        return r.live && !r.nested && Extras(slot).targetKey == target && !TargetGone(r);
    });
}

// ---------------------------------------------------------------------------------------------------
// Sequence building

bool TweenManager::CanBuild(uint32_t sequence) const {
    const TweenRecord& s = Record(sequence);
    if (s.kind != TweenRecord::Kind::Sequence) return false;
    // started is set only once the delay is over, so a sequence still waiting can be changed.
    // After that its length is in use for the loop arithmetic and must not move.
    if (s.started) {
        Log::Warning("A tween sequence was changed after it began to play; the change is ignored");
        return false;
    }
    return true;
}

bool TweenManager::AddChild(uint32_t sequence, uint32_t child, double at) {
    if (!CanBuild(sequence)) return false;
    TweenRecord& c = Record(child);
    // A record has one parent and one sibling link, so it can be in only one list, and a sequence
    // inside itself would recurse without end.
    if (c.nested || c.started || child == sequence) {
        Log::Warning("A tween that is running or already in a sequence cannot join another sequence");
        return false;
    }
    if (c.loops < 0) {
        Log::Warning("An endless tween in a sequence plays once");
        c.loops = 1;
    }
    c.nested = true;
    c.paused = false;
    // The child is still listed in active_; passes skip it as nested, and the next compaction
    // drops it without freeing it.
    needsCompaction_ = true;
    TweenExtras& cx = Extras(child);
    cx.parent = sequence;
    cx.startInParent = std::max(0.0, at);
    TweenExtras& sx = Extras(sequence);
    if (sx.lastChild == kNoTween) {
        sx.firstChild = child;
    } else {
        Extras(sx.lastChild).nextSibling = child;
    }
    sx.lastChild = child;
    // AddCallback leaves this alone, so it keeps the start of the last child tween or sequence.
    sx.lastAppendStart = cx.startInParent;
    TweenRecord& s = Record(sequence);
    // Grows to the latest end: a child at 0.5 with delay 0.25 and duration 2 ends at 2.75, so a
    // sequence of length 1 becomes 2.75 long.
    s.duration = static_cast<float>(std::max(static_cast<double>(s.duration), cx.startInParent + Span(child)));
    return true;
}

bool TweenManager::AddCallback(uint32_t sequence, double at, TweenCallback callback) {
    if (!CanBuild(sequence)) return false;
    const uint32_t slot = Acquire(TweenRecord::Kind::Callback);
    TweenRecord& c = Record(slot);
    c.nested = true;
    c.started = true;
    TweenExtras& cx = Extras(slot);
    // Stored as onComplete, which is what EvaluateSequence invokes when the sequence's time
    // reaches this record.
    cx.onComplete = std::move(callback);
    cx.parent = sequence;
    cx.startInParent = std::max(0.0, at);
    TweenExtras& sx = Extras(sequence);
    if (sx.lastChild == kNoTween) {
        sx.firstChild = slot;
    } else {
        Extras(sx.lastChild).nextSibling = slot;
    }
    sx.lastChild = slot;
    TweenRecord& s = Record(sequence);
    // A callback has no length, so only its time counts: at 3 it stretches a sequence of length 2
    // to 3, as it would otherwise lie beyond the end.
    s.duration = static_cast<float>(std::max(static_cast<double>(s.duration), cx.startInParent));
    return true;
}

}  // namespace engine
