#pragma once
// The offsets of a punch or a shake: a chain of keyframes, evenly spaced in time, that always ends
// at zero so the target comes back to where it started. The tween's ease shapes each swing.
//
// Punch: the first swing goes the full offset, the next ones alternate between the far side (scaled by
// elasticity) and the near side, shrinking towards the end.
// Shake: each swing turns about half way round from the last one, give or take `randomness` degrees,
// and, with fade-out, shrinks towards the end.

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <glm/glm.hpp>

#include "engine/core/Random.h"
#include "engine/tween/Ease.h"

namespace engine {

struct VibrationShape {
    enum class Kind : uint8_t { Punch, Shake };
    Kind kind = Kind::Punch;
    int vibrato = 10;          // swings per second
    float elasticity = 1.0f;   // punch: how far back past the start, 0 to 1
    float randomness = 90.0f;  // shake: degrees of spread between swings, 0 to 180
    bool fadeOut = true;       // shake: swings shrink towards the end
};

// Offsets of type T (glm::vec2 or glm::vec3), generated on demand so long shakes keep no table.
template <class T>
class VibrationPath {
public:
    VibrationPath(const T& amount, float duration, const VibrationShape& shape, uint64_t seed)
        : amount_(amount), shape_(shape), seed_(seed) {
        const int swings = static_cast<int>(static_cast<float>(std::max(shape.vibrato, 0)) * std::max(duration, 0.0f));
        keys_ = std::max(2, swings);
        Rewind();
    }

    int KeyCount() const { return keys_; }

    // Offset at linear progress t in [0, 1].
    T At(float t, Ease ease) {
        t = std::clamp(t, 0.0f, 1.0f);
        const float scaled = t * static_cast<float>(keys_);
        const int segment = std::min(static_cast<int>(scaled), keys_ - 1);
        if (segment < segment_) Rewind();
        while (segment_ < segment) StepKey();
        const float local = t >= 1.0f ? 1.0f : scaled - static_cast<float>(segment);
        return from_ + (to_ - from_) * Evaluate(ease, local);
    }

private:
    void Rewind() {
        rng_.Seed(seed_);
        segment_ = 0;
        from_ = T(0.0f);
        direction_ = FirstDirection();
        to_ = Key(0);
    }
    void StepKey() {
        ++segment_;
        from_ = to_;
        direction_ = NextDirection(direction_);
        to_ = Key(segment_);
    }

    T Key(int index) const {
        if (index >= keys_ - 1) return T(0.0f);
        const float decay = 1.0f - static_cast<float>(index) / static_cast<float>(keys_ - 1);
        if (shape_.kind == VibrationShape::Kind::Punch) {
            if (index == 0) return amount_;
            return index % 2 != 0 ? -amount_ * (decay * shape_.elasticity) : amount_ * decay;
        }
        const float fade = shape_.fadeOut ? decay : 1.0f;
        return direction_ * amount_ * fade;
    }

    T FirstDirection() {
        if (shape_.kind == VibrationShape::Kind::Punch) return T(1.0f);
        return RandomUnit();
    }
    T NextDirection(const T& previous) {
        if (shape_.kind == VibrationShape::Kind::Punch) return previous;
        return Turn(-previous, rng_.Range(-shape_.randomness, shape_.randomness));
    }

    T RandomUnit();
    T Turn(const T& direction, float degrees);

    T amount_;
    VibrationShape shape_;
    uint64_t seed_;
    Pcg32 rng_;
    int keys_ = 2;
    int segment_ = 0;
    T from_{0.0f};
    T to_{0.0f};
    T direction_{0.0f};
};

// 2D: directions are angles in the plane.
template <>
inline glm::vec2 VibrationPath<glm::vec2>::RandomUnit() {
    const float angle = glm::radians(rng_.Range(0.0f, 360.0f));
    return {std::cos(angle), std::sin(angle)};
}
template <>
inline glm::vec2 VibrationPath<glm::vec2>::Turn(const glm::vec2& d, float degrees) {
    const float a = glm::radians(degrees);
    return {d.x * std::cos(a) - d.y * std::sin(a), d.x * std::sin(a) + d.y * std::cos(a)};
}

// 3D: a random point on the sphere, then turns about a random axis square to the last direction.
template <>
inline glm::vec3 VibrationPath<glm::vec3>::RandomUnit() {
    const float z = rng_.Range(-1.0f, 1.0f);
    const float angle = glm::radians(rng_.Range(0.0f, 360.0f));
    const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {r * std::cos(angle), r * std::sin(angle), z};
}
template <>
inline glm::vec3 VibrationPath<glm::vec3>::Turn(const glm::vec3& d, float degrees) {
    glm::vec3 axis = glm::cross(d, RandomUnit());
    if (glm::dot(axis, axis) < 1e-8f) return d;
    axis = glm::normalize(axis);
    const float a = glm::radians(degrees);
    // Rodrigues' rotation; d is square to the axis so its parallel part is zero.
    return d * std::cos(a) + glm::cross(axis, d) * std::sin(a);
}

}  // namespace engine
