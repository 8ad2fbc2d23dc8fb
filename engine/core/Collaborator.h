#pragma once
// The managers (or narrow interfaces) a component calls, as members of its Setup, filled by the scene's
// builder:
//
//   struct Setup {
//       engine::Required<Wallet> wallet;   // the scene is not built without one
//       engine::Optional<Hud> hud;         // absent in some scenes; calls through it are skipped then
//   };
//   setup_->wallet->Pay(3);
//   setup_->hud.Relay(&Hud::SetCoinCounter, 3);
//
// Both hold a weak handle when the target is an engine object: they read as empty once it is destroyed.
// A Required member left empty is reported while the setup is given (Configured::Give), which refuses
// the setup and the scene's build; an Optional one is the one place where a missing collaborator is a
// silent skip, and its type says so.

#include <memory>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

// The unqualified name of T, as the compiler spells it; T may be incomplete (forward-declared).
template <class T>
constexpr std::string_view TypeName() {
#if defined(__clang__) || defined(__GNUC__)
    std::string_view name = __PRETTY_FUNCTION__;
    const size_t start = name.find("T = ") + 4;
    name = name.substr(start, name.find_first_of(";]", start) - start);
    const size_t templateArgs = name.find('<');
    const size_t lastScope = name.rfind("::", templateArgs);
    return lastScope == std::string_view::npos ? name : name.substr(lastScope + 2);
#else
    return "collaborator";
#endif
}

// Worked out while compiling, so no copy of a setup spends time or code on it.
template <class T>
inline constexpr std::string_view TypeNameOf = TypeName<T>();

namespace detail {

// The names of the required collaborators found empty while a setup is checked; one check at a time.
class CollaboratorCheck {
public:
    CollaboratorCheck();
    ~CollaboratorCheck();
    CollaboratorCheck(const CollaboratorCheck&) = delete;
    CollaboratorCheck& operator=(const CollaboratorCheck&) = delete;

    const std::vector<std::string_view>& Missing() const { return missing_; }
    // Out of line: every Setup's copy calls it, once per required member.
    static void Report(std::string_view name);

private:
    static thread_local CollaboratorCheck* current;
    CollaboratorCheck* outer_;
    std::vector<std::string_view> missing_;
};

// A pointer with the target's life token when it has one, so a destroyed target reads as empty.
template <class T>
class CollaboratorHandle {
public:
    CollaboratorHandle() = default;
    CollaboratorHandle(std::nullptr_t) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    CollaboratorHandle(U* target) : target_(target) {
        if constexpr (std::is_base_of_v<Trackable, U>) {
            if (target) token_ = target->Token();
        }
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    CollaboratorHandle(const Ref<U>& target) : CollaboratorHandle(target.Get()) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    CollaboratorHandle(const CollaboratorHandle<U>& other) : target_(other.target_), token_(other.token_) {}

    T* Get() const { return token_ && !token_->alive ? nullptr : target_; }
    explicit operator bool() const { return Get() != nullptr; }

private:
    template <class>
    friend class CollaboratorHandle;
    T* target_ = nullptr;
    std::shared_ptr<LifeToken> token_;
};

}  // namespace detail

// A collaborator the component cannot work without.
template <class T>
class Required {
public:
    Required() = default;
    template <class From, class = std::enable_if_t<std::is_constructible_v<detail::CollaboratorHandle<T>, From>>>
    Required(From&& target) : handle_(std::forward<From>(target)) {}
    // Every copy of a setup passes its members through here; the check listens while a setup is given.
    Required(const Required& other) : handle_(other.handle_) { CheckGiven(); }
    Required(Required&& other) noexcept : handle_(std::move(other.handle_)) { CheckGiven(); }
    Required& operator=(const Required& other) {
        handle_ = other.handle_;
        CheckGiven();
        return *this;
    }
    Required& operator=(Required&& other) noexcept {
        handle_ = std::move(other.handle_);
        CheckGiven();
        return *this;
    }

    // Empty only once the target has been destroyed (the scene is going).
    T* Get() const { return handle_.Get(); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

private:
    void CheckGiven() const {
        if (!handle_) detail::CollaboratorCheck::Report(TypeNameOf<T>);
    }
    detail::CollaboratorHandle<T> handle_;
};

// A collaborator some scenes leave out by design; calls through it are skipped while it is empty.
template <class T>
class Optional {
public:
    Optional() = default;
    template <class From, class = std::enable_if_t<std::is_constructible_v<detail::CollaboratorHandle<T>, From>>>
    Optional(From&& target) : handle_(std::forward<From>(target)) {}

    T* Get() const { return handle_.Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    // Calls `method` on the target when there is one; otherwise `otherwise` (or a default result).
    template <class R, class Owner, class... Params, class... Args>
    R RelayOr(std::type_identity_t<R> otherwise, R (Owner::*method)(Params...), Args&&... args) const {
        if (T* target = Get()) return (target->*method)(std::forward<Args>(args)...);
        return otherwise;
    }
    template <class R, class Owner, class... Params, class... Args>
    R RelayOr(std::type_identity_t<R> otherwise, R (Owner::*method)(Params...) const, Args&&... args) const {
        if (const T* target = Get()) return (target->*method)(std::forward<Args>(args)...);
        return otherwise;
    }
    template <class R, class Owner, class... Params, class... Args>
    R Relay(R (Owner::*method)(Params...), Args&&... args) const {
        if constexpr (std::is_void_v<R>) {
            if (T* target = Get()) (target->*method)(std::forward<Args>(args)...);
        } else {
            return RelayOr(R{}, method, std::forward<Args>(args)...);
        }
    }
    template <class R, class Owner, class... Params, class... Args>
    R Relay(R (Owner::*method)(Params...) const, Args&&... args) const {
        if constexpr (std::is_void_v<R>) {
            if (const T* target = Get()) (target->*method)(std::forward<Args>(args)...);
        } else {
            return RelayOr(R{}, method, std::forward<Args>(args)...);
        }
    }

private:
    detail::CollaboratorHandle<T> handle_;
};

}  // namespace engine
