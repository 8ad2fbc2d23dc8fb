#pragma once
// Tweens one value read and written through a getter and a setter: from the value at the start to
// the end value.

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

private:
    Getter getter_;
    Setter setter_;
    T start_;
    T end_;
};

}  // namespace engine
