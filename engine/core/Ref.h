#pragma once
// Weak handles to engine objects. Every SceneObject and Component carries a life token; a Ref reads as
// empty once its target has been destroyed, so "a reference to a destroyed component counts as no
// reference" holds without anyone clearing fields by hand.

#include <cstdint>
#include <memory>
#include <type_traits>

namespace engine {

struct LifeToken {
    bool alive = true;
    // Someone holds this target without checking it every frame; its death is counted in
    // `watchedDeaths`, and such holders look for the dead only when that count moves.
    bool watched = false;
    static inline uint64_t watchedDeaths = 0;
    void Die() {
        if (alive && watched) ++watchedDeaths;
        alive = false;
    }
};

// Base of everything a Ref can point at.
class Trackable {
public:
    Trackable() : token_(std::make_shared<LifeToken>()) {}
    virtual ~Trackable() { token_->Die(); }
    Trackable(const Trackable&) = delete;
    Trackable& operator=(const Trackable&) = delete;

    bool IsAlive() const { return token_->alive; }
    const std::shared_ptr<LifeToken>& Token() const { return token_; }

protected:
    void MarkDestroyed() { token_->Die(); }

private:
    std::shared_ptr<LifeToken> token_;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target_(target), token_(target ? target->Token() : nullptr) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : target_(other.Get()), token_(other.Get() ? other.Get()->Token() : nullptr) {}

    // The target, or nullptr once it has been destroyed.
    T* Get() const { return (token_ && token_->alive) ? target_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    void Reset() {
        target_ = nullptr;
        token_.reset();
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

private:
    T* target_ = nullptr;
    std::shared_ptr<LifeToken> token_;
};

}  // namespace engine
