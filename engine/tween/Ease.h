#pragma once
// Easing curves: each maps the linear progress t in [0, 1] to eased progress, 0 at 0 and 1 at 1
// (Back and Elastic overshoot in between).

#include <cstdint>

namespace engine {

enum class Ease : uint8_t {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// The ease of every tween that does not name one.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// Every curve, for t already in [0, 1].
float EvaluateCurve(Ease ease, float t);

// Eased progress for linear progress t (clamped to [0, 1]). The default and the other plain
// polynomial curves are computed here, in the caller's loop; the rest go out of line.
inline float Evaluate(Ease ease, float t) {
    t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::OutQuad: return t * (2.0f - t);
        case Ease::InQuad: return t * t;
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: {
            const float u = 1.0f - t;
            return 1.0f - u * u * u;
        }
        default: return EvaluateCurve(ease, t);
    }
}

const char* EaseName(Ease ease);

}  // namespace engine
