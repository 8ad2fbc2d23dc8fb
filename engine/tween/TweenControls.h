#pragma once
// The settings and controls shared by tween and sequence handles. A handle is weak: once its tween
// has ended (completed, killed, its target destroyed) every call is a safe no-op and queries read
// as "not running". Settings are meant to be made right after creating the tween, before it runs.

#include <cstdint>
#include <string_view>

#include "engine/tween/Ease.h"
#include "engine/tween/TweenRecord.h"

namespace engine {

class TweenManager;
class Trackable;

template <class Self>
class TweenControls {
public:
    Self& SetEase(Ease ease);
    // Seconds to wait before the first loop; read values at the end of the wait.
    Self& SetDelay(float seconds);
    // Plays `loops` times in all (-1: for ever); Restart jumps back, Yoyo plays back and forth.
    Self& SetLoops(int loops, LoopType type = LoopType::Restart);
    Self& SetId(std::string_view id);
    Self& SetId(int id);
    // Binds the tween to a target: kill-by-target finds it, and it ends quietly when the target dies.
    Self& SetTarget(const Trackable& target);
    // Only a key for kill-by-target, with no life to watch.
    Self& SetTarget(const void* key);
    // A key for kill-by-target, ending quietly with `life` (a transform's tweens: its object's life).
    Self& SetTarget(const void* key, const Trackable& life);
    // The end value is an offset from the value at the start.
    Self& SetRelative(bool relative = true);
    // With `unscaled` the tween runs on real time and goes on while the time scale is 0.
    Self& SetUpdate(bool unscaled);

    Self& OnStart(TweenCallback callback);         // once, when the delay is over and values are read
    Self& OnUpdate(TweenCallback callback);        // after each update that moved it
    Self& OnStepComplete(TweenCallback callback);  // at the end of each loop
    Self& OnComplete(TweenCallback callback);      // at the end of the last loop, or on Complete()
    Self& OnKill(TweenCallback callback);          // when it ends for any reason but a dead target

    void Pause();
    void Play();
    // Ends the tween; with `complete` it first jumps to its end and runs its completion.
    void Kill(bool complete = false);
    // Jumps to the end (of the current loop for endless ones) and runs the completion.
    void Complete();

    bool IsActive() const;
    bool IsPlaying() const;
    // Seconds played, delay excluded, loops included.
    float Elapsed() const;
    // Seconds of one loop, or of all loops (-1 for endless tweens).
    float Duration(bool includeLoops = false) const;
    int CompletedLoops() const;

    explicit operator bool() const { return IsActive(); }

protected:
    TweenControls() = default;
    TweenControls(uint32_t slot, uint32_t generation, uint32_t serial) : slot_(slot), generation_(generation), serial_(serial) {}

    // The running record, out of its value lane (for changes and progress reads).
    TweenRecord* Record() const;
    // The running record as it is, for liveness and settings that the lane does not hold.
    const TweenRecord* Peek() const;
    TweenManager* Manager() const;
    Self& Me() { return static_cast<Self&>(*this); }

    uint32_t slot_ = kNoTween;
    uint32_t generation_ = 0;
    uint32_t serial_ = 0;

    friend class TweenManager;
    friend class SequenceHandle;
    template <class>
    friend class TweenControls;
};

}  // namespace engine
