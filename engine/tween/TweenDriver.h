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

// Inline storage for one driver; a driver larger than the buffer (a typed text) goes to the heap.
class DriverSlot {
public:
    static constexpr size_t kCapacity = 48;

    DriverSlot() = default;
    DriverSlot(const DriverSlot&) = delete;
    DriverSlot& operator=(const DriverSlot&) = delete;
    ~DriverSlot() { Reset(); }

    template <class D, class... Args>
    D& Emplace(Args&&... args) {
        Reset();
        if constexpr (sizeof(D) <= kCapacity && alignof(D) <= alignof(std::max_align_t)) {
            D* d = ::new (static_cast<void*>(storage_)) D(std::forward<Args>(args)...);
            driver_ = d;
            return *d;
        } else {
            auto owned = std::make_unique<D>(std::forward<Args>(args)...);
            D* d = owned.get();
            heap_ = std::move(owned);
            driver_ = d;
            return *d;
        }
    }

    TweenDriver* Get() const { return driver_; }

    void Reset() {
        if (heap_) {
            heap_.reset();
        } else if (driver_) {
            driver_->~TweenDriver();
        }
        driver_ = nullptr;
    }

private:
    TweenDriver* driver_ = nullptr;
    std::unique_ptr<TweenDriver> heap_;
    alignas(std::max_align_t) std::byte storage_[kCapacity];
};

}  // namespace engine
