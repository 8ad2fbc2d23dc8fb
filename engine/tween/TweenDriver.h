#pragma once
// What a tween animates: a driver reads the start value when the tween starts and writes the value for
// each progress. Drivers live inside the tween's pooled record, so most tweens cost no allocation.

#include <cstddef>
#include <memory>
#include <new>
#include <utility>
#include <vector>

#include "engine/tween/Ease.h"
#include "engine/tween/TweenLanes.h"

namespace engine {

class TweenDriver {
public:
    virtual ~TweenDriver() = default;
    // Reads the start value; with `relative` the end value is an offset from it.
    virtual void Start(bool relative) = 0;
    // Writes the value at linear progress t in [0, 1], shaped by `ease`.
    virtual void Apply(float t, Ease ease) = 0;
    // Puts the started tween's middle in its value kind's lane; false for drivers that need their own step.
    virtual bool JoinLane(TweenLanes&, LaneJoin&) { return false; }
};

// Blocks for drivers too large for a record's slot (punches and shakes carry their whole path). Freed
// blocks go back on a list and the next large driver takes one from there, so once a game has had its
// busiest moment no start allocates. The list only grows, to the most large drivers alive at once.
class DriverBlocks {
public:
    static constexpr size_t kBlockSize = 256;
    static void* Take() {
        std::vector<void*>& free = FreeList();
        if (free.empty()) return ::operator new (kBlockSize, std::align_val_t{alignof(std::max_align_t)});
        void* block = free.back();
        free.pop_back();
        return block;
    }
    static void Give(void* block) { FreeList().push_back(block); }

private:
    // Never destroyed: tweens may still hand blocks back while the process exits, and a list torn down
    // before them would leave its blocks unreachable (a leak report, or a use after free).
    static std::vector<void*>& FreeList() {
        static std::vector<void*>* free = new std::vector<void*>();
        return *free;
    }
};

// Inline storage for one driver; a larger one goes to a recycled block, or, past the block's size (a
// typed text of any length), to the heap, owned by a unique_ptr kept in the unused buffer. 64 bytes in
// all, a quarter of a record line.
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
        } else if constexpr (sizeof(D) <= DriverBlocks::kBlockSize && alignof(D) <= alignof(std::max_align_t)) {
            // An empty owner in the buffer marks a pooled driver.
            ::new (static_cast<void*>(storage_)) std::unique_ptr<TweenDriver>();
            void* block = DriverBlocks::Take();
            D* d = ::new (block) D(std::forward<Args>(args)...);
            driver_ = d;
            return *d;
        } else {
            auto* owner = ::new (static_cast<void*>(storage_))
                std::unique_ptr<TweenDriver>(std::make_unique<D>(std::forward<Args>(args)...));
            driver_ = owner->get();
            return static_cast<D&>(*driver_);
        }
    }

    TweenDriver* Get() const { return driver_; }
    // True when the driver did not fit the slot.
    bool OnHeap() const { return driver_ && static_cast<const void*>(driver_) != static_cast<const void*>(storage_); }

    void Reset() {
        if (OnHeap()) {
            auto* owner = std::launder(reinterpret_cast<std::unique_ptr<TweenDriver>*>(storage_));
            if (*owner) {
                owner->~unique_ptr();
            } else {
                // A pooled driver: the destructor pointer is the block's start (single inheritance).
                void* block = dynamic_cast<void*>(driver_);
                driver_->~TweenDriver();
                owner->~unique_ptr();
                DriverBlocks::Give(block);
            }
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
