/*
 * Gives each distinct pair of vertex and bit words a dense index in order of first arrival, so a
 * caller can keep its own per-state data in plain arrays. Intern hashes the pair, probes the table
 * for an equal one and appends only when there is none; Vertex and Bits read a state back by its
 * index.
 */
#pragma once
// The planners' visited states, (rest cell, unpainted cells), interned in flat arrays with an
// open-addressing table: millions of states without a node allocation each.

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace game {

class PlanStateStore {
public:
    explicit PlanStateStore(int words) : words_(words) { table_.assign(1 << 12, -1); }

    int Count() const { return static_cast<int>(vertex_.size()); }
    int Vertex(int s) const { return vertex_[static_cast<size_t>(s)]; }
    // The pointer holds only until Intern adds a state, since bits_ may then reallocate.
    const uint64_t* Bits(int s) const { return &bits_[static_cast<size_t>(s) * static_cast<size_t>(words_)]; }

    // The state's index, and whether it was new.
    std::pair<int, bool> Intern(int vertex, const uint64_t* bits) {
        // At least half the slots stay at -1, so the probe below is sure to end. The first table
        // of 4096 slots doubles once 2048 states are held.
        if (static_cast<size_t>(Count()) * 2 >= table_.size()) Grow();
        const uint64_t h = Hash(vertex, bits);
        size_t slot = h & (table_.size() - 1);
        while (table_[slot] >= 0) {
            const int s = table_[slot];
            if (vertex_[static_cast<size_t>(s)] == vertex && std::equal(bits, bits + words_, Bits(s))) return {s, false};
            slot = (slot + 1) & (table_.size() - 1);
        }
        const int s = Count();
        table_[slot] = s;
        vertex_.push_back(vertex);
        bits_.insert(bits_.end(), bits, bits + words_);
        return {s, true};
    }

private:
    uint64_t Hash(int vertex, const uint64_t* bits) const {
        uint64_t h = 0x9e3779b97f4a7c15ULL ^ static_cast<uint64_t>(vertex);
        for (int w = 0; w < words_; ++w) {
            h ^= bits[w] + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
            h *= 0xff51afd7ed558ccdULL;
        }
        return h ^ (h >> 33);
    }
    void Grow() {
        std::vector<int> bigger(table_.size() * 2, -1);
        // A slot depends on the table's size, so every state is placed anew. The states are known
        // to differ and need no comparing.
        for (int s = 0; s < Count(); ++s) {
            size_t slot = Hash(vertex_[static_cast<size_t>(s)], Bits(s)) & (bigger.size() - 1);
            while (bigger[slot] >= 0) slot = (slot + 1) & (bigger.size() - 1);
            bigger[slot] = s;
        }
        table_ = std::move(bigger);
    }

    int words_;
    std::vector<int> vertex_;
    std::vector<uint64_t> bits_;
    std::vector<int> table_;
};

}  // namespace game
