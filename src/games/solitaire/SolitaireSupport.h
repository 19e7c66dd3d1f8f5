#pragma once
// Small building blocks that the solitaire rules and solvers share: piles kept
// in one fixed array, a fixed-capacity list, the 64-bit FNV-1a mix and a set of
// 64-bit keys. Positions built on them are fixed-size plain values, so a
// solver copies one with a few dozen bytes and never touches the heap for it.

#include "core/SeededGenerator.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <span>
#include <vector>

namespace zv::solitaire {

// 64-bit FNV-1a over 64-bit values: start at kFnvBasis, mix each value in.
inline constexpr std::uint64_t kFnvBasis = 0xcbf29ce484222325ull;
inline constexpr std::uint64_t kFnvPrime = 0x100000001b3ull;

constexpr std::uint64_t fnvMix(std::uint64_t hash, std::uint64_t value) noexcept {
    return (hash ^ value) * kFnvPrime;
}

// FNV-1a over a few integers, for the hashes of moves and sources.
constexpr std::size_t hashInts(std::initializer_list<std::int64_t> values) noexcept {
    std::uint64_t hash = kFnvBasis;
    for (std::int64_t value : values) hash = fnvMix(hash, static_cast<std::uint64_t>(value));
    return static_cast<std::size_t>(hash);
}

// The cards of a position that are not on a foundation, as K piles of one-byte
// cards laid end to end in one array of N bytes: pile 0 first, then pile 1, and
// so on; in each pile the first byte is the bottom card and the last the top.
// Bytes after the last pile hold kNoCard, so two values with the same piles
// compare equal byte for byte.
template <std::size_t N, std::size_t K>
struct Piles {
    static constexpr std::uint8_t kNoCard = 0xFF;
    static_assert(N < 256, "pile sizes are one byte");

    std::array<std::uint8_t, N> cards;
    std::array<std::uint8_t, K> sizes{};

    Piles() noexcept { cards.fill(kNoCard); }

    std::size_t size(std::size_t pile) const noexcept { return sizes[pile]; }
    bool empty(std::size_t pile) const noexcept { return sizes[pile] == 0; }

    // Index in `cards` of the bottom card of `pile`.
    std::size_t start(std::size_t pile) const noexcept {
        std::size_t at = 0;
        for (std::size_t k = 0; k < pile; ++k) at += sizes[k];
        return at;
    }
    std::size_t total() const noexcept { return start(K); }

    std::span<const std::uint8_t> pile(std::size_t pile) const noexcept {
        return {cards.data() + start(pile), sizes[pile]};
    }
    // The card `depth` places below the top (0 is the top); the pile must hold more than `depth` cards.
    std::uint8_t fromTop(std::size_t pile, std::size_t depth) const noexcept {
        return cards[start(pile) + sizes[pile] - 1 - depth];
    }
    std::uint8_t top(std::size_t pile) const noexcept { return fromTop(pile, 0); }

    // Puts `card` on top of `pile`; the array must have room.
    void push(std::size_t pile, std::uint8_t card) noexcept {
        const std::size_t end = start(pile) + sizes[pile];
        const std::size_t used = total();
        requireOrAbort(used < N);
        std::memmove(cards.data() + end + 1, cards.data() + end, used - end);
        cards[end] = card;
        ++sizes[pile];
    }

    // Removes and returns the top card of a pile that is not empty.
    std::uint8_t pop(std::size_t pile) noexcept {
        const std::size_t at = start(pile) + sizes[pile] - 1;
        const std::size_t used = total();
        const std::uint8_t card = cards[at];
        std::memmove(cards.data() + at, cards.data() + at + 1, used - at - 1);
        cards[used - 1] = kNoCard;
        --sizes[pile];
        return card;
    }

    // Moves the top `count` cards of `from` onto `to` in the same order; `from`
    // differs from `to` and holds at least `count` cards.
    void moveTop(std::size_t from, std::size_t count, std::size_t to) noexcept {
        std::array<std::uint8_t, N> run;
        const std::size_t fromEnd = start(from) + sizes[from];
        std::memcpy(run.data(), cards.data() + fromEnd - count, count);
        const std::size_t used = total();
        // Close the gap at the old place, then open one at the new place.
        std::memmove(cards.data() + fromEnd - count, cards.data() + fromEnd, used - fromEnd);
        sizes[from] = static_cast<std::uint8_t>(sizes[from] - count);
        const std::size_t toEnd = start(to) + sizes[to];
        std::memmove(cards.data() + toEnd + count, cards.data() + toEnd, used - count - toEnd);
        std::memcpy(cards.data() + toEnd, run.data(), count);
        sizes[to] = static_cast<std::uint8_t>(sizes[to] + count);
    }

