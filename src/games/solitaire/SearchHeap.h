#pragma once
// The open list of the best-first solitaire solvers: a binary min-heap of
// (priority, sequence, node) entries. Entry a comes before entry b when a's
// priority is lower, or the priorities are equal and a's sequence is lower.
// Every push takes the next sequence number (the first push gets 1), so among
// equal priorities the entry pushed first comes out first. A heap belongs to
// one search and is never shared. BestFirstLists gathers a best-first search's
// node list, visited keys and heap.

#include "games/solitaire/SolitaireSupport.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace zv {

class SearchHeap {
public:
    struct Entry {
        std::int64_t priority = 0;
        std::int64_t sequence = 0;
        std::int64_t node = 0;
    };

    // Adds (priority, next sequence, node) and sifts it up.
    void push(std::int64_t priority, std::int64_t node) {
        ++counter_;
        entries_.push_back(Entry{priority, counter_, node});
        std::size_t i = entries_.size() - 1;
        while (i > 0) {
            const std::size_t parent = (i - 1) / 2;
            if (!before(entries_[i], entries_[parent])) break;
            std::swap(entries_[i], entries_[parent]);
            i = parent;
        }
    }

    // The node of the first entry, removed; nothing when the heap is empty. The
    // last entry takes the root and sifts down.
    std::optional<std::int64_t> pop() {
        if (entries_.empty()) return std::nullopt;
        const std::int64_t node = entries_.front().node;
        entries_.front() = entries_.back();
        entries_.pop_back();
        const std::size_t n = entries_.size();
        std::size_t i = 0;
        for (;;) {
            std::size_t chosen = i;
            const std::size_t left = 2 * i + 1;
            const std::size_t right = left + 1;
            if (left < n && before(entries_[left], entries_[chosen])) chosen = left;
            if (right < n && before(entries_[right], entries_[chosen])) chosen = right;
            if (chosen == i) break;
            std::swap(entries_[i], entries_[chosen]);
            i = chosen;
        }
        return node;
    }

    // Empties the heap and starts the sequence numbers again; the storage is kept.
    void clear() noexcept {
        entries_.clear();
        counter_ = 0;
    }

    bool empty() const noexcept { return entries_.empty(); }
    std::size_t size() const noexcept { return entries_.size(); }
    std::int64_t counter() const noexcept { return counter_; }
    std::size_t bytes() const noexcept { return entries_.capacity() * sizeof(Entry); }

    static bool before(const Entry& a, const Entry& b) noexcept {
        return a.priority < b.priority || (a.priority == b.priority && a.sequence < b.sequence);
    }

private:
    std::vector<Entry> entries_;
    std::int64_t counter_ = 0;
};

// The lists of one best-first search over nodes of type Node: every node
// created, the keys of the positions reached and the open list.
template <class Node>
struct BestFirstLists {
    solitaire::ChunkedList<Node> nodes;
    solitaire::KeySet visited;
    SearchHeap heap;

    void clear() noexcept {
        nodes.clear();
        visited.clear();
        heap.clear();
    }
    std::size_t bytes() const noexcept { return nodes.bytes() + visited.bytes() + heap.bytes(); }
};

}  // namespace zv
