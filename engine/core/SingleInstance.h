#pragma once
// Components of which a scene (or the whole run) has one working copy: the first one awoken claims the
// role, a later copy stays inert in every hook (no Awake, OnEnable, Start, per-frame hooks or
// OnDestroy) until it is destroyed, and the role is free again once its holder is destroyed.
//
//   class ScoreBoard : public engine::SingleInstance<ScoreBoard> { ... };
//   if (ScoreBoard* board = ScoreBoard::Instance) board->Add(3);   // also ScoreBoard::Instance->Add(3)
//
// A copy that should remove itself instead (one kept across scene loads meeting the next scene's copy)
// overrides OnDuplicate.

#include <type_traits>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

template <class T>
class SingleInstance;

// The holder of the role, read like a pointer: `T::Instance->X()`, `if (T* t = T::Instance)`, or
// `T::Instance()`. Empty once the holder is destroyed.
template <class T>
class InstanceSlot {
public:
    T* Get() const { return holder_.Get(); }
    T* operator()() const { return Get(); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    operator T*() const { return Get(); }

    // Tests stand a copy in or take the role away for a while; the game itself claims and releases
    // through the lifecycle only.
    InstanceSlot& operator=(T* holder) {
        holder_ = holder;
        return *this;
    }

private:
    friend class SingleInstance<T>;
    Ref<T> holder_;
};

template <class T>
class SingleInstance : public Component {
public:
    static inline InstanceSlot<T> Instance;

    // True for the copy that holds the role; a second copy is inert and answers false.
    bool IsInstance() const { return Instance.Get() == static_cast<const T*>(this); }

protected:
    // Called instead of Awake on a copy that found the role taken; it stays inert whatever it does here.
    virtual void OnDuplicate() {}

private:
    bool ClaimInstance() final {
        if (Instance.Get() != nullptr) return false;
        Instance.holder_ = static_cast<T*>(this);
        return true;
    }
    void ReleaseInstance() final {
        if (IsInstance()) Instance.holder_.Reset();
    }
    void OnInertCopy() final { OnDuplicate(); }
};

}  // namespace engine

namespace engine {

// Calls `method` with `args` on the holder of T's single-instance role; while no copy holds it the call
// is skipped and `otherwise` is given back (for methods with a result). The one way managers reach each
// other's optional parts: `Relay(&Hud::SetCoinCounter, coins)`, `RelayOr(1, &Exp::CurrentXPLevel)`.
template <class T, class R, class... Params, class... Args>
R RelayOr(std::type_identity_t<R> otherwise, R (T::*method)(Params...), Args&&... args) {
    if (T* holder = T::Instance.Get()) return (holder->*method)(std::forward<Args>(args)...);
    return otherwise;
}
template <class T, class R, class... Params, class... Args>
R RelayOr(std::type_identity_t<R> otherwise, R (T::*method)(Params...) const, Args&&... args) {
    if (const T* holder = T::Instance.Get()) return (holder->*method)(std::forward<Args>(args)...);
    return otherwise;
}
template <class T, class R, class... Params, class... Args>
R Relay(R (T::*method)(Params...), Args&&... args) {
    if constexpr (std::is_void_v<R>) {
        if (T* holder = T::Instance.Get()) (holder->*method)(std::forward<Args>(args)...);
    } else {
        return RelayOr(R{}, method, std::forward<Args>(args)...);
    }
}
template <class T, class R, class... Params, class... Args>
R Relay(R (T::*method)(Params...) const, Args&&... args) {
    if constexpr (std::is_void_v<R>) {
        if (const T* holder = T::Instance.Get()) (holder->*method)(std::forward<Args>(args)...);
    } else {
        return RelayOr(R{}, method, std::forward<Args>(args)...);
    }
}

}  // namespace engine
