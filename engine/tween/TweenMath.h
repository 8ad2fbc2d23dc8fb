#pragma once
// Interpolation of the value types tweens animate.

#include <cmath>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

// At t = 1 the end value itself: a + (b - a) * 1 can miss b by a rounding step, and a tween must end
// exactly where it was sent.
inline float Lerp(float a, float b, float t) { return t == 1.0f ? b : a + (b - a) * t; }
inline double Lerp(double a, double b, float t) { return t == 1.0f ? b : a + (b - a) * static_cast<double>(t); }
// Counters show whole numbers: the nearest one to the exact value.
inline int Lerp(int a, int b, float t) {
    return static_cast<int>(std::lround(static_cast<double>(a) + static_cast<double>(b - a) * static_cast<double>(t)));
}
inline glm::vec2 Lerp(const glm::vec2& a, const glm::vec2& b, float t) { return t == 1.0f ? b : a + (b - a) * t; }
inline glm::vec3 Lerp(const glm::vec3& a, const glm::vec3& b, float t) { return t == 1.0f ? b : a + (b - a) * t; }
inline glm::vec4 Lerp(const glm::vec4& a, const glm::vec4& b, float t) { return t == 1.0f ? b : a + (b - a) * t; }
// Shortest way round; t may overshoot [0, 1] for Back and Elastic eases.
inline glm::quat Lerp(const glm::quat& a, const glm::quat& b, float t) { return glm::normalize(glm::slerp(a, b, t)); }

// The end value of a relative tween: start plus offset (rotations compose).
template <class T>
T AddOffset(const T& start, const T& offset) {
    return start + offset;
}
inline glm::quat AddOffset(const glm::quat& start, const glm::quat& offset) { return offset * start; }

}  // namespace engine
