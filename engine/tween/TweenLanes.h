#pragma once
// The running middle of plain value tweens, stored by kind (value type and setter), field by field. A
// tween of one loop with no per-update callback joins its kind's lane once it has started; each update
// then steps a whole lane in one loop (position, ease, interpolation, the setter inlined) without
// touching the tween's pooled record.
// The record stays the tween's home: the tween leaves the lane (its position written back) when it
// reaches its end, when anyone changes or asks about it, and when it is killed, so callbacks, loops and
// completions keep running through the manager's general step exactly as before.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenMath.h"

namespace engine {

// What a tween brings when it joins a lane.
struct LaneJoin {
    uint32_t slot = 0;
    uint32_t activeIndex = 0;  // its place in the manager's running list
    double position = 0.0;
    float delay = 0.0f;
    float duration = 0.0f;
    float inverseDuration = 0.0f;
    Ease ease = Ease::Linear;
    bool unscaled = false;
    const LifeToken* target = nullptr;
    // Filled by the lane.
    uint16_t kind = 0;
    uint32_t index = 0;
};

// The fields every kind has.
struct LaneTimes {
    std::vector<double> position;
    std::vector<float> delay;
    std::vector<float> duration;
    std::vector<float> inverseDuration;
    std::vector<Ease> ease;
    std::vector<uint8_t> live;
    std::vector<uint32_t> slot;
    std::vector<uint32_t> activeIndex;
    std::vector<const LifeToken*> target;
    size_t stale = 0;

    size_t Size() const { return slot.size(); }
};

// Told of each entry that reaches its end (unstepped), and of each entry a compaction moves.
using LaneLeave = void (*)(void* context, LaneTimes& lane, size_t index);
using LaneMoved = void (*)(void* context, uint32_t slot, uint32_t index);

class LaneBase : public LaneTimes {
public:
    virtual ~LaneBase() = default;
    virtual void Step(float deltaTime, float unscaledDeltaTime, LaneLeave leave, void* context) = 0;
    // Drops the entries that left.
    virtual void Compact(LaneMoved moved, void* context) = 0;

protected:
    void PushTimes(const LaneJoin& join) {
        position.push_back(join.position);
        delay.push_back(join.delay);
        duration.push_back(join.duration);
        inverseDuration.push_back(join.inverseDuration);
        ease.push_back(join.ease);
        live.push_back(1);
        slot.push_back(join.slot);
        activeIndex.push_back(join.activeIndex);
        target.push_back(join.target);
    }
};

uint16_t NextLaneId();

// Scaled and real-time tweens have lanes of their own, so a step adds one time step to every entry.
template <class T, class Setter, bool Unscaled>
class TweenLane final : public LaneBase {
public:
    static inline const uint16_t kId = NextLaneId();
    // The same slack the manager's general step allows at a tween's end.
    static constexpr double kTolerance = 1e-5;

    uint32_t Add(const LaneJoin& join, const T& from, const T& to, const Setter& set) {
        start_.push_back(from);
        end_.push_back(to);
        setter_.emplace_back(set);
        PushTimes(join);
        return static_cast<uint32_t>(Size() - 1);
    }

    // An entry that would reach its end (or is somehow before its start) is handed to `leave`
    // unstepped, for the general step to finish in this same update.
    void Step(float deltaTime, float unscaledDeltaTime, LaneLeave leave, void* context) override {
        // The fields are read through local pointers: a setter writes memory the compiler cannot tell
        // from the lane's own, and would otherwise reload every field's address at each entry.
        const size_t n = Size();
        double* const pos = position.data();
        const float* const del = delay.data();
        const float* const dur = duration.data();
        const float* const inv = inverseDuration.data();
        const Ease* const eases = ease.data();
        const uint8_t* const alive = live.data();
        const T* const from = start_.data();
        const T* const to = end_.data();
        const Held* const set = setter_.data();
        const double step = Unscaled ? unscaledDeltaTime : deltaTime;
        for (size_t i = 0; i < n; ++i) {
            if (!alive[i]) continue;
            const double p = pos[i] + step;
            const double within = p - static_cast<double>(del[i]);
            if (within < 0.0 || within + kTolerance >= static_cast<double>(dur[i])) {
                leave(context, *this, i);
                continue;
            }
            pos[i] = p;
            set[i](Lerp(from[i], to[i], Evaluate(eases[i], static_cast<float>(within) * inv[i])));
        }
    }

