#pragma once
// A tween sequence: tweens, waits and callbacks on one timeline that plays as one tween. Tweens given
// to a sequence leave the manager's own list and are driven, started and completed by it; kill or
// complete the sequence, not them. Build it in the frame it is made, before it first runs.

#include "engine/tween/TweenControls.h"
#include "engine/tween/TweenHandle.h"

namespace engine {

class SequenceHandle : public TweenControls<SequenceHandle> {
public:
    SequenceHandle() = default;
    explicit SequenceHandle(const TweenHandle& sequence);

    // After everything added so far.
    SequenceHandle& Append(const TweenHandle& tween);
    // At `seconds` from the start of the sequence, beside what is there.
    SequenceHandle& Insert(float seconds, const TweenHandle& tween);
    // At the same time as the last appended or inserted tween.
    SequenceHandle& Join(const TweenHandle& tween);
    // A wait at the end.
    SequenceHandle& AppendInterval(float seconds);
    // A wait at the start: everything added so far moves later.
    SequenceHandle& PrependInterval(float seconds);
    // A callback at the end of what is there so far.
    SequenceHandle& AppendCallback(TweenCallback callback);
    // A callback at `seconds` from the start.
    SequenceHandle& InsertCallback(float seconds, TweenCallback callback);

    TweenHandle AsTween() const { return TweenHandle(slot_, generation_, serial_); }
    operator TweenHandle() const { return AsTween(); }

private:
    friend class TweenManager;
    SequenceHandle(uint32_t slot, uint32_t generation, uint32_t serial) : TweenControls(slot, generation, serial) {}
};

extern template class TweenControls<SequenceHandle>;

}  // namespace engine
