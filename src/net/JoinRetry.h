#pragma once
// The repeats of a guest's join. A guest sends its join (version 2, then
// hello or spectate) at once, and while the host has not answered, again
// every 1.5 s, at most 20 times. Undecodable packets counted meanwhile mean
// the two devices run different versions: the join ends with the versions
// sentence. When the 20th repeat also goes unanswered, 1.5 s later the join
// ends with a sentence that says the host did not answer.
//
// The owner sends the join itself, then calls begin; it supplies how to send
// a repeat, whether the host has answered (or the join is over), and how the
// join ends. Main thread only; the task dies with this object.

#include "platform/Scheduler.h"

#include <cstdint>
#include <functional>
#include <string_view>

namespace zv {

class JoinRetry {
public:
    static constexpr double kSeconds = 1.5;
    static constexpr int kRepeats = 20;

    explicit JoinRetry(Scheduler& scheduler) : scheduler_(scheduler) {}

    std::function<void()> resend;
    // True once nothing more is to be sent (an answer came, the connection
    // went, the join ended).
    std::function<bool()> over;
    // The join ends with this English sentence.
    std::function<void(std::string_view reason)> fail;

    // Starts the repeats unless they run already.
    void begin();
    void cancel() { task_.cancel(); }
    bool running() const { return task_.isPending(); }

private:
    void schedule();
    void step();

    Scheduler& scheduler_;
    Task task_;
    int repeats_ = 0;
    std::int64_t undecodableBaseline_ = 0;
};

}  // namespace zv