    // Reverses the order of the cards of one pile in place.
    void reverse(std::size_t pile) noexcept {
        const std::size_t at = start(pile);
        std::reverse(cards.begin() + static_cast<std::ptrdiff_t>(at),
                     cards.begin() + static_cast<std::ptrdiff_t>(at + sizes[pile]));
    }

    friend bool operator==(const Piles&, const Piles&) = default;
};

// A list of at most N values kept inline; going past N stops the program (the
// callers size N from a proven bound on the moves of a position).
template <class T, std::size_t N>
class FixedList {
public:
    void push_back(const T& value) noexcept {
        requireOrAbort(count_ < N);
        items_[count_++] = value;
    }
    std::size_t size() const noexcept { return count_; }
    bool empty() const noexcept { return count_ == 0; }
    const T& operator[](std::size_t i) const noexcept { return items_[i]; }
    T& operator[](std::size_t i) noexcept { return items_[i]; }
    const T* begin() const noexcept { return items_.data(); }
    const T* end() const noexcept { return items_.data() + count_; }
    T* begin() noexcept { return items_.data(); }
    T* end() noexcept { return items_.data() + count_; }

private:
    std::array<T, N> items_;
    std::size_t count_ = 0;
};

// A growing list kept in fixed chunks: appending never moves what is stored, so
// the list never holds two copies of itself while it grows.
template <class T, std::size_t ChunkSize = 4096>
class ChunkedList {
public:
    void push_back(const T& value) {
        if (count_ == chunks_.size() * ChunkSize) chunks_.push_back(std::make_unique<T[]>(ChunkSize));
        chunks_[count_ / ChunkSize][count_ % ChunkSize] = value;
        ++count_;
    }
    const T& operator[](std::size_t i) const noexcept { return chunks_[i / ChunkSize][i % ChunkSize]; }
    std::size_t size() const noexcept { return count_; }
    std::size_t bytes() const noexcept { return chunks_.size() * ChunkSize * sizeof(T); }

private:
    std::vector<std::unique_ptr<T[]>> chunks_;
    std::size_t count_ = 0;
};

// A set of 64-bit keys with open addressing: one flat table that doubles when
// it is half full, so inserting costs no allocation of its own.
class KeySet {
public:
    // Adds `key`; false when it was there already.
    bool insert(std::uint64_t key) {
        if (key == 0) {
            if (hasZero_) return false;
            hasZero_ = true;
            ++count_;
            return true;
        }
        if ((count_ + 1) * 2 > capacity_) grow();
        if (!place(slots_.get(), capacity_, key)) return false;
        ++count_;
        return true;
    }
    bool contains(std::uint64_t key) const noexcept {
        if (key == 0) return hasZero_;
        if (capacity_ == 0) return false;
        for (std::size_t i = slotOf(key, capacity_);; i = (i + 1) & (capacity_ - 1)) {
            if (slots_[i] == key) return true;
            if (slots_[i] == 0) return false;
        }
    }
    std::size_t size() const noexcept { return count_; }
    std::size_t bytes() const noexcept { return capacity_ * sizeof(std::uint64_t); }

private:
    static std::size_t slotOf(std::uint64_t key, std::size_t capacity) noexcept {
        // The keys are FNV hashes already; a final multiply spreads the high bits.
        return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> 20) & (capacity - 1);
    }
    static bool place(std::uint64_t* slots, std::size_t capacity, std::uint64_t key) noexcept {
        for (std::size_t i = slotOf(key, capacity);; i = (i + 1) & (capacity - 1)) {
            if (slots[i] == key) return false;
            if (slots[i] == 0) {
                slots[i] = key;
                return true;
            }
        }
    }
    void grow() {
        const std::size_t capacity = capacity_ == 0 ? 1024 : capacity_ * 2;
        auto slots = std::make_unique<std::uint64_t[]>(capacity);  // zeroed
        for (std::size_t i = 0; i < capacity_; ++i)
            if (slots_[i] != 0) place(slots.get(), capacity, slots_[i]);
        slots_ = std::move(slots);
        capacity_ = capacity;
    }

    std::unique_ptr<std::uint64_t[]> slots_;
    std::size_t capacity_ = 0;
    std::size_t count_ = 0;
    bool hasZero_ = false;
};

}  // namespace zv::solitaire
