#pragma once
// The queue of timed steps behind both schedulers: earliest due first, and
// steps due at the same time in the order they were scheduled.

#include "platform/Scheduler.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

namespace zv {

class StepQueue {
public:
    struct Entry {
        double due = 0;
        std::uint64_t seq = 0;
        TaskToken token;
        std::function<void()> fn;
    };

    void push(double due, TaskToken token, std::function<void()> fn);
    // Takes the earliest step if it is due by `limit` and was scheduled before
    // `beforeSeq`; false otherwise.
    bool popDue(double limit, Entry& out, std::uint64_t beforeSeq = std::numeric_limits<std::uint64_t>::max());

    bool empty() const { return heap_.empty(); }
    std::size_t size() const { return heap_.size(); }
    const Entry& front() const { return heap_.front(); }
    const std::vector<Entry>& entries() const { return heap_; }
    // The number the next scheduled step will get.
    std::uint64_t nextSeq() const { return seq_; }

private:
    std::vector<Entry> heap_;
    std::uint64_t seq_ = 0;
};

}  // namespace zv
