/*
 * Packs cell indices into 64-bit words, so whole-set operations handle 64 cells at a time. Those
 * operations walk this set's words and read the other's at the same position, so both sets must be
 * built with the same size. Indices are not checked against that size; the caller keeps them from
 * 0 to Size() - 1.
 */
#pragma once
// A fixed-size set of cell indices as bits, for the planners' painted and unpainted sets.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace game {

class CellSet {
public:
    CellSet() = default;
    // Rounds up to whole words: 64 cells take one word, 65 take two.
    explicit CellSet(int size) : size_(size), words_(static_cast<size_t>((size + 63) / 64), 0) {}

    int Size() const { return size_; }
    // The shift finds the word and the mask the bit: index 70 is bit 6 of word 1.
    bool Has(int i) const { return (words_[static_cast<size_t>(i) >> 6] >> (i & 63)) & 1u; }
    void Add(int i) { words_[static_cast<size_t>(i) >> 6] |= uint64_t{1} << (i & 63); }
    void Remove(int i) { words_[static_cast<size_t>(i) >> 6] &= ~(uint64_t{1} << (i & 63)); }
    void AddAll(const CellSet& other) {
        for (size_t w = 0; w < words_.size(); ++w) words_[w] |= other.words_[w];
    }
    void RemoveAll(const CellSet& other) {
        for (size_t w = 0; w < words_.size(); ++w) words_[w] &= ~other.words_[w];
    }
    void KeepOnly(const CellSet& other) {
        for (size_t w = 0; w < words_.size(); ++w) words_[w] &= other.words_[w];
    }
    bool Empty() const {
        for (const uint64_t w : words_) {
            if (w != 0) return false;
        }
        return true;
    }
    int Count() const {
        int n = 0;
        for (const uint64_t w : words_) n += std::popcount(w);
        return n;
    }
    // The lowest member, or -1.
    int First() const {
        for (size_t w = 0; w < words_.size(); ++w) {
            if (words_[w] != 0) return static_cast<int>(w * 64) + std::countr_zero(words_[w]);
        }
        return -1;
    }
    bool Contains(const CellSet& other) const {
        for (size_t w = 0; w < words_.size(); ++w) {
            if ((other.words_[w] & ~words_[w]) != 0) return false;
        }
        return true;
    }
    template <class F>
    void ForEach(F&& visit) const {
        for (size_t w = 0; w < words_.size(); ++w) {
            // word & (word - 1) clears the lowest set bit, so members are visited in ascending
            // order. The loop works on a copy of the word, so removing the visited cell from the
            // set during the visit does not disturb it.
            for (uint64_t word = words_[w]; word != 0; word &= word - 1) {
                visit(static_cast<int>(w * 64) + std::countr_zero(word));
            }
        }
    }
    const std::vector<uint64_t>& Words() const { return words_; }
    std::vector<uint64_t>& Words() { return words_; }

    friend bool operator==(const CellSet&, const CellSet&) = default;

private:
    int size_ = 0;
    std::vector<uint64_t> words_;
};

}  // namespace game
