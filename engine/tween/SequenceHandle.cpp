/*
 * Builds a sequence's timeline by passing child tweens and callbacks to the TweenManager and
 * adjusting the sequence record's duration. Each builder call looks the record up first and does
 * nothing when it is gone, yet still returns the handle for chaining. Appends start at the
 * duration reached so far, so call order decides the timeline.
 */
#include "engine/tween/SequenceHandle.h"

#include "engine/tween/TweenManager.h"

namespace engine {

SequenceHandle::SequenceHandle(const TweenHandle& sequence)
    : TweenControls(sequence.slot_, sequence.generation_, sequence.serial_) {}

SequenceHandle& SequenceHandle::Append(const TweenHandle& tween) {
    TweenManager* m = Manager();
    TweenRecord* s = Record();
    if (s && m->Find(tween)) m->AddChild(slot_, tween.slot_, s->duration);
    return *this;
}

SequenceHandle& SequenceHandle::Insert(float seconds, const TweenHandle& tween) {
    TweenManager* m = Manager();
    if (Record() && m->Find(tween)) m->AddChild(slot_, tween.slot_, seconds);
    return *this;
}

SequenceHandle& SequenceHandle::Join(const TweenHandle& tween) {
    TweenManager* m = Manager();
    if (Record() && m->Find(tween)) m->AddChild(slot_, tween.slot_, m->Extras(slot_).lastAppendStart);
    return *this;
}

SequenceHandle& SequenceHandle::AppendInterval(float seconds) {
    TweenRecord* s = Record();
    if (s && Manager()->CanBuild(slot_) && seconds > 0.0f) s->duration += seconds;
    return *this;
}

SequenceHandle& SequenceHandle::PrependInterval(float seconds) {
    TweenManager* m = Manager();
    TweenRecord* s = Record();
    if (!s || !m->CanBuild(slot_) || seconds <= 0.0f) return *this;
    TweenExtras& x = m->Extras(slot_);
    // Children at 0 and 2 in a 3 second sequence move to 1 and 3 after a 1 second interval, and
    // the duration becomes 4. lastAppendStart shifts too, or a later Join would start before the
    // tween it accompanies.
    for (uint32_t c = x.firstChild; c != kNoTween; c = m->Extras(c).nextSibling) m->Extras(c).startInParent += seconds;
    x.lastAppendStart += seconds;
    s->duration += seconds;
    return *this;
}

SequenceHandle& SequenceHandle::AppendCallback(TweenCallback callback) {
    if (TweenRecord* s = Record()) Manager()->AddCallback(slot_, s->duration, std::move(callback));
    return *this;
}

SequenceHandle& SequenceHandle::InsertCallback(float seconds, TweenCallback callback) {
    if (Record()) Manager()->AddCallback(slot_, seconds, std::move(callback));
    return *this;
}

}  // namespace engine
