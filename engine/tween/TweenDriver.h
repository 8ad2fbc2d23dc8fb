#pragma once
// What a tween animates: a driver reads the start value when the tween starts and writes the value for
// each progress. Drivers live inside the tween's pooled record, so most tweens cost no allocation.

#include <cstddef>
#include <memory>
#include <new>
#include <utility>

#include "engine/tween/Ease.h"

namespace engine {

class TweenDriver {
public:
    virtual ~TweenDriver() = default;
    // Reads the start value; with `relative` the end value is an offset from it.
    virtual void Start(bool relative) = 0;
    // Writes the value at linear progress t in [0, 1], shaped by `ease`.
    virtual void Apply(float t, Ease ease) = 0;
};

// Inline storage for one driver; a driver larger than the buffer (a punch, a typed text) goes to the
// heap, owned by a unique_ptr kept in the unused buffer. 64 bytes in all, a quarter of a record line.
class DriverSlot {
public:
    static constexpr size_t kCapacity = 56;

    DriverSlot() = default;
    DriverSlot(const DriverSlot&) = delete;
    DriverSlot& operator=(const DriverSlot&) = delete;
    ~DriverSlot() { Reset(); }

    template <class D, class... Args>
    D& Emplace(Args&&... args) {
        Reset();
        if constexpr (sizeof(D) <= kCapacity && alignof(D) <= kAlignment) {
            D* d = ::new (static_cast<void*>(storage_)) D(std::forward<Args>(args)...);
            driver_ = d;
            return *d;
        } else {
            auto* owner = ::new (static_cast<void*>(storage_)) std::unique_ptr<TweenDriver>(
                std::make_unique<D>(std::forward<Args>(args)...));
            driver_ = owner->get();
            return static_cast<D&>(*driver_);
        }
    }

    TweenDriver* Get() const { return driver_; }
    // True when the driver did not fit the slot.
    bool OnHeap() const { return driver_ && static_cast<const void*>(driver_) != static_cast<const void*>(storage_); }

    void Reset() {
        if (OnHeap()) {
            std::launder(reinterpret_cast<std::unique_ptr<TweenDriver>*>(storage_))->~unique_ptr();
        } else if (driver_) {
            driver_->~TweenDriver();
        }
        driver_ = nullptr;
    }

private:
    static constexpr size_t kAlignment = alignof(void*);
    TweenDriver* driver_ = nullptr;
    alignas(kAlignment) std::byte storage_[kCapacity];
};

}  // namespace engine
