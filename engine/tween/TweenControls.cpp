/*
 * Turns a handle's slot, generation and serial into a live tween record and reads or changes it.
 * Manager() checks the serial against the current manager, then Record() or Peek() asks that
 * manager for the record; a null result makes setters and controls do nothing and queries return a
 * neutral value. Setters return the handle through Me() so calls chain, and those for delay, loops
 * and relative mode are ignored once the tween has started.
 */
#include "engine/tween/TweenControls.h"

#include <limits>

#include "engine/core/Ref.h"
#include "engine/tween/SequenceHandle.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenManager.h"

namespace engine {

// The serial keeps a handle made by one manager from reaching a slot of another that has since
// become current.
template <class Self>
TweenManager* TweenControls<Self>::Manager() const {
    TweenManager* m = TweenManager::Current();
    return m && m->serial_ == serial_ ? m : nullptr;
}

// Lanes hold copies of position and ease, so a change must go through FindToChange, which brings
// the tween back to its record first; Peek() leaves it in its lane.
template <class Self>
TweenRecord* TweenControls<Self>::Record() const {
    TweenManager* m = Manager();
    return m ? m->FindToChange(TweenHandle(slot_, generation_, serial_)) : nullptr;
}

template <class Self>
const TweenRecord* TweenControls<Self>::Peek() const {
    TweenManager* m = Manager();
    return m ? m->Find(TweenHandle(slot_, generation_, serial_)) : nullptr;
}

template <class Self>
Self& TweenControls<Self>::SetEase(Ease ease) {
    if (TweenRecord* r = Record()) r->ease = ease;
    return Me();
}

template <class Self>
Self& TweenControls<Self>::SetDelay(float seconds) {
    if (TweenRecord* r = Record(); r && !r->started) r->delay = seconds < 0.0f ? 0.0f : seconds;
    return Me();
}

template <class Self>
Self& TweenControls<Self>::SetLoops(int loops, LoopType type) {
    if (TweenRecord* r = Record(); r && !r->started) {
        // Any negative count means endless and is stored as -1, and 0 plays once: -5 becomes -1, 0
        // becomes 1, 3 stays 3.
        r->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
        r->loopType = type;
    }
    return Me();
}

template <class Self>
Self& TweenControls<Self>::SetId(std::string_view id) {
    if (Record()) {
        TweenExtras& x = Manager()->Extras(slot_);
        x.stringId.assign(id);
        x.hasStringId = true;
    }
    return Me();
}

template <class Self>
Self& TweenControls<Self>::SetId(int id) {
    if (Record()) {
        TweenExtras& x = Manager()->Extras(slot_);
        x.intId = id;
        x.hasIntId = true;
    }
    return Me();
}

template <class Self>
Self& TweenControls<Self>::SetTarget(const Trackable& target) {
    if (TweenRecord* r = Record()) {
        Manager()->Extras(slot_).targetKey = &target;
        r->targetToken = target.Token();
    }
    return Me();
}

template <class Self>
Self& TweenControls<Self>::SetTarget(const void* key) {
    // targetToken stays as it was, so a life bound by an earlier SetTarget call still applies.
    if (Record()) Manager()->Extras(slot_).targetKey = key;
    return Me();
}

template <class Self>
Self& TweenControls<Self>::SetTarget(const void* key, const Trackable& life) {
    if (TweenRecord* r = Record()) {
        Manager()->Extras(slot_).targetKey = key;
        r->targetToken = life.Token();
    }
    return Me();
}

template <class Self>
Self& TweenControls<Self>::SetRelative(bool relative) {
    if (TweenRecord* r = Record(); r && !r->started) r->relative = relative;
    return Me();
}

template <class Self>
Self& TweenControls<Self>::SetUpdate(bool unscaled) {
    if (TweenRecord* r = Record()) r->unscaled = unscaled;
    return Me();
}

// Each generated setter replaces the callback stored in the extras and raises hasCallbacks on the
// record.
#define TWEEN_CALLBACK_SETTER(Name, field)                        \
    template <class Self>                                         \
    Self& TweenControls<Self>::Name(TweenCallback callback) {     \
        if (TweenRecord* r = Record()) {                          \
            Manager()->Extras(slot_).field = std::move(callback); \
            r->hasCallbacks = true;                               \
        }                                                         \
        return Me();                                              \
    }
TWEEN_CALLBACK_SETTER(OnStart, onStart)
TWEEN_CALLBACK_SETTER(OnUpdate, onUpdate)
TWEEN_CALLBACK_SETTER(OnStepComplete, onStepComplete)
TWEEN_CALLBACK_SETTER(OnComplete, onComplete)
TWEEN_CALLBACK_SETTER(OnKill, onKill)
#undef TWEEN_CALLBACK_SETTER

template <class Self>
void TweenControls<Self>::Pause() {
    if (TweenRecord* r = Record(); r && !r->nested) r->paused = true;
}

template <class Self>
void TweenControls<Self>::Play() {
    if (TweenRecord* r = Record(); r && !r->nested) r->paused = false;
}

template <class Self>
void TweenControls<Self>::Kill(bool complete) {
    TweenRecord* r = Record();
    // A nested tween is driven by its sequence, so ending it alone is refused; Pause and Play skip
    // it likewise.
    if (!r || r->nested) return;
    if (complete) {
        Manager()->CompleteNow(slot_);
    } else {
        Manager()->KillNow(slot_, true);
    }
}

template <class Self>
void TweenControls<Self>::Complete() {
    Kill(true);
}

template <class Self>
bool TweenControls<Self>::IsActive() const {
    return Peek() != nullptr;
}

template <class Self>
bool TweenControls<Self>::IsPlaying() const {
    const TweenRecord* r = Peek();
    return r && !r->paused;
}

template <class Self>
float TweenControls<Self>::Elapsed() const {
    // Uses Record(), since a tween in a lane has its current position there and not in the record.
    // With a 1 second delay, position 0.4 gives 0 and position 3 gives 2.
    const TweenRecord* r = Record();
    if (!r) return 0.0f;
    return static_cast<float>(std::max(0.0, r->position - static_cast<double>(r->delay)));
}

template <class Self>
float TweenControls<Self>::Duration(bool includeLoops) const {
    const TweenRecord* r = Peek();
    if (!r) return 0.0f;
    if (!includeLoops) return r->duration;
    // A 2 second loop played 3 times gives 6.
    return r->loops < 0 ? -1.0f : r->duration * static_cast<float>(r->loops);
}

template <class Self>
int TweenControls<Self>::CompletedLoops() const {
    const TweenRecord* r = Peek();
    return r ? r->loopsDone : 0;
}

// These supply the member bodies that the extern template declarations in the handle headers leave
// to this translation unit.
template class TweenControls<TweenHandle>;
template class TweenControls<SequenceHandle>;

}  // namespace engine
