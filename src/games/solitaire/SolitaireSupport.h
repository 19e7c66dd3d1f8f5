#pragma once
// Small building blocks that the solitaire rules and solvers share: piles kept
// in one fixed array, a fixed-capacity list, the 64-bit FNV-1a mix and a set of
// 64-bit keys. Positions built on them are fixed-size plain values, so a
// solver copies one with a few dozen bytes and never touches the heap for it.

#include "core/Card.h"
#include "core/SeededGenerator.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <new>
#include <span>
#include <type_traits>
#include <vector>

namespace zv::solitaire {

// The playing card of a solitaire value 1…13 (the Ace counted as 1) in a suit:
// value 1 gives rank 14, any other value is the rank.
constexpr Card solitaireCard(std::int64_t value, Suit suit) noexcept { return Card{value == 1 ? 14 : value, suit}; }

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

namespace detail {

template <class T, std::size_t N>
constexpr void compareSwap(std::array<T, N>& values, std::size_t i, std::size_t j) noexcept {
    const T low = std::min(values[i], values[j]);
    const T high = std::max(values[i], values[j]);
    values[i] = low;
    values[j] = high;
}

// Sorting networks of 4, 8 and 10 inputs (5, 19 and 29 comparators).
inline constexpr std::array<std::array<std::uint8_t, 2>, 5> kNetwork4{{{0, 1}, {2, 3}, {0, 2}, {1, 3}, {1, 2}}};
inline constexpr std::array<std::array<std::uint8_t, 2>, 19> kNetwork8{{{0, 2}, {1, 3}, {4, 6}, {5, 7},
                                                                        {0, 4}, {1, 5}, {2, 6}, {3, 7},
                                                                        {0, 1}, {2, 3}, {4, 5}, {6, 7},
                                                                        {2, 4}, {3, 5}, {1, 4}, {3, 6},
                                                                        {1, 2}, {3, 4}, {5, 6}}};
inline constexpr std::array<std::array<std::uint8_t, 2>, 29> kNetwork10{
    {{0, 8}, {1, 9}, {2, 7}, {3, 5}, {4, 6}, {0, 2}, {1, 4}, {5, 8}, {7, 9}, {0, 3},
     {2, 4}, {5, 7}, {6, 9}, {0, 1}, {3, 6}, {8, 9}, {1, 5}, {2, 3}, {4, 8}, {6, 7},
     {1, 2}, {3, 5}, {4, 6}, {7, 8}, {2, 3}, {4, 5}, {6, 7}, {3, 4}, {5, 6}}};

}  // namespace detail

// Sorts a short array in ascending order without branching on the values
// (the position hashes sort a handful of column hashes for every position).
template <class T, std::size_t N>
constexpr void sortSmall(std::array<T, N>& values) noexcept {
    auto run = [&values](const auto& network) {
        for (const auto& pair : network) detail::compareSwap(values, pair[0], pair[1]);
    };
    if constexpr (N == 4) {
        run(detail::kNetwork4);
    } else if constexpr (N == 8) {
        run(detail::kNetwork8);
    } else if constexpr (N == 10) {
        run(detail::kNetwork10);
    } else {
        for (std::size_t pass = 0; pass + 1 < N; ++pass)
            for (std::size_t i = 0; i + 1 < N - pass; ++i) detail::compareSwap(values, i, i + 1);
    }
}

// The FNV-1a fold, from the basis, of column hashes taken in ascending order:
// the part of a position hash that does not depend on the order of the columns.
template <std::size_t N>
constexpr std::uint64_t foldSorted(std::array<std::uint64_t, N> hashes) noexcept {
    sortSmall(hashes);
    std::uint64_t hash = kFnvBasis;
    for (std::uint64_t h : hashes) hash = fnvMix(hash, h);
    return hash;
}

// The cards of a position that are not on a foundation, as K piles of one-byte
// cards laid end to end in one array of N bytes: pile 0 first, then pile 1, and
// so on; in each pile the first byte is the bottom card and the last the top.
// `bounds[p]` is where pile p starts and `bounds[K]` the number of cards laid
// out. Bytes after the last pile hold kNoCard, so two values with the same
// piles compare equal byte for byte.
template <std::size_t N, std::size_t K>
struct Piles {
    static constexpr std::uint8_t kNoCard = 0xFF;
    static_assert(N < 256, "pile bounds are one byte");

    std::array<std::uint8_t, N> cards;
    std::array<std::uint8_t, K + 1> bounds{};

