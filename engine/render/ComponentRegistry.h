#pragma once
// The enabled components of one kind, for systems that visit them every frame (renderers, lights,
// particles) without searching the scenes. Components add themselves in OnEnable and leave in
// OnDisable; removal swaps with the last entry, so order is not kept.

#include <cstddef>
#include <vector>

namespace engine {

template <class T>
class ComponentRegistry {
public:
    void Add(T* item, size_t& slot) {
        if (slot != kNone) return;
        slot = items_.size();
        items_.push_back(item);
    }
    void Remove(size_t& slot) {
        if (slot == kNone || slot >= items_.size()) return;
        T* last = items_.back();
        items_[slot] = last;
        last->registrySlot_ = slot;
        items_.pop_back();
        slot = kNone;
    }
    const std::vector<T*>& Items() const { return items_; }

    static constexpr size_t kNone = static_cast<size_t>(-1);

private:
    std::vector<T*> items_;
};

}  // namespace engine
