#pragma once
// The tween shortcuts the game uses, all on the running TweenManager:
//
//   Tweens::Move(transform, target, 0.4f).SetEase(Ease::Linear).OnComplete([this] { ... });
//   Tweens::RotateBy(coin, {0, 540, 0}, Space::World, 0.8f).SetEase(Ease::InSine);
//   Tweens::Sequence().AppendInterval(0.5f).Append(Tweens::Scale(logo, 1.0f, 0.5f)).AppendCallback(...);
//
// Transform tweens are bound to the transform (kill them with Tweens::KillTarget(&transform)) and end
// quietly with its object. Tweens on an interface target are bound to that target. Values are read
// when a tween starts, after its delay. Where no ease is set, tweens use kDefaultEase (OutQuad).

#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/JumpDriver.h"
#include "engine/tween/RotateByDriver.h"
#include "engine/tween/SequenceHandle.h"
#include "engine/tween/TextDriver.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenTargets.h"
#include "engine/tween/ValueDriver.h"
#include "engine/tween/VibrationDriver.h"

namespace engine {

class Tweens {
public:
    // ---- Any value through a getter and a setter (float, int, double, vec2, vec3, vec4, quat).
    template <class T, class Getter, class Setter>
    static TweenHandle To(Getter getter, Setter setter, const T& end, float duration) {
        using Driver = ValueDriver<T, std::decay_t<Getter>, std::decay_t<Setter>>;
        return Make<Driver>(duration, std::move(getter), std::move(setter), end);
    }
    // A whole number counting from `from` to `to`; `setter` gets each value.
    template <class Setter>
    static TweenHandle Count(int from, int to, Setter setter, float duration) {
        return To<int>([from] { return from; }, std::move(setter), to, duration);
    }
    // Turns a rotation read and written through getter and setter by euler degrees.
    template <class Getter, class Setter>
    static TweenHandle RotateBy(Getter getter, Setter setter, const glm::vec3& degrees, Space space, float duration) {
        using Driver = RotateByDriver<std::decay_t<Getter>, std::decay_t<Setter>>;
        return Make<Driver>(duration, std::move(getter), std::move(setter), degrees, space);
    }
    // Offsets that spring back (vec2 or vec3 values).
    template <class T, class Getter, class Setter>
    static TweenHandle Punch(Getter getter, Setter setter, const T& punch, float duration, int vibrato = 10,
                             float elasticity = 1.0f) {
        VibrationShape shape;
        shape.kind = VibrationShape::Kind::Punch;
        shape.vibrato = vibrato;
        shape.elasticity = elasticity;
        return Vibrate<T>(std::move(getter), std::move(setter), punch, duration, shape);
    }
    template <class T, class Getter, class Setter>
    static TweenHandle Shake(Getter getter, Setter setter, float duration, const T& strength, int vibrato = 10,
                             float randomness = 90.0f, bool fadeOut = true) {
        VibrationShape shape;
        shape.kind = VibrationShape::Kind::Shake;
        shape.vibrato = vibrato;
        shape.randomness = randomness;
        shape.fadeOut = fadeOut;
        return Vibrate<T>(std::move(getter), std::move(setter), strength, duration, shape);
    }
    // Types `text` through `setter(std::string_view)`; rich-text tags are never cut.
    template <class Setter>
    static TweenHandle Type(Setter setter, std::string text, float duration) {
        return Make<TextDriver<std::decay_t<Setter>>>(duration, std::move(setter), std::move(text));
    }