    Piles() noexcept { cards.fill(kNoCard); }

    std::size_t size(std::size_t pile) const noexcept { return static_cast<std::size_t>(bounds[pile + 1] - bounds[pile]); }
    bool empty(std::size_t pile) const noexcept { return bounds[pile + 1] == bounds[pile]; }
    std::size_t start(std::size_t pile) const noexcept { return bounds[pile]; }
    std::size_t total() const noexcept { return bounds[K]; }

    std::span<const std::uint8_t> pile(std::size_t pile) const noexcept {
        return {cards.data() + bounds[pile], size(pile)};
    }
    // The card `depth` places below the top (0 is the top); the pile must hold more than `depth` cards.
    std::uint8_t fromTop(std::size_t pile, std::size_t depth) const noexcept {
        return cards[bounds[pile + 1] - 1 - depth];
    }
    std::uint8_t top(std::size_t pile) const noexcept { return cards[bounds[pile + 1] - 1]; }

    // Puts `card` on top of `pile`; the array must have room.
    void push(std::size_t pile, std::uint8_t card) noexcept {
        const std::size_t end = bounds[pile + 1];
        const std::size_t used = total();
        requireOrAbort(used < N);
        std::memmove(cards.data() + end + 1, cards.data() + end, used - end);
        cards[end] = card;
        for (std::size_t p = pile + 1; p <= K; ++p) ++bounds[p];
    }

    // Removes and returns the top card of a pile that is not empty.
    std::uint8_t pop(std::size_t pile) noexcept {
        const std::size_t at = bounds[pile + 1] - 1u;
        const std::size_t used = total();
        const std::uint8_t card = cards[at];
        std::memmove(cards.data() + at, cards.data() + at + 1, used - at - 1);
        cards[used - 1] = kNoCard;
        for (std::size_t p = pile + 1; p <= K; ++p) --bounds[p];
        return card;
    }

    // Moves the top `count` cards of `from` onto `to` in the same order; `from`
    // differs from `to` and holds at least `count` cards.
    void moveTop(std::size_t from, std::size_t count, std::size_t to) noexcept {
        if (count == 0) return;
        const std::size_t fromEnd = bounds[from + 1];
        const std::size_t toEnd = bounds[to + 1];
        std::array<std::uint8_t, N> run;
        std::memcpy(run.data(), cards.data() + fromEnd - count, count);
        if (from < to) {
            // The cards between the run and the new place slide down over it.
            std::memmove(cards.data() + fromEnd - count, cards.data() + fromEnd, toEnd - fromEnd);
            std::memcpy(cards.data() + toEnd - count, run.data(), count);
            for (std::size_t p = from + 1; p <= to; ++p) bounds[p] = static_cast<std::uint8_t>(bounds[p] - count);
        } else {
            // The cards between the new place and the run slide up over it.
            std::memmove(cards.data() + toEnd + count, cards.data() + toEnd, fromEnd - count - toEnd);
            std::memcpy(cards.data() + toEnd, run.data(), count);
            for (std::size_t p = to + 1; p <= from; ++p) bounds[p] = static_cast<std::uint8_t>(bounds[p] + count);
        }
    }

    // Reverses the order of the cards of one pile in place.
    void reverse(std::size_t pile) noexcept {
        std::reverse(cards.begin() + bounds[pile], cards.begin() + bounds[pile + 1]);
    }

    // Puts every card of `pile` (not the first), in order, on top of pile − 1:
    // only the boundary between the two moves.
    void mergeIntoPrevious(std::size_t pile) noexcept { bounds[pile] = bounds[pile + 1]; }

