/*
 * Turns linear progress into eased progress for the curves that the header's inline path hands on,
 * and maps each curve to its printable name. Most curves are written once as an ease-in and
 * mirrored into their out and in-out forms; bounce and elastic start from the out form instead.
 * Everything is a pure function with no shared state.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBackOvershoot = 1.70158f;
constexpr float kElasticPeriod = 0.3f;

// Four parabolas joined where each reaches 1. Since n is d squared, the first arc hits 1 at t =
// 1/d; the second, centred on 1.5/d, adds 0.25 at its edges to its floor of 0.75.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float OutElastic(float t) {
    // The formula misses the end slightly, giving about 1.0005 at t = 1, so both ends are returned
    // as they are.
    if (t <= 0.0f || t >= 1.0f) return t;
    return std::pow(2.0f, -10.0f * t) * std::sin((t - kElasticPeriod / 4.0f) * (2.0f * kPi) / kElasticPeriod) + 1.0f;
}

// Mirrors an ease-in into the matching ease-out and in-out, so each curve is written once.
template <class In>
float Out(In in, float t) {
    return 1.0f - in(1.0f - t);
}
template <class In>
float InOut(In in, float t) {
    // Both halves meet at 0.5. With InQuad, t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
    return t < 0.5f ? in(2.0f * t) * 0.5f : 1.0f - in(2.0f - 2.0f * t) * 0.5f;
}

float InSine(float t) { return 1.0f - std::cos(t * kPi * 0.5f); }
float InQuad(float t) { return t * t; }
float InCubic(float t) { return t * t * t; }
float InQuart(float t) { return t * t * t * t; }
// Without the guard the curve would start at 2^-10, about 0.001, instead of 0.
float InExpo(float t) { return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (t - 1.0f)); }
float InCirc(float t) { return 1.0f - std::sqrt(std::max(0.0f, 1.0f - t * t)); }
// Negative until t is about 0.63, dipping to roughly -0.1 near t = 0.42.
float InBack(float t) { return t * t * ((kBackOvershoot + 1.0f) * t - kBackOvershoot); }
float InElastic(float t) { return 1.0f - OutElastic(1.0f - t); }
float InBounce(float t) { return 1.0f - OutBounce(1.0f - t); }

}  // namespace

// Does not clamp t. The curves that Evaluate computes inline are repeated here and must give the
// same results.
float EvaluateCurve(Ease ease, float t) {
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return InSine(t);
        case Ease::OutSine: return std::sin(t * kPi * 0.5f);
        case Ease::InOutSine: return 0.5f * (1.0f - std::cos(t * kPi));
        case Ease::InQuad: return InQuad(t);
        case Ease::OutQuad: return t * (2.0f - t);
        case Ease::InOutQuad: return InOut(InQuad, t);
        case Ease::InCubic: return InCubic(t);
        case Ease::OutCubic: return Out(InCubic, t);
        case Ease::InOutCubic: return InOut(InCubic, t);
        case Ease::InQuart: return InQuart(t);
        case Ease::OutQuart: return Out(InQuart, t);
        case Ease::InOutQuart: return InOut(InQuart, t);
        case Ease::InExpo: return InExpo(t);
        case Ease::OutExpo: return t >= 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
        case Ease::InOutExpo: return InOut(InExpo, t);
        case Ease::InCirc: return InCirc(t);
        case Ease::OutCirc: return Out(InCirc, t);
        case Ease::InOutCirc: return InOut(InCirc, t);
        case Ease::InBack: return InBack(t);
        case Ease::OutBack: return Out(InBack, t);
        case Ease::InOutBack: return InOut(InBack, t);
        case Ease::InElastic: return InElastic(t);
        case Ease::OutElastic: return OutElastic(t);
        case Ease::InOutElastic: return InOut(InElastic, t);
        case Ease::InBounce: return InBounce(t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce: return InOut(InBounce, t);
    }
    // Reached only by a value outside the enum, which then eases linearly.
    return t;
}

const char* EaseName(Ease ease) {
    // Indexed by the enum's value, so the order must match its declaration.
    static constexpr const char* kNames[] = {
        "Linear",    "InSine",    "OutSine",    "InOutSine",    "InQuad",    "OutQuad",    "InOutQuad",
        "InCubic",   "OutCubic",  "InOutCubic", "InQuart",      "OutQuart",  "InOutQuart", "InExpo",
        "OutExpo",   "InOutExpo", "InCirc",     "OutCirc",      "InOutCirc", "InBack",     "OutBack",
        "InOutBack", "InElastic", "OutElastic", "InOutElastic", "InBounce",  "OutBounce",  "InOutBounce",
    };
    const auto index = static_cast<size_t>(ease);
    return index < std::size(kNames) ? kNames[index] : "Unknown";
}

}  // namespace engine