    void Compact(LaneMoved moved, void* context) override {
        size_t kept = 0;
        const size_t n = Size();
        for (size_t i = 0; i < n; ++i) {
            if (!live[i]) continue;
            if (kept != i) {
                position[kept] = position[i];
                delay[kept] = delay[i];
                duration[kept] = duration[i];
                inverseDuration[kept] = inverseDuration[i];
                ease[kept] = ease[i];
                live[kept] = 1;
                slot[kept] = slot[i];
                activeIndex[kept] = activeIndex[i];
                target[kept] = target[i];
                start_[kept] = start_[i];
                end_[kept] = end_[i];
                setter_[kept] = setter_[i];
                moved(context, slot[kept], static_cast<uint32_t>(kept));
            }
            ++kept;
        }
        position.resize(kept);
        delay.resize(kept);
        duration.resize(kept);
        inverseDuration.resize(kept);
        ease.resize(kept);
        live.resize(kept);
        slot.resize(kept);
        activeIndex.resize(kept);
        target.resize(kept);
        start_.erase(start_.begin() + static_cast<std::ptrdiff_t>(kept), start_.end());
        end_.erase(end_.begin() + static_cast<std::ptrdiff_t>(kept), end_.end());
        setter_.erase(setter_.begin() + static_cast<std::ptrdiff_t>(kept), setter_.end());
        stale = 0;
    }

private:
    // Closures cannot be assigned; a compaction moves them by building them anew.
    struct Held {
        Setter call;
        explicit Held(const Setter& s) : call(s) {}
        Held(const Held&) = default;
        Held& operator=(const Held& other) {
            if (this != &other) {
                std::destroy_at(&call);
                std::construct_at(&call, other.call);
            }
            return *this;
        }
        void operator()(const T& value) const { call(value); }
    };

    std::vector<T> start_;
    std::vector<T> end_;
    std::vector<Held> setter_;
};

// Every lane of one tween manager, by kind.
class TweenLanes {
public:
    TweenLanes() = default;
    TweenLanes(const TweenLanes&) = delete;
    TweenLanes& operator=(const TweenLanes&) = delete;

    // The value types with lanes: fills and alphas, anchored positions, positions and scales, colours,
    // rotations.
    template <class T>
    static constexpr bool Carries = std::is_same_v<T, float> || std::is_same_v<T, glm::vec2> || std::is_same_v<T, glm::vec3> ||
                                    std::is_same_v<T, glm::vec4> || std::is_same_v<T, glm::quat>;

    template <class T, class Setter>
    void Add(LaneJoin& join, const T& from, const T& to, const Setter& setter) {
        if (join.unscaled) {
            AddTo<TweenLane<T, Setter, true>>(join, from, to, setter);
        } else {
            AddTo<TweenLane<T, Setter, false>>(join, from, to, setter);
        }
    }

    LaneTimes& Times(uint16_t kind) { return *lanes_[kind]; }

    void Step(float deltaTime, float unscaledDeltaTime, LaneLeave leave, void* context) {
        for (const auto& lane : lanes_) {
            if (lane && lane->Size() > 0) lane->Step(deltaTime, unscaledDeltaTime, leave, context);
        }
    }
    void CompactWhereStale(LaneMoved moved, void* context) {
        for (const auto& lane : lanes_) {
            if (lane && lane->stale > 16 && lane->stale * 4 > lane->Size()) lane->Compact(moved, context);
        }
    }
    template <class Fn>
    void ForEachTimes(Fn&& fn) {
        for (const auto& lane : lanes_) {
            if (lane) fn(static_cast<LaneTimes&>(*lane));
        }
    }

private:
    template <class Lane, class T, class Setter>
    void AddTo(LaneJoin& join, const T& from, const T& to, const Setter& setter) {
        const uint16_t id = Lane::kId;
        if (id >= lanes_.size()) lanes_.resize(id + 1u);
        if (!lanes_[id]) lanes_[id] = std::make_unique<Lane>();
        join.kind = id;
        join.index = static_cast<Lane&>(*lanes_[id]).Add(join, from, to, setter);
    }

    std::vector<std::unique_ptr<LaneBase>> lanes_;
};

}  // namespace engine
