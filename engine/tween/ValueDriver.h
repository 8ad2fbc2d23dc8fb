#pragma once
// Tweens one value read and written through a getter and a setter: from the value at the start to
// the end value.

#include <type_traits>
#include <utility>

#include "engine/tween/TweenDriver.h"
#include "engine/tween/TweenMath.h"

namespace engine {

template <class T, class Getter, class Setter>
class ValueDriver final : public TweenDriver {
public:
    ValueDriver(Getter getter, Setter setter, const T& end)
        : getter_(std::move(getter)), setter_(std::move(setter)), start_(end), end_(end) {}

    void Start(bool relative) override {
        start_ = getter_();
        if (relative) end_ = AddOffset(start_, end_);
    }
    void Apply(float t, Ease ease) override { setter_(Lerp(start_, end_, Evaluate(ease, t))); }
    bool JoinLane(TweenLanes& lanes, LaneJoin& join) override {
        if constexpr (!TweenLanes::Carries<T>) {
            return false;
        } else if constexpr (kSetterCopiesFreely) {
            lanes.Add<T>(join, start_, end_, setter_);
            return true;
        } else {
            lanes.Add<T>(join, start_, end_, ThroughDriver{this});
            return true;
        }
    }

private:
    // A small plain setter (a transform's, a field's) is copied into the lane; any other is reached
    // through the driver, so joining a lane never allocates.
    static constexpr bool kSetterCopiesFreely = std::is_trivially_copyable_v<Setter> && sizeof(Setter) <= 16;
    struct ThroughDriver {
        ValueDriver* driver;
        void operator()(const T& value) const { driver->setter_(value); }
    };

    Getter getter_;
    Setter setter_;
    T start_;
    T end_;
};

}  // namespace engine
