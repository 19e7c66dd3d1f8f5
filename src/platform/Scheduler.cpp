/*
 * Keeps the bookkeeping that every scheduler shares. Each step is counted on its task's token
 * before it goes to the virtual enqueue, and runStep takes it off the count when its time comes.
 * The pause-aware waits are built on schedule alone, putting further steps on the same token so
 * that one handle cancels them all.
 */
#include "platform/Scheduler.h"

#include "platform/QtScheduler.h"

#include <algorithm>

namespace zv {

namespace {
Scheduler* gShared = nullptr;
}

Task Scheduler::after(double seconds, std::function<void()> fn) {
    auto token = std::make_shared<TaskState>();
    schedule(token, seconds, std::move(fn));
    return Task(std::move(token));
}

void Scheduler::detach(double seconds, std::function<void()> fn) {
    schedule(std::make_shared<TaskState>(), seconds, std::move(fn));
}

void Scheduler::schedule(const TaskToken& token, double seconds, std::function<void()> fn) {
    // An empty fn is never counted or queued, so after() then returns a task that is not pending.
    if (!token || token->cancelled || !fn) return;
    ++token->pendingSteps;
    enqueue(token, std::max(0.0, seconds), std::move(fn));
}

void Scheduler::runStep(const TaskToken& token, std::function<void()>& fn) {
    // The count drops before the call, and for cancelled steps too, so a callback sees its own
    // step as no longer pending and may schedule the next.
    if (token->pendingSteps > 0) --token->pendingSteps;
    if (token->cancelled || !fn) return;
    fn();
}

Scheduler& Scheduler::shared() {
    if (gShared) return *gShared;
    static QtScheduler* real = new QtScheduler();  // lives for the process
    return *real;
}

void Scheduler::setShared(Scheduler* scheduler) { gShared = scheduler; }

void whenUnpaused(Scheduler& scheduler, const TaskToken& token, std::function<bool()> paused,
                  std::function<void()> fn) {
    if (!token || token->cancelled) return;
    if (!paused || !paused()) {
        fn();
        return;
    }
    // Each round hands paused and fn on to the next step. If a wait ends at 2.0 s and the pause
    // lifts at 2.2 s, the checks at 2.0 and 2.15 fail and fn runs at about 2.3 s.
    scheduler.schedule(token, kPausePollSeconds,
                       [&scheduler, token, paused = std::move(paused), fn = std::move(fn)]() mutable {
                           whenUnpaused(scheduler, token, std::move(paused), std::move(fn));
                       });
}

Task afterUnpaused(Scheduler& scheduler, double seconds, std::function<bool()> paused, std::function<void()> fn) {
    auto token = std::make_shared<TaskState>();
    std::weak_ptr<TaskState> weak = token;
    scheduler.schedule(token, seconds,
                       [&scheduler, weak, paused = std::move(paused), fn = std::move(fn)]() mutable {
                           if (auto token = weak.lock())
                               whenUnpaused(scheduler, token, std::move(paused), std::move(fn));
                       });
    return Task(std::move(token));
}

}  // namespace zv
