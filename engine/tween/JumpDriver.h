#pragma once
// A jump: moves to the end point while hopping `jumps` times `power` units up along y. The ease shapes
// the travel; each hop is a parabola in plain time, so it rises and falls like a thrown stone.

#include <cmath>
#include <utility>

#include <glm/glm.hpp>

#include "engine/tween/TweenDriver.h"
#include "engine/tween/TweenMath.h"

namespace engine {

template <class Getter, class Setter>
class JumpDriver final : public TweenDriver {
public:
    JumpDriver(Getter getter, Setter setter, const glm::vec3& end, float power, int jumps)
        : getter_(std::move(getter)), setter_(std::move(setter)), end_(end), power_(power), jumps_(jumps < 1 ? 1 : jumps) {}

    void Start(bool relative) override {
        start_ = getter_();
        if (relative) end_ += start_;
    }
    void Apply(float t, Ease ease) override {
        glm::vec3 p = Lerp(start_, end_, Evaluate(ease, t));
        const float hops = t * static_cast<float>(jumps_);
        const float phase = t >= 1.0f ? 0.0f : hops - std::floor(hops);
        p.y = Lerp(start_.y, end_.y, t) + power_ * 4.0f * phase * (1.0f - phase);
        setter_(p);
    }

private:
    Getter getter_;
    Setter setter_;
    glm::vec3 start_{0.0f};
    glm::vec3 end_;
    float power_;
    int jumps_;
};

}  // namespace engine
