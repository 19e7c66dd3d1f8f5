#pragma once
// What the turn-clock bar shows, worked out from a clock's `deadline` and
// `total` and the time now, redrawn at most 20 times a second while a turn
// is timed and not at all otherwise.
//
// - remaining R = deadline − now, never below 0;
// - the bar's fill F = R / total, at most 1; 0 when total is not above 0;
// - the last 10 seconds (10 exactly included) are a warning: red, and the
//   row blinks, at full opacity when ⌊3R⌋ is odd and at 0.65 when it is even,
//   so it rests at 0.65 once the time is out;
// - the seconds shown are R rounded up.
//
// "More time" either asks the owner (when it handles extra time itself) or
// extends the clock by 15 seconds.
//
// The clock is any object with the properties `deadline` (seconds since 2001)
// and `total`, and `isRunning` (a TurnClock, or a stand-in of the same shape),
// and, for the bar's own extension, an invokable extend(double).

#include "platform/Scheduler.h"

#include <QObject>
#include <QString>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace zv::ui {

inline constexpr double kClockBarWarningSeconds = 10;
inline constexpr double kClockBarExtraSeconds = 15;
inline constexpr double kClockBarFrameInterval = 0.05;

struct ClockBarFrame {
    double remaining = 0;
    double fraction = 0;
    bool warning = false;
    double opacity = 1;
    long long seconds = 0;
};

ClockBarFrame clockBarFrame(double deadline, double total, double now) noexcept;

class ClockBarModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* clock READ clock WRITE setClock NOTIFY clockChanged)
    // The owner handles "More time" itself: the bar only reports extendRequested.
    Q_PROPERTY(bool ownExtend READ ownExtend WRITE setOwnExtend NOTIFY ownExtendChanged)
    Q_PROPERTY(bool active READ active NOTIFY frameChanged)
    Q_PROPERTY(double remaining READ remaining NOTIFY frameChanged)
    Q_PROPERTY(double fraction READ fraction NOTIFY frameChanged)
    Q_PROPERTY(bool warning READ warning NOTIFY frameChanged)
    Q_PROPERTY(double rowOpacity READ rowOpacity NOTIFY frameChanged)
    Q_PROPERTY(int seconds READ seconds NOTIFY frameChanged)
    // The seconds shown, as a screen reader says them: "27 seconds".
    Q_PROPERTY(QString secondsText READ secondsText NOTIFY frameChanged)
    Q_PROPERTY(double total READ total NOTIFY frameChanged)

public:
    explicit ClockBarModel(QObject* parent = nullptr);
    ClockBarModel(Scheduler& scheduler, QObject* parent = nullptr);
    ~ClockBarModel() override;

    QObject* clock() const { return clock_; }
    void setClock(QObject* clock);
    bool ownExtend() const { return ownExtend_; }
    void setOwnExtend(bool own);

    bool active() const { return deadline_.has_value(); }
    double remaining() const { return frame_.remaining; }
    double fraction() const { return frame_.fraction; }
    bool warning() const { return frame_.warning; }
    double rowOpacity() const { return frame_.opacity; }
    int seconds() const { return static_cast<int>(frame_.seconds); }
    QString secondsText() const;
    double total() const { return total_; }
    // Whether a redraw is pending (only while a turn is timed).
    bool ticking() const { return tick_.isPending(); }

    // The "More time" button.
    Q_INVOKABLE void moreTime();
    // Seconds since 2001 on the bar's scheduler.
    Q_INVOKABLE double now() const { return scheduler_.now(); }

signals:
    void clockChanged();
    void ownExtendChanged();
    void frameChanged();
    void extendRequested();

private slots:
    void onClockChanged();

private:
    void readClock();
    void redraw();

    Scheduler& scheduler_;
    QPointer<QObject> clock_;
    bool ownExtend_ = false;
    std::optional<double> deadline_;
    double total_ = 0;
    ClockBarFrame frame_;
    Task tick_;
    QList<QMetaObject::Connection> connections_;
};

}  // namespace zv::ui
