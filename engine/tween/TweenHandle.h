#pragma once
// A weak handle to one tween; see TweenControls for what it can do.

#include "engine/tween/TweenControls.h"

namespace engine {

class SequenceHandle;

class TweenHandle : public TweenControls<TweenHandle> {
public:
    TweenHandle() = default;

    friend bool operator==(const TweenHandle& a, const TweenHandle& b) {
        return a.slot_ == b.slot_ && a.generation_ == b.generation_ && a.serial_ == b.serial_;
    }

private:
    friend class TweenManager;
    friend class SequenceHandle;
    template <class>
    friend class TweenControls;
    TweenHandle(uint32_t slot, uint32_t generation, uint32_t serial) : TweenControls(slot, generation, serial) {}
};

extern template class TweenControls<TweenHandle>;

}  // namespace engine