    // ---- Transforms.
    static TweenHandle Move(Transform& t, const glm::vec3& end, float duration);
    static TweenHandle MoveX(Transform& t, float end, float duration);
    static TweenHandle MoveY(Transform& t, float end, float duration);
    static TweenHandle MoveZ(Transform& t, float end, float duration);
    static TweenHandle LocalMove(Transform& t, const glm::vec3& end, float duration);
    static TweenHandle LocalMoveX(Transform& t, float end, float duration);
    static TweenHandle LocalMoveY(Transform& t, float end, float duration);
    static TweenHandle LocalMoveZ(Transform& t, float end, float duration);
    // To a world (or local) rotation given in euler degrees, the shortest way round.
    static TweenHandle Rotate(Transform& t, const glm::vec3& endDegrees, float duration);
    static TweenHandle LocalRotate(Transform& t, const glm::vec3& endDegrees, float duration);
    static TweenHandle RotateQuaternion(Transform& t, const glm::quat& end, float duration);
    // By an amount of degrees (whole turns kept) about the world axes or the own axes.
    static TweenHandle RotateBy(Transform& t, const glm::vec3& degrees, Space space, float duration);
    static TweenHandle Scale(Transform& t, float end, float duration);
    static TweenHandle Scale(Transform& t, const glm::vec3& end, float duration);
    // Local position offset that springs back; vibrato in swings per second, elasticity 0 to 1.
    static TweenHandle PunchPosition(Transform& t, const glm::vec3& punch, float duration, int vibrato = 10,
                                     float elasticity = 1.0f);
    // Euler degrees about the own axes.
    static TweenHandle PunchRotation(Transform& t, const glm::vec3& punch, float duration, int vibrato = 10,
                                     float elasticity = 1.0f);
    static TweenHandle PunchScale(Transform& t, const glm::vec3& punch, float duration, int vibrato = 10,
                                  float elasticity = 1.0f);
    // Local position; strength per axis; randomness in degrees, 0 to 180.
    static TweenHandle ShakePosition(Transform& t, float duration, const glm::vec3& strength, int vibrato = 10,
                                     float randomness = 90.0f, bool fadeOut = true);
    static TweenHandle ShakePosition(Transform& t, float duration, float strength = 1.0f, int vibrato = 10,
                                     float randomness = 90.0f, bool fadeOut = true);
    // Euler degrees about the own axes.
    static TweenHandle ShakeRotation(Transform& t, float duration, const glm::vec3& strength, int vibrato = 10,
                                     float randomness = 90.0f, bool fadeOut = true);
    static TweenHandle ShakeRotation(Transform& t, float duration, float strength = 90.0f, int vibrato = 10,
                                     float randomness = 90.0f, bool fadeOut = true);
    // Moves to `end` hopping `jumps` times `power` units up along y.
    static TweenHandle Jump(Transform& t, const glm::vec3& end, float power, int jumps, float duration);
    static TweenHandle LocalJump(Transform& t, const glm::vec3& end, float power, int jumps, float duration);