    friend bool operator==(const Piles&, const Piles&) = default;
};

// Moves the top `count` cards of column `from`, all face up, onto column `to`,
// where they lie face up too: the piles and both face-up counts change.
template <std::size_t N, std::size_t K, std::size_t C>
void moveFaceUpRun(Piles<N, K>& piles, std::array<std::uint8_t, C>& faceUp, std::size_t from, std::size_t count,
                   std::size_t to) noexcept {
    piles.moveTop(from, count, to);
    faceUp[from] = static_cast<std::uint8_t>(faceUp[from] - count);
    faceUp[to] = static_cast<std::uint8_t>(faceUp[to] + count);
}

// A list of at most N values kept inline; going past N stops the program (the
// callers size N from a proven bound on the moves of a position).
template <class T, std::size_t N>
class FixedList {
public:
    void push_back(const T& value) noexcept {
        requireOrAbort(count_ < N);
        items_[count_++] = value;
    }
    void clear() noexcept { count_ = 0; }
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

// A growing list of plain values kept in fixed chunks: appending never moves
// what is stored, and a new chunk is left unwritten until values are appended
// to it.
template <class T, std::size_t ChunkSize = 4096>
class ChunkedList {
    static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>);

public:
    void push_back(const T& value) {
        if (count_ == chunks_.size() * ChunkSize)
            chunks_.push_back(std::unique_ptr<Slot[]>(new Slot[ChunkSize]));
        std::construct_at(item(count_), value);
        ++count_;
    }
    const T& operator[](std::size_t i) const noexcept { return *item(i); }
    std::size_t size() const noexcept { return count_; }
    std::size_t bytes() const noexcept { return chunks_.size() * ChunkSize * sizeof(T); }
    // Empties the list and keeps its chunks for the values appended next.
    void clear() noexcept { count_ = 0; }

private:
    struct Slot {
        alignas(T) std::byte bytes[sizeof(T)];
    };
    T* item(std::size_t i) const noexcept {
        return std::launder(reinterpret_cast<T*>(chunks_[i / ChunkSize][i % ChunkSize].bytes));
    }

    std::vector<std::unique_ptr<Slot[]>> chunks_;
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
    // Empties the set and keeps its table.
    void clear() noexcept {
        if (capacity_ > 0) std::memset(slots_.get(), 0, capacity_ * sizeof(std::uint64_t));
        count_ = 0;
        hasZero_ = false;
    }

private:
    static std::size_t slotOf(std::uint64_t key, std::size_t capacity) noexcept {
        // The keys are FNV hashes already; a final multiply spreads the high bits.
        return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> 20) & (capacity - 1);
    }
    static bool place(std::uint64_t* cells, std::size_t capacity, std::uint64_t key) noexcept {
        for (std::size_t i = slotOf(key, capacity);; i = (i + 1) & (capacity - 1)) {
            if (cells[i] == key) return false;
            if (cells[i] == 0) {
                cells[i] = key;
                return true;
            }
        }
    }
    void grow() {
        const std::size_t capacity = capacity_ == 0 ? 1024 : capacity_ * 2;
        auto cells = std::make_unique<std::uint64_t[]>(capacity);  // zeroed
        for (std::size_t i = 0; i < capacity_; ++i)
            if (slots_[i] != 0) place(cells.get(), capacity, slots_[i]);
        slots_ = std::move(cells);
        capacity_ = capacity;
    }

    std::unique_ptr<std::uint64_t[]> slots_;
    std::size_t capacity_ = 0;
    std::size_t count_ = 0;
    bool hasZero_ = false;
};

// The lists of one kind of search, kept between its searches on one thread:
// a search then writes into memory it has written before instead of asking
// the system for fresh pages, which costs more than the search's own work on
// short searches. Taking it empties the lists; a search that made them larger
// than kKeepBytes gives them back when it ends. A search started while the
// thread's lists are taken (it never happens today) gets lists of its own.
// `Workspace` offers clear() and bytes().
template <class Workspace>
class ThreadWorkspace {
public:
    static constexpr std::size_t kKeepBytes = std::size_t{64} << 20;

    ThreadWorkspace() {
        Slot& slot = threadSlot();
        if (slot.taken) {
            own_ = std::make_unique<Workspace>();
            workspace_ = own_.get();
        } else {
            slot.taken = true;
            workspace_ = &slot.workspace;
            workspace_->clear();
        }
    }
    ~ThreadWorkspace() {
        if (own_) return;
        Slot& slot = threadSlot();
        if (slot.workspace.bytes() > kKeepBytes) slot.workspace = Workspace{};
        slot.taken = false;
    }
    ThreadWorkspace(const ThreadWorkspace&) = delete;
    ThreadWorkspace& operator=(const ThreadWorkspace&) = delete;

    Workspace& operator*() const noexcept { return *workspace_; }
    Workspace* operator->() const noexcept { return workspace_; }

private:
    struct Slot {
        Workspace workspace;
        bool taken = false;
    };
    static Slot& threadSlot() {
        thread_local Slot slot;
        return slot;
    }

    Workspace* workspace_ = nullptr;
    std::unique_ptr<Workspace> own_;
};

}  // namespace zv::solitaire
