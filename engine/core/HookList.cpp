#include "engine/core/HookList.h"

#include <algorithm>

namespace engine {

void HookList::SortIfNeeded() {
    if (!unsorted_) return;
    unsorted_ = false;
    std::sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) { return a.order < b.order; });
}

std::vector<HookList::Entry>::iterator HookList::Find(uint64_t order) {
    return std::lower_bound(entries_.begin(), entries_.end(), order, [](const Entry& e, uint64_t o) { return e.order < o; });
}

void HookList::Join(Component& c) {
    if (Listed(c)) return;
    c.listedHooks_ |= hook_;
    if (c.storedHooks_ & hook_) {
        --stale_;  // its old entry is still in place
        return;
    }
    c.storedHooks_ |= hook_;
    const Entry entry{c.hookOrder_, &c};
    if (!walking_) {
        // Components mostly start in the order they were made; a rare one out of order sorts the list
        // before the next walk, so a burst of starts never shifts the list once per component.
        if (!entries_.empty() && entries_.back().order > entry.order) unsorted_ = true;
        entries_.push_back(entry);
        return;
    }
    const auto at = Find(entry.order);
    const auto index = static_cast<size_t>(at - entries_.begin());
    entries_.insert(at, entry);
    if (index < next_) ++next_;
}

void HookList::Leave(Component& c) {
    if (!Listed(c)) return;
    c.listedHooks_ &= static_cast<uint8_t>(~hook_);
    ++stale_;
}

void HookList::Erase(Component& c) {
    if (!(c.storedHooks_ & hook_)) return;
    if (!walking_) SortIfNeeded();  // a walk sorted it already
    const auto at = Find(c.hookOrder_);
    if (at == entries_.end() || at->component != &c) return;
    if (!Listed(c)) --stale_;
    const auto index = static_cast<size_t>(at - entries_.begin());
    entries_.erase(at);
    if (walking_ && index < next_) --next_;
    c.listedHooks_ &= static_cast<uint8_t>(~hook_);
    c.storedHooks_ &= static_cast<uint8_t>(~hook_);
}

void HookList::Compact() {
    if (walking_ || stale_ == 0) return;
    std::erase_if(entries_, [this](const Entry& e) {
        if (Listed(*e.component)) return false;
        e.component->storedHooks_ &= static_cast<uint8_t>(~hook_);
        return true;
    });
    stale_ = 0;
}

void HookList::Clear() {
    entries_.clear();
    stale_ = 0;
    unsorted_ = false;
}

}  // namespace engine