    // ---- Interface targets (pictures, labels, bars, anchored rects), found by their accessors.
    template <HasColor T>
    static TweenHandle Color(T& target, const glm::vec4& end, float duration) {
        return Bind(To<glm::vec4>([p = &target] { return glm::vec4(p->Color()); },
                                  [p = &target](const glm::vec4& c) { p->SetColor(c); }, end, duration),
                    target);
    }
    // Only the alpha of the colour.
    template <HasColor T>
    static TweenHandle Fade(T& target, float alpha, float duration) {
        return Bind(To<float>([p = &target] { return glm::vec4(p->Color()).a; },
                              [p = &target](float a) {
                                  glm::vec4 c = p->Color();
                                  c.a = a;
                                  p->SetColor(c);
                              },
                              alpha, duration),
                    target);
    }
    template <HasFillAmount T>
    static TweenHandle Fill(T& target, float end, float duration) {
        return Bind(To<float>([p = &target] { return static_cast<float>(p->FillAmount()); },
                              [p = &target](float v) { p->SetFillAmount(v); }, end, duration),
                    target);
    }
    template <HasValue T>
    static TweenHandle Value(T& target, float end, float duration) {
        return Bind(To<float>([p = &target] { return static_cast<float>(p->Value()); },
                              [p = &target](float v) { p->SetValue(v); }, end, duration),
                    target);
    }
    template <HasAnchoredPosition T>
    static TweenHandle AnchorPos(T& target, const glm::vec2& end, float duration) {
        return Bind(To<glm::vec2>(AnchorGetter(target), AnchorSetter(target), end, duration), target);
    }
    template <HasAnchoredPosition T>
    static TweenHandle AnchorPosX(T& target, float end, float duration) {
        return Bind(To<float>([p = &target] { return glm::vec2(p->AnchoredPosition()).x; },
                              [p = &target](float x) {
                                  glm::vec2 a = p->AnchoredPosition();
                                  a.x = x;
                                  p->SetAnchoredPosition(a);
                              },
                              end, duration),
                    target);
    }
    template <HasAnchoredPosition T>
    static TweenHandle AnchorPosY(T& target, float end, float duration) {
        return Bind(To<float>([p = &target] { return glm::vec2(p->AnchoredPosition()).y; },
                              [p = &target](float y) {
                                  glm::vec2 a = p->AnchoredPosition();
                                  a.y = y;
                                  p->SetAnchoredPosition(a);
                              },
                              end, duration),
                    target);
    }
    template <HasAnchoredPosition T>
    static TweenHandle PunchAnchorPos(T& target, const glm::vec2& punch, float duration, int vibrato = 10,
                                      float elasticity = 1.0f) {
        return Bind(Punch<glm::vec2>(AnchorGetter(target), AnchorSetter(target), punch, duration, vibrato, elasticity), target);
    }
    template <HasAnchoredPosition T>
    static TweenHandle ShakeAnchorPos(T& target, float duration, const glm::vec2& strength, int vibrato = 10,
                                      float randomness = 90.0f, bool fadeOut = true) {
        return Bind(
            Shake<glm::vec2>(AnchorGetter(target), AnchorSetter(target), duration, strength, vibrato, randomness, fadeOut),
            target);
    }
    // Types `text` into the label over `duration`; rich-text tags are never cut.
    template <HasText T>
    static TweenHandle Text(T& target, std::string text, float duration) {
        return Bind(Type([p = &target](std::string_view s) { p->SetText(std::string(s)); }, std::move(text), duration), target);
    }

    // ---- Sequences and control.
    static SequenceHandle Sequence();
    static int Kill(std::string_view id, bool complete = false);
    static int Kill(int id, bool complete = false);
    static int KillTarget(const void* target, bool complete = false);
    static int Complete(std::string_view id);
    static int CompleteTarget(const void* target);
    static int KillAll(bool complete = false);

    // The running manager; logs once and returns nullptr when there is none.
    static TweenManager* Manager();

private:
    template <class Driver, class... Args>
    static TweenHandle Make(float duration, Args&&... args) {
        TweenManager* m = Manager();
        return m ? m->Create<Driver>(duration, std::forward<Args>(args)...) : TweenHandle{};
    }
    template <class T, class Getter, class Setter>
    static TweenHandle Vibrate(Getter getter, Setter setter, const T& amount, float duration, const VibrationShape& shape) {
        TweenManager* m = Manager();
        if (!m) return {};
        auto add = [](const T& base, const T& offset) { return base + offset; };
        using Driver = VibrationDriver<T, T, std::decay_t<Getter>, std::decay_t<Setter>, decltype(add)>;
        return m->Create<Driver>(duration, std::move(getter), std::move(setter), add,
                                 VibrationPath<T>(amount, duration, shape, m->NextShakeSeed()));
    }
    template <class T>
    static TweenHandle Bind(TweenHandle handle, T& target) {
        if constexpr (std::is_base_of_v<Trackable, T>) {
            handle.SetTarget(static_cast<const void*>(&target), target);
        } else {
            handle.SetTarget(static_cast<const void*>(&target));
        }
        return handle;
    }
    template <class T>
    static auto AnchorGetter(T& target) {
        return [p = &target] { return glm::vec2(p->AnchoredPosition()); };
    }
    template <class T>
    static auto AnchorSetter(T& target) {
        return [p = &target](const glm::vec2& a) { p->SetAnchoredPosition(a); };
    }
    static TweenHandle BindTransform(TweenHandle handle, Transform& t);
};

}  // namespace engine
