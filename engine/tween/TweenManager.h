#pragma once

#include <functional>
// Runs every tween: a pool of tween records advanced once per frame, after the routines, in scaled
// game time (or real time for tweens that ask). The app and the tests create one and register it
// with the engine; TweenManager::Current() is the one made last.
//
// Order within a frame: the plain middles of value tweens are stepped first, kind by kind (TweenLanes);
// then every other step (starts, ends, loops, sequences, callbacks) runs in the order the tweens were
// made, so callbacks keep that order. A tween made during the tween update (from a callback) waits for
// the next frame. A zero-length tween completes at the next update. A tween bound to a target (a scene
// object, a component) ends quietly, without callbacks, at the first update after its target dies.

#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Random.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenLanes.h"
#include "engine/tween/TweenRecord.h"

namespace engine {

class Engine;

class TweenManager final : public EngineSystem {
public:
    TweenManager();
    // Registers with `engine` now and unregisters when destroyed.
    explicit TweenManager(Engine& engine);
    ~TweenManager() override;
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    static TweenManager* Current() { return current_; }

    void AfterRoutines(float deltaTime) override;
    // One tween update: scaled tweens by `deltaTime`, unscaled ones by `unscaledDeltaTime` seconds.
    void Advance(float deltaTime, float unscaledDeltaTime);

    // Makes a tween of `duration` seconds driven by a driver of type D built from `args`.
    template <class D, class... Args>
    TweenHandle Create(float duration, Args&&... args) {
        const uint32_t slot = Acquire(TweenRecord::Kind::Tween);
        TweenRecord& r = Record(slot);
        r.duration = duration < 0.0f ? 0.0f : duration;
        r.driver.Emplace<D>(std::forward<Args>(args)...);
        return HandleOf(slot);
    }
    TweenHandle CreateSequence();

    // By id or target; each returns how many tweens it acted on. Nested tweens go with their sequence.
    int Kill(std::string_view id, bool complete = false);
    int Kill(int id, bool complete = false);
    int KillTarget(const void* target, bool complete = false);
    int KillAll(bool complete = false);
    int Complete(std::string_view id);
    int Complete(int id);
    int CompleteTarget(const void* target);
    int Pause(std::string_view id);
    int Play(std::string_view id);
    int PauseTarget(const void* target);
    int PlayTarget(const void* target);
    // Running tweens (not counting those nested in sequences).
    int ActiveCount() const;
    bool IsTweening(const void* target) const;
    // Grows the pool so `count` tweens can run without further allocation.
    void Reserve(size_t count);
    // Seed of the manager's own generator, which shakes draw from (never the game's shared one).
    void SeedShakes(uint64_t seed) { rng_.Seed(seed); }
    uint64_t NextShakeSeed() { return (static_cast<uint64_t>(rng_.NextU32()) << 32) | rng_.NextU32(); }

private:
    // Pauses or plays every live top-level tween `match` accepts; returns how many.
    int SetPausedWhere(const std::function<bool(const TweenRecord&, const TweenExtras&)>& match, bool paused);
    friend class SequenceHandle;
    template <class>
    friend class TweenControls;
    static constexpr uint32_t kChunkBits = 8;
    static constexpr uint32_t kChunkSize = 1u << kChunkBits;
    struct Chunk {
        TweenRecord records[kChunkSize];
        TweenExtras extras[kChunkSize];
    };

    TweenRecord& Record(uint32_t slot) const { return chunks_[slot >> kChunkBits]->records[slot & (kChunkSize - 1)]; }
    TweenExtras& Extras(uint32_t slot) const { return chunks_[slot >> kChunkBits]->extras[slot & (kChunkSize - 1)]; }
    TweenHandle HandleOf(uint32_t slot) const { return TweenHandle(slot, Record(slot).generation, serial_); }
    // The record of a handle that is still running, else nullptr.
    TweenRecord* Find(const TweenHandle& handle) const;
    // The same, taken out of its lane first, for a handle about to change or read its progress.
    TweenRecord* FindToChange(const TweenHandle& handle);
    bool Alive(uint32_t slot, uint32_t generation) const {
        const TweenRecord& r = Record(slot);
        return r.live && r.generation == generation;
    }

    uint32_t Acquire(TweenRecord::Kind kind);
    void AddChunk();
    void Release(uint32_t slot);
    void Compact();

    // Moves a record to `position` on its own timeline; true when it has reached its end.
    bool Goto(uint32_t slot, double position);
    void EvaluateSequence(uint32_t slot, double time);
    // Writes values only (no callbacks): rewinds and the backward half of yoyo loops.
    void ApplyValues(uint32_t slot, double position);
    void ResetChildren(uint32_t slot);
    double Span(uint32_t slot) const;

    void Step(uint32_t slot, float deltaTime);
    // Lanes: a started plain tween joins its kind's lane; it leaves with its position written back.
    void TryJoinLane(uint32_t slot, uint32_t activeIndex);
    void LeaveLane(uint32_t slot);
    void HandBack(LaneTimes& lane, size_t index);
    void DropDeadTargets();
    void Finish(uint32_t slot);
    void CompleteNow(uint32_t slot);
    // Ends a record; with `notify` its OnKill runs.
    void KillNow(uint32_t slot, bool notify);
    void MarkDead(uint32_t slot);
    bool TargetGone(const TweenRecord& r) const { return r.targetToken && !r.targetToken->alive; }
    // Runs a callback, logging instead of unwinding through the pool when it throws.
    static void Invoke(const TweenCallback& callback);

    template <class Match>
    int ForEachTopLevel(Match match, bool complete);

    // Sequence building, through SequenceHandle.
    bool AddChild(uint32_t sequence, uint32_t child, double at);
    bool AddCallback(uint32_t sequence, double at, TweenCallback callback);
    bool CanBuild(uint32_t sequence) const;

    static inline TweenManager* current_ = nullptr;
    static inline uint32_t nextSerial_ = 1;

    Engine* engine_ = nullptr;
    uint32_t serial_;
    std::vector<std::unique_ptr<Chunk>> chunks_;
    std::vector<uint32_t> free_;
    std::vector<uint32_t> active_;  // top-level records in creation order
    std::vector<uint8_t> inLane_;   // beside active_: that record's middle is stepped in a lane
    std::vector<uint32_t> remap_;   // compaction's old to new places in active_
    TweenLanes lanes_;
    uint32_t update_ = 0;
    uint64_t seenDeaths_ = 0;
    std::vector<uint32_t> toRelease_;
    bool updating_ = false;
    bool needsCompaction_ = false;  // something ended or joined a sequence since the last compaction
    Pcg32 rng_{0x7477656e5f726e67ULL};
};

}  // namespace engine
