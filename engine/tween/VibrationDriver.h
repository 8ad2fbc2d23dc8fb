#pragma once
// Punches and shakes: the value at the start, moved by the offset of a vibration path.

#include <utility>

#include "engine/tween/TweenDriver.h"
#include "engine/tween/VibrationPath.h"

namespace engine {

// Base is the animated value (a position, a rotation), Offset the path's type, Combine(base, offset).
template <class Base, class Offset, class Getter, class Setter, class Combine>
class VibrationDriver final : public TweenDriver {
public:
    VibrationDriver(Getter getter, Setter setter, Combine combine, VibrationPath<Offset> path)
        : getter_(std::move(getter)), setter_(std::move(setter)), combine_(std::move(combine)), path_(std::move(path)) {}

    void Start(bool) override { start_ = getter_(); }
    void Apply(float t, Ease ease) override { setter_(combine_(start_, path_.At(t, ease))); }

private:
    Getter getter_;
    Setter setter_;
    Combine combine_;
    VibrationPath<Offset> path_;
    Base start_{};
};

}  // namespace engine
