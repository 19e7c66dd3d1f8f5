#pragma once
// The turn timer of a card table. A session starts it when a person's turn
// begins, stops it when they act, may extend it when they ask for more time,
// and gives it the action to take when the time runs out (usually a safe move
// played for them). The clock bar draws the part of `total` left until
// `deadline`.
//
// Idle: no deadline. Running: a deadline and one pending expiry. Only the
// expiry runs the handler, once per deadline; it counts the turns that ran
// out one after another in `expiredInARow`, which `stop(true)` resets.

#include "platform/Scheduler.h"

#include <QObject>

#include <functional>
#include <optional>

namespace zv {

class TurnClock : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isRunning READ isRunning NOTIFY deadlineChanged)
    Q_PROPERTY(double deadline READ deadlineOrZero NOTIFY deadlineChanged)
    Q_PROPERTY(double total READ total NOTIFY totalChanged)
    Q_PROPERTY(int expiredInARow READ expiredInARow NOTIFY expiredInARowChanged)
public:
    // `soloClock` gives the player's turn length in seconds (the settings'
    // clock); it is asked each time a turn starts without a length.
    explicit TurnClock(Scheduler& scheduler, std::function<int()> soloClock, QObject* parent = nullptr);
    // A clock on the shared scheduler that reads the shared settings.
    explicit TurnClock(QObject* parent = nullptr);
    ~TurnClock() override;

    // Times a new turn of `seconds` (the settings' clock when none), replacing
    // any turn being timed. A length of 0 or less leaves the clock idle.
    void start(std::optional<double> seconds, std::function<void()> onExpire);
    // Adds time to the running turn; nothing when idle. A negative amount that
    // puts the deadline in the past expires the turn at once.
    Q_INVOKABLE void extend(double seconds);
    // Ends timing without running the handler; `resetStreak` also sets
    // expiredInARow back to 0.
    Q_INVOKABLE void stop(bool resetStreak = false);

    bool isRunning() const { return deadline_.has_value(); }
    std::optional<double> deadline() const { return deadline_; }
    double deadlineOrZero() const { return deadline_.value_or(0.0); }
    double total() const { return total_; }
    int expiredInARow() const { return expiredInARow_; }

    // Seconds left, never below 0; 0 when idle.
    Q_INVOKABLE double secondsLeft() const;

signals:
    void deadlineChanged();
    void totalChanged();
    void expiredInARowChanged();

private:
    void scheduleExpiry(double delay);
    void expire();
    void setDeadline(std::optional<double> deadline);
    void setTotal(double total);

    Scheduler& scheduler_;
    std::function<int()> soloClock_;
    std::optional<double> deadline_;
    double total_ = 0;
    int expiredInARow_ = 0;
    std::function<void()> onExpire_;
    Task task_;
};

}  // namespace zv
