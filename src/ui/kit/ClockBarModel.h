#pragma once
// What the turn-clock bar shows, worked out from a clock's `deadline` and
// `total` and the time now. It is redrawn only when something a person could
// see has changed, and at most three times a second: the time left is read on
// the beat of the warning's blink (every third of a second, which is also
// when the seconds shown turn), and a beat at which the drawn length of the
// bar (in whole device pixels of its `length`), the seconds and the blink are
// all as they were is skipped. Nothing is redrawn while no turn is timed or
// the bar is not shown.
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
// The beat on which the bar is redrawn: a third of a second of the time left.
inline constexpr double kClockBarBeat = 1.0 / 3.0;

struct ClockBarFrame {
    double remaining = 0;
    double fraction = 0;
    bool warning = false;
    double opacity = 1;
    long long seconds = 0;
};

ClockBarFrame clockBarFrame(double deadline, double total, double now) noexcept;

// The bar's fill drawn at a length of `length` device pixels: the fraction
// rounded to whole pixels (the fraction itself when the length is unknown).
double clockBarDrawnFraction(double fraction, double length) noexcept;

// The time left at which the bar is next redrawn, after a frame drawn with
// `remaining` seconds left: the first beat (a whole number of thirds of a
// second left, read a moment after it) at which the seconds shown, the
// warning, the blink or the drawn length (at `length` device pixels; 0:
// unknown, so any beat) differ from that frame. Nothing once the time is out.
std::optional<double> clockBarNextRedraw(double remaining, double total, double length) noexcept;

class ClockBarModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* clock READ clock WRITE setClock NOTIFY clockChanged)
    // The owner handles "More time" itself: the bar only reports extendRequested.
    Q_PROPERTY(bool ownExtend READ ownExtend WRITE setOwnExtend NOTIFY ownExtendChanged)
    Q_PROPERTY(bool active READ active NOTIFY frameChanged)
    Q_PROPERTY(double remaining READ remaining NOTIFY frameChanged)
    Q_PROPERTY(double fraction READ fraction NOTIFY frameChanged)
    // The full bar's drawn length in device pixels (its width times the
    // screen's pixel ratio); 0 when unknown, and the bar is then redrawn at
    // every beat.
    Q_PROPERTY(double length READ length WRITE setLength NOTIFY lengthChanged)
    // The fill as drawn: `fraction` rounded to whole pixels of `length`.
    Q_PROPERTY(double drawnFraction READ drawnFraction NOTIFY frameChanged)
    // Whether the bar is on screen; a bar not shown is not redrawn.
    Q_PROPERTY(bool shown READ shown WRITE setShown NOTIFY shownChanged)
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
    double length() const { return length_; }
    void setLength(double length);
    bool shown() const { return shown_; }
    void setShown(bool shown);

    bool active() const { return deadline_.has_value(); }
    double remaining() const { return frame_.remaining; }
    double fraction() const { return frame_.fraction; }
    double drawnFraction() const { return clockBarDrawnFraction(frame_.fraction, length_); }
    bool warning() const { return frame_.warning; }
    double rowOpacity() const { return frame_.opacity; }
    int seconds() const { return static_cast<int>(frame_.seconds); }
    QString secondsText() const;
    double total() const { return total_; }
    // Whether a redraw is pending (only while a turn is timed and shown).
    bool ticking() const { return tick_.isPending(); }
    // Seconds from now to the pending redraw; negative when none is pending.
    double nextRedrawIn() const;

    // The "More time" button.
    Q_INVOKABLE void moreTime();
    // Seconds since 2001 on the bar's scheduler.
    Q_INVOKABLE double now() const { return scheduler_.now(); }

signals:
    void clockChanged();
    void ownExtendChanged();
    void lengthChanged();
    void shownChanged();
    void frameChanged();
    void extendRequested();

private slots:
    void onClockChanged();

private:
    void readClock();
    // Draws the frame for `remaining` seconds left (the time now when not
    // given) and books the next one.
    void redraw(std::optional<double> remaining = std::nullopt);

    Scheduler& scheduler_;
    QPointer<QObject> clock_;
    bool ownExtend_ = false;
    double length_ = 0;
    bool shown_ = true;
    std::optional<double> deadline_;
    double total_ = 0;
    ClockBarFrame frame_;
    Task tick_;
    double tickDue_ = 0;
    QList<QMetaObject::Connection> connections_;
};

}  // namespace zv::ui
