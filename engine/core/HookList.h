#pragma once
// The components of a scene that have one per-frame hook to run (Update, LateUpdate or FixedUpdate),
// in the order the frame calls them: objects in creation order, then components in the order they were
// added. A frame walks only these, not every object of the scene.
//
// Leaving is lazy: the component's listed bit is cleared and its entry stays until the list is compacted
// (after a walk with many stale entries, and before the scene frees destroyed components), so toggling a
// component costs nothing. Joining during a walk keeps the frame's rule: a component placed after the
// one running is called in the same frame, one placed before it waits for the next frame.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Component;

class HookList {
public:
    explicit HookList(uint8_t hook) : hook_(hook) {}
    uint8_t Hook() const { return hook_; }

    void Join(Component& component);
    void Leave(Component& component);
    // Takes the component's entry out at once (it moves to another scene).
    void Erase(Component& component);
    // Drops stale entries; never during a walk.
    void Compact();
    void Clear();
    bool HasStaleEntries() const { return stale_ > 0; }

    template <class Call>
    void Walk(Call call);

private:
    struct Entry {
        uint64_t order;
        Component* component;
    };
    bool Listed(const Component& component) const;
    void SortIfNeeded();
    std::vector<Entry>::iterator Find(uint64_t order);

    std::vector<Entry> entries_;
    size_t next_ = 0;  // during a walk: the entry called next
    size_t stale_ = 0;
    uint8_t hook_;
    bool walking_ = false;
    bool unsorted_ = false;
};

}  // namespace engine

#include "engine/core/Component.h"

namespace engine {

inline bool HookList::Listed(const Component& component) const { return (component.listedHooks_ & hook_) != 0; }

template <class Call>
void HookList::Walk(Call call) {
    SortIfNeeded();
    walking_ = true;
    // Index loop: a call may make others join (shifting entries) or leave (clearing their bit).
    for (next_ = 0; next_ < entries_.size();) {
        Component* component = entries_[next_++].component;
        if (Listed(*component)) call(*component);
    }
    walking_ = false;
    if (stale_ > 16 && stale_ * 4 > entries_.size()) Compact();
}

}  // namespace engine
