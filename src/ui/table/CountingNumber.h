#pragma once
// The state of a counting text: the number it shows while a rise is counted
// up. The first value never counts; a later rise with `animate` on restarts a
// count from the previous target; any other change shows at once. A finishing
// step on the shared Scheduler marks the count done delay + duration + 0.1 s
// after it began, which stops the per-frame redraws (`counting`).

#include "platform/Scheduler.h"

#include <QObject>
#include <QtQml/qqmlparserstatus.h>
#include <QtQml/qqmlregistration.h>

namespace zv::table {

class CountingNumber : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(double value READ valueNumber WRITE setValueNumber NOTIFY valueChanged)
    Q_PROPERTY(bool animate READ animate WRITE setAnimate NOTIFY animateChanged)
    Q_PROPERTY(double delay READ delay WRITE setDelay NOTIFY delayChanged)
    Q_PROPERTY(double duration READ duration WRITE setDuration NOTIFY durationChanged)
    // The number on screen now; `refresh()` re-reads the clock.
    Q_PROPERTY(double shown READ shownNumber NOTIFY shownChanged)
    // True while the text needs a redraw on every frame.
    Q_PROPERTY(bool counting READ counting NOTIFY countingChanged)

public:
    explicit CountingNumber(QObject* parent = nullptr);

    qint64 value() const { return value_; }
    void setValue(qint64 value);
    // QML numbers: whole numbers within ±2^53, rounded on the way in.
    double valueNumber() const { return static_cast<double>(value_); }
    void setValueNumber(double value);
    bool animate() const { return animate_; }
    void setAnimate(bool animate);
    double delay() const { return delay_; }
    void setDelay(double seconds);
    double duration() const { return duration_; }
    void setDuration(double seconds);

    qint64 shown() const;
    double shownNumber() const { return static_cast<double>(shown()); }
    bool counting() const { return animate_ && !done_; }

    // Announces a new shown number (called on every display frame while counting).
    Q_INVOKABLE void refresh();

    void classBegin() override;
    void componentComplete() override;

signals:
    void valueChanged();
    void animateChanged();
    void delayChanged();
    void durationChanged();
    void shownChanged();
    void countingChanged();

private:
    void setDone(bool done);
    void restartFinishing();

    qint64 value_ = 0;
    bool animate_ = false;
    double delay_ = 0;
    double duration_ = 0;
    qint64 from_ = 0;
    bool started_ = false;  // false: the distant past
    double startedAt_ = 0;
    bool done_ = true;
    bool building_ = false;  // inside a QML object creation: values are initial
    bool hasValue_ = false;
    Task finishing_;
};

}  // namespace zv::table
