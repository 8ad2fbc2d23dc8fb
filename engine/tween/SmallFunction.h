/*
 * Stores a callable by type erasure: the constructor builds it in storage_, or builds a unique_ptr
 * to it there, and points ops_ at a static table of invoke, move and destroy functions for that
 * exact type. Later operations go through the table, so they need not know the type. A null ops_
 * means empty, and storage_ then holds no live object.
 */
#pragma once
// A move-only callable with inline storage. Callables up to Capacity bytes (a lambda holding a few
// pointers) live inside it and cost no allocation; larger ones are kept on the heap.

#include <cstddef>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

namespace engine {

template <class Signature, size_t Capacity = 48>
class SmallFunction;

template <class R, class... Args, size_t Capacity>
class SmallFunction<R(Args...), Capacity> {
public:
    SmallFunction() = default;
    SmallFunction(std::nullptr_t) {}

    // Excluding SmallFunction itself keeps this template from taking moves and wrapping one
    // wrapper in another.
    template <class F, class = std::enable_if_t<!std::is_same_v<std::decay_t<F>, SmallFunction> &&
                                                std::is_invocable_r_v<R, std::decay_t<F>&, Args...>>>
    SmallFunction(F&& f) {
        using Fn = std::decay_t<F>;
        if constexpr (FitsInline<Fn>()) {
            ::new (static_cast<void*>(storage_)) Fn(std::forward<F>(f));
            ops_ = &InlineOps<Fn>::kOps;
        } else {
            ::new (static_cast<void*>(storage_)) std::unique_ptr<Fn>(std::make_unique<Fn>(std::forward<F>(f)));
            ops_ = &HeapOps<Fn>::kOps;
        }
    }

    // MoveFrom needs an empty destination, which the default null ops_ provides here; assignment
    // calls Reset first.
    SmallFunction(SmallFunction&& other) noexcept { MoveFrom(other); }
    SmallFunction& operator=(SmallFunction&& other) noexcept {
        if (this != &other) {
            Reset();
            MoveFrom(other);
        }
        return *this;
    }
    SmallFunction& operator=(std::nullptr_t) {
        Reset();
        return *this;
    }
    SmallFunction(const SmallFunction&) = delete;
    SmallFunction& operator=(const SmallFunction&) = delete;
    ~SmallFunction() { Reset(); }

    explicit operator bool() const { return ops_ != nullptr; }
    // Needs a callable to be present, as ops_ is not tested. The cast lets a const wrapper run a
    // callable that changes its own state, such as a mutable lambda.
    R operator()(Args... args) const { return ops_->invoke(const_cast<std::byte*>(storage_), std::forward<Args>(args)...); }

    void Reset() {
        if (ops_) ops_->destroy(storage_);
        ops_ = nullptr;
    }

    // True when a callable of type F is stored without an allocation.
    template <class F>
    static constexpr bool FitsInline() {
        // A throwing move disqualifies a type because the wrapper's own move is noexcept. With
        // 8-byte pointers and the default Capacity, a lambda capturing six fits at 48 bytes, while
        // seven need 56 and go to the heap.
        return sizeof(F) <= Capacity && alignof(F) <= alignof(std::max_align_t) && std::is_nothrow_move_constructible_v<F>;
    }

private:
    struct Ops {
        R (*invoke)(void*, Args&&...);
        void (*move)(void* to, void* from);
        void (*destroy)(void*);
    };
    template <class Fn>
    struct InlineOps {
        static R Invoke(void* p, Args&&... args) { return (*static_cast<Fn*>(p))(std::forward<Args>(args)...); }
        static void Move(void* to, void* from) {
            ::new (to) Fn(std::move(*static_cast<Fn*>(from)));
            static_cast<Fn*>(from)->~Fn();
        }
        static void Destroy(void* p) { static_cast<Fn*>(p)->~Fn(); }
        static constexpr Ops kOps{&Invoke, &Move, &Destroy};
    };
    template <class Fn>
    struct HeapOps {
        using Box = std::unique_ptr<Fn>;
        static R Invoke(void* p, Args&&... args) { return (**static_cast<Box*>(p))(std::forward<Args>(args)...); }
        // Only the pointer moves, so the callable keeps its heap address and its own move
        // constructor is not run.
        static void Move(void* to, void* from) {
            ::new (to) Box(std::move(*static_cast<Box*>(from)));
            static_cast<Box*>(from)->~Box();
        }
        static void Destroy(void* p) { static_cast<Box*>(p)->~Box(); }
        static constexpr Ops kOps{&Invoke, &Move, &Destroy};
    };

    void MoveFrom(SmallFunction& other) {
        if (!other.ops_) return;
        other.ops_->move(storage_, other.storage_);
        ops_ = other.ops_;
        other.ops_ = nullptr;
    }

    alignas(std::max_align_t) std::byte storage_[Capacity];
    const Ops* ops_ = nullptr;
};

}  // namespace engine
