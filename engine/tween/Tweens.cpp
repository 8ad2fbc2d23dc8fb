/*
 * Builds tweens that animate a Transform and passes sequence and kill requests to the running
 * TweenManager. A transform shortcut pairs a getter lambda with a setter lambda, has the manager
 * create a driver from them, and sends the resulting handle through BindTransform so that it can
 * be found by target. For plain value tweens the start value is read when the driver starts, not
 * when the shortcut is called. Requests reach the manager through Tweens::Manager(); when it
 * returns null they give back an empty handle or a count of 0, so callers need no check of their
 * own.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace engine {
namespace {

// Getters and setters of a transform's parts; each holds only the transform's address, so the
// tween's driver fits its record without an allocation.
auto Position(Transform& t) {
    return [p = &t] { return p->Position(); };
}
auto SetPosition(Transform& t) {
    return [p = &t](const glm::vec3& v) { p->SetPosition(v); };
}
auto LocalPosition(Transform& t) {
    return [p = &t] { return p->LocalPosition(); };
}
auto SetLocalPosition(Transform& t) {
    return [p = &t](const glm::vec3& v) { p->SetLocalPosition(v); };
}
auto Rotation(Transform& t) {
    return [p = &t] { return p->Rotation(); };
}
auto SetRotation(Transform& t) {
    return [p = &t](const glm::quat& q) { p->SetRotation(q); };
}
auto LocalRotation(Transform& t) {
    return [p = &t] { return p->LocalRotation(); };
}
auto SetLocalRotation(Transform& t) {
    return [p = &t](const glm::quat& q) { p->SetLocalRotation(q); };
}
auto LocalScale(Transform& t) {
    return [p = &t] { return p->LocalScale(); };
}
auto SetLocalScale(Transform& t) {
    return [p = &t](const glm::vec3& v) { p->SetLocalScale(v); };
}

// One axis of the world or local position.
template <bool World>
TweenHandle MoveAxis(Transform& t, int axis, float end, float duration) {
    return Tweens::To<float>([p = &t, axis] { return (World ? p->Position() : p->LocalPosition())[axis]; },
                             [p = &t, axis](float v) {
                                 // The whole vector is read again on each step and only one
                                 // component replaced, so the other axes keep what other code or
                                 // tweens wrote meanwhile. With axis 1 and v = 5, a position of
                                 // (1, 2, 3) becomes (1, 5, 3).
                                 glm::vec3 pos = World ? p->Position() : p->LocalPosition();
                                 pos[axis] = v;
                                 if constexpr (World) {
                                     p->SetPosition(pos);
                                 } else {
                                     p->SetLocalPosition(pos);
                                 }
                             },
                             end, duration);
}

// Rotation counterpart of Tweens::Vibrate. The value is a quaternion while the offset is a vec3 of
// euler degrees, so the two cannot simply be added and the driver gets its own way of combining
// them.
template <class Getter, class Setter>
TweenHandle VibrateRotation(Getter getter, Setter setter, const glm::vec3& degrees, float duration, const VibrationShape& shape) {
    TweenManager* m = Tweens::Manager();
    // The seed below comes from the manager, so the check has to happen before the driver's
    // arguments are built.
    if (!m) return {};
    // The offset is multiplied on the right, which turns about the object's own axes; with the
    // operands swapped it would turn about the parent's axes.
    auto turn = [](const glm::quat& base, const glm::vec3& offset) { return base * Transform::EulerToQuat(offset); };
    using Driver = VibrationDriver<glm::quat, glm::vec3, Getter, Setter, decltype(turn)>;
    return m->Create<Driver>(duration, std::move(getter), std::move(setter), turn,
                             VibrationPath<glm::vec3>(degrees, duration, shape, m->NextShakeSeed()));
}

// Sets the same fields as the Tweens::Punch template, so a change to one belongs in the other.
// Randomness and fadeOut keep the defaults of VibrationShape.
VibrationShape PunchShape(int vibrato, float elasticity) {
    VibrationShape shape;
    shape.kind = VibrationShape::Kind::Punch;
    shape.vibrato = vibrato;
    shape.elasticity = elasticity;
    return shape;
}

// Mirrors the Tweens::Shake template; elasticity keeps its default.
VibrationShape ShakeShape(int vibrato, float randomness, bool fadeOut) {
    VibrationShape shape;
    shape.kind = VibrationShape::Kind::Shake;
    shape.vibrato = vibrato;
    shape.randomness = randomness;
    shape.fadeOut = fadeOut;
    return shape;
}

}  // namespace

TweenManager* Tweens::Manager() {
    TweenManager* m = TweenManager::Current();
    // Shared by all callers and not reset, so a later spell without a manager passes without
    // another message.
    static bool reported = false;
    if (!m && !reported) {
        reported = true;
        Log::Error("A tween was asked for but no tween manager is running; it is ignored");
    }
    return m;
}

// The key is the address of the Transform itself, not of its scene object, and KillTarget must be
// given the same address. The getters and setters hold a bare pointer to the transform, so the
// scene object is handed over as well to tie the tween to its lifetime. Empty handles also come
// through here when there is no manager.
TweenHandle Tweens::BindTransform(TweenHandle handle, Transform& t) {
    handle.SetTarget(static_cast<const void*>(&t), t.GetSceneObject());
    return handle;
}

TweenHandle Tweens::Move(Transform& t, const glm::vec3& end, float duration) {
    return BindTransform(To<glm::vec3>(Position(t), SetPosition(t), end, duration), t);
}
// Only x is replaced on each step, so a MoveY on the same transform can run beside it, whereas two
// Move tweens would overwrite each other.
TweenHandle Tweens::MoveX(Transform& t, float end, float duration) {
    return BindTransform(MoveAxis<true>(t, 0, end, duration), t);
}
TweenHandle Tweens::MoveY(Transform& t, float end, float duration) {
    return BindTransform(MoveAxis<true>(t, 1, end, duration), t);
}
TweenHandle Tweens::MoveZ(Transform& t, float end, float duration) {
    return BindTransform(MoveAxis<true>(t, 2, end, duration), t);
}

TweenHandle Tweens::LocalMove(Transform& t, const glm::vec3& end, float duration) {
    return BindTransform(To<glm::vec3>(LocalPosition(t), SetLocalPosition(t), end, duration), t);
}
TweenHandle Tweens::LocalMoveX(Transform& t, float end, float duration) {
    return BindTransform(MoveAxis<false>(t, 0, end, duration), t);
}
TweenHandle Tweens::LocalMoveY(Transform& t, float end, float duration) {
    return BindTransform(MoveAxis<false>(t, 1, end, duration), t);
}
TweenHandle Tweens::LocalMoveZ(Transform& t, float end, float duration) {
    return BindTransform(MoveAxis<false>(t, 2, end, duration), t);
}

// The degrees become a quaternion at once, so whole turns are lost: from no rotation, 270 degrees
// about one axis runs 90 degrees the other way, and 360 does not turn at all. RotateBy keeps whole
// turns.
TweenHandle Tweens::Rotate(Transform& t, const glm::vec3& endDegrees, float duration) {
    return RotateQuaternion(t, Transform::EulerToQuat(endDegrees), duration);
}
TweenHandle Tweens::LocalRotate(Transform& t, const glm::vec3& endDegrees, float duration) {
    return BindTransform(To<glm::quat>(LocalRotation(t), SetLocalRotation(t), Transform::EulerToQuat(endDegrees), duration), t);
}
TweenHandle Tweens::RotateQuaternion(Transform& t, const glm::quat& end, float duration) {
    return BindTransform(To<glm::quat>(Rotation(t), SetRotation(t), end, duration), t);
}
TweenHandle Tweens::RotateBy(Transform& t, const glm::vec3& degrees, Space space, float duration) {
    // The inner call picks the five-argument template, not this function. The world rotation is
    // read and written for either space; the driver is told which axes to use.
    return BindTransform(RotateBy(Rotation(t), SetRotation(t), degrees, space, duration), t);
}

// Spreads one factor over the three axes, so 2 becomes (2, 2, 2).
TweenHandle Tweens::Scale(Transform& t, float end, float duration) { return Scale(t, glm::vec3(end), duration); }
TweenHandle Tweens::Scale(Transform& t, const glm::vec3& end, float duration) {
    return BindTransform(To<glm::vec3>(LocalScale(t), SetLocalScale(t), end, duration), t);
}

TweenHandle Tweens::PunchPosition(Transform& t, const glm::vec3& punch, float duration, int vibrato, float elasticity) {
    return BindTransform(Punch<glm::vec3>(LocalPosition(t), SetLocalPosition(t), punch, duration, vibrato, elasticity), t);
}
TweenHandle Tweens::PunchRotation(Transform& t, const glm::vec3& punch, float duration, int vibrato, float elasticity) {
    // Goes through VibrateRotation because the generic Punch adds offsets with a plus, which does
    // not compose rotations.
    return BindTransform(VibrateRotation(LocalRotation(t), SetLocalRotation(t), punch, duration, PunchShape(vibrato, elasticity)),
                         t);
}
TweenHandle Tweens::PunchScale(Transform& t, const glm::vec3& punch, float duration, int vibrato, float elasticity) {
    return BindTransform(Punch<glm::vec3>(LocalScale(t), SetLocalScale(t), punch, duration, vibrato, elasticity), t);
}

TweenHandle Tweens::ShakePosition(Transform& t, float duration, const glm::vec3& strength, int vibrato, float randomness,
                                  bool fadeOut) {
    return BindTransform(
        Shake<glm::vec3>(LocalPosition(t), SetLocalPosition(t), duration, strength, vibrato, randomness, fadeOut), t);
}
TweenHandle Tweens::ShakePosition(Transform& t, float duration, float strength, int vibrato, float randomness, bool fadeOut) {
    // One strength applies to all three axes, z included.
    return ShakePosition(t, duration, glm::vec3(strength), vibrato, randomness, fadeOut);
}
TweenHandle Tweens::ShakeRotation(Transform& t, float duration, const glm::vec3& strength, int vibrato, float randomness,
                                  bool fadeOut) {
    // VibrateRotation takes the strength before the duration, the reverse of Shake.
    return BindTransform(
        VibrateRotation(LocalRotation(t), SetLocalRotation(t), strength, duration, ShakeShape(vibrato, randomness, fadeOut)), t);
}
TweenHandle Tweens::ShakeRotation(Transform& t, float duration, float strength, int vibrato, float randomness, bool fadeOut) {
    return ShakeRotation(t, duration, glm::vec3(strength), vibrato, randomness, fadeOut);
}

// The lambda types have no names, so the driver type is spelled with decltype on the helpers;
// those calls are not evaluated there.
TweenHandle Tweens::Jump(Transform& t, const glm::vec3& end, float power, int jumps, float duration) {
    using Driver = JumpDriver<decltype(Position(t)), decltype(SetPosition(t))>;
    return BindTransform(Make<Driver>(duration, Position(t), SetPosition(t), end, power, jumps), t);
}
TweenHandle Tweens::LocalJump(Transform& t, const glm::vec3& end, float power, int jumps, float duration) {
    using Driver = JumpDriver<decltype(LocalPosition(t)), decltype(SetLocalPosition(t))>;
    return BindTransform(Make<Driver>(duration, LocalPosition(t), SetLocalPosition(t), end, power, jumps), t);
}

// No target is set here, unlike the transform shortcuts.
SequenceHandle Tweens::Sequence() {
    TweenManager* m = Manager();
    return m ? SequenceHandle(m->CreateSequence()) : SequenceHandle{};
}

int Tweens::Kill(std::string_view id, bool complete) {
    TweenManager* m = Manager();
    return m ? m->Kill(id, complete) : 0;
}
int Tweens::Kill(int id, bool complete) {
    TweenManager* m = Manager();
    return m ? m->Kill(id, complete) : 0;
}
// Matches by address. For a class with several bases, a pointer to another base part can differ
// from the address the tween was bound with.
int Tweens::KillTarget(const void* target, bool complete) {
    TweenManager* m = Manager();
    return m ? m->KillTarget(target, complete) : 0;
}
// Completing is a kill with the complete flag set; for an integer id, call Kill(id, true).
int Tweens::Complete(std::string_view id) { return Kill(id, true); }
int Tweens::CompleteTarget(const void* target) { return KillTarget(target, true); }
int Tweens::KillAll(bool complete) {
    TweenManager* m = Manager();
    return m ? m->KillAll(complete) : 0;
}

}  // namespace engine
