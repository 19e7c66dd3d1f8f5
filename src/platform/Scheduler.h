#pragma once
// Time for the whole program: every pause, deadline and delayed step goes
// through a Scheduler.
//
// - now(): seconds since 1 January 2001 (UTC). Deadlines, "vacated at",
//   "saved at" and day numbers all read it.
// - after(seconds, fn): runs fn once on the main thread after the delay and
//   returns a Task handle; cancelling or destroying the handle drops the step.
// - detach(seconds, fn): the same for steps that are never cancelled.
// - background(work, then): work on a worker thread, `then` with its result
//   back on the main thread, dropped when the Task is cancelled or destroyed.
//
// A task may cancel or replace itself from inside its own callback: the
// scheduler takes the callback out of its queue before calling it.
//
// The real scheduler runs on the Qt event loop. Tests use ManualScheduler,
// which runs due steps in time order when the test calls advance().

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace zv {

// The shared state of one task: a handle and the steps that belong to it.
struct TaskState {
    std::atomic<bool> cancelled{false};
    int pendingSteps = 0;  // main thread only
};

using TaskToken = std::shared_ptr<TaskState>;

// Owns one pending task; cancels it when cancelled, reassigned or destroyed.
class Task {
public:
    Task() = default;
    explicit Task(TaskToken token) : token_(std::move(token)) {}
    Task(Task&& other) noexcept : token_(std::move(other.token_)) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            cancel();
            token_ = std::move(other.token_);
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { cancel(); }

    // Drops every step of the task that has not run yet.
    void cancel() {
        if (token_) token_->cancelled = true;
        token_.reset();
    }
    // True while some step of the task is still to run.
    bool isPending() const { return token_ && !token_->cancelled && token_->pendingSteps > 0; }
    // Whether the task was cancelled (true for an empty handle); work on other
    // threads may poll it through the token.
    const TaskToken& token() const { return token_; }

private:
    TaskToken token_;
};

class Scheduler {
public:
    virtual ~Scheduler() = default;

    // Seconds since 1 January 2001, 00:00 UTC.
    virtual double now() const = 0;

    // Runs fn once, `seconds` from now (a negative delay counts as 0).
    Task after(double seconds, std::function<void()> fn);

    // Fire-and-forget: the step runs unless the scheduler goes away first.
    void detach(double seconds, std::function<void()> fn);

    // Adds a further step to an existing task: runs fn after `seconds` unless
    // the task is cancelled by then. Used to build multi-step waits that one
    // handle cancels.
    void schedule(const TaskToken& token, double seconds, std::function<void()> fn);

    // Runs `work` off the main thread, then `then(result)` on the main thread.
    // Cancelling the returned task drops the continuation; the work itself can
    // poll the token's `cancelled` flag to stop early.
    template <class Work, class Then>
    Task background(Work work, Then then) {
        using Result = std::invoke_result_t<Work&>;
        auto token = std::make_shared<TaskState>();
        token->pendingSteps = 1;
        auto job = [work = std::move(work), then = std::move(then)]() mutable -> std::function<void()> {
            if constexpr (std::is_void_v<Result>) {
                work();
                return [then = std::move(then)]() mutable { then(); };
            } else {
                auto result = std::make_shared<Result>(work());
                return [then = std::move(then), result]() mutable { then(std::move(*result)); };
            }
        };
        runBackground(token, std::move(job));
        return Task(std::move(token));
    }

    // The shared instance used by the running application. Tests install a
    // ManualScheduler with setShared before creating the objects they test.
    static Scheduler& shared();
    static void setShared(Scheduler* scheduler);  // nullptr restores the real one

protected:
    // A step whose time has come: runs fn unless its task was cancelled.
    static void runStep(const TaskToken& token, std::function<void()>& fn);
    virtual void enqueue(const TaskToken& token, double seconds, std::function<void()> fn) = 0;
    // Runs job on a worker; the continuation it returns runs on the main
    // thread through runStep.
    virtual void runBackground(const TaskToken& token, std::function<std::function<void()>()> job) = 0;
};

// Pause-aware wait: runs fn as soon as `paused()` is false, checking again
// every 150 ms while it is true. The steps belong to `token`, so cancelling
// that task ends the wait at once. When not paused, fn runs right away.
void whenUnpaused(Scheduler& scheduler, const TaskToken& token, std::function<bool()> paused,
                  std::function<void()> fn);

// Convenience: a task that waits `seconds`, then waits while paused, then runs fn.
Task afterUnpaused(Scheduler& scheduler, double seconds, std::function<bool()> paused, std::function<void()> fn);

inline constexpr double kPausePollSeconds = 0.15;

}  // namespace zv
