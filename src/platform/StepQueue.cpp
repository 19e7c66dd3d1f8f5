/*
 * Keeps timed steps in a binary heap ordered by due time and then by sequence number, so the next
 * step to run is at the front.
 */
#include "platform/StepQueue.h"

#include <algorithm>

namespace zv {

namespace {
// std::push_heap keeps the greatest first; the earliest step must come first.
bool later(const StepQueue::Entry& a, const StepQueue::Entry& b) {
    // Of two steps due at 5.0 with numbers 3 and 4, number 3 comes out first.
    return a.due != b.due ? a.due > b.due : a.seq > b.seq;
}
}  // namespace

void StepQueue::push(double due, TaskToken token, std::function<void()> fn) {
    heap_.push_back(Entry{due, seq_++, std::move(token), std::move(fn)});
    std::push_heap(heap_.begin(), heap_.end(), later);
}

bool StepQueue::popDue(double limit, Entry& out, std::uint64_t beforeSeq) {
    if (heap_.empty() || heap_.front().due > limit || heap_.front().seq >= beforeSeq) return false;
    // Moves the earliest entry to the back, where it can be moved out and dropped.
    std::pop_heap(heap_.begin(), heap_.end(), later);
    out = std::move(heap_.back());
    heap_.pop_back();
    return true;
}

}  // namespace zv
