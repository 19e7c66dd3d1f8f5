#pragma once
// The controls of a watched table: pause, speed, whether the players' hands
// are shown, and the clean recording mode. Sessions obey two rules while a
// table is watched: before each step they pace they wait while it is paused
// (checking every 150 ms), and every pause between steps is divided by the
// speed factor (1, 2 or 4).

#include "platform/Scheduler.h"

#include <QObject>

#include <functional>

namespace zv {

class WatchPlay : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool paused READ paused WRITE setPaused NOTIFY pausedChanged)
    Q_PROPERTY(int speed READ speedRaw WRITE setSpeedRaw NOTIFY speedChanged)
    Q_PROPERTY(bool showHands READ showHands WRITE setShowHands NOTIFY showHandsChanged)
    Q_PROPERTY(bool clean READ clean WRITE setClean NOTIFY cleanChanged)
public:
    enum class Speed { normal = 0, fast = 1, turbo = 2 };
    Q_ENUM(Speed)

    explicit WatchPlay(QObject* parent = nullptr);

    static double factor(Speed speed);

    bool paused() const { return paused_; }
    Speed speed() const { return speed_; }
    int speedRaw() const { return static_cast<int>(speed_); }
    bool showHands() const { return showHands_; }
    bool clean() const { return clean_; }

    void setPaused(bool paused);
    void setSpeed(Speed speed);
    // From the watch bar: 0 normal, 1 fast, 2 turbo; other values are ignored.
    void setSpeedRaw(int raw);
    void setShowHands(bool show);
    void setClean(bool clean);

    // `seconds` divided by the current speed factor.
    Q_INVOKABLE double scaled(double seconds) const;

    // Runs `then` as soon as the table is not paused (at once when it is not),
    // polling every 150 ms; the wait belongs to `token`, so cancelling that
    // task ends it at once.
    void waitWhilePaused(Scheduler& scheduler, const TaskToken& token, std::function<void()> then);

signals:
    void pausedChanged();
    void speedChanged();
    void showHandsChanged();
    void cleanChanged();

private:
    bool paused_ = false;
    Speed speed_ = Speed::normal;
    bool showHands_ = true;
    bool clean_ = false;
};

}  // namespace zv
