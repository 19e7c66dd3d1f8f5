#pragma once
// The application's scheduler: steps run from the Qt event loop of the main
// thread; background work runs on the scheduler's own thread pool.

#include "platform/Scheduler.h"
#include "platform/StepQueue.h"

#include <QObject>
#include <QThreadPool>
#include <QTimer>


namespace zv {

class QtScheduler final : public QObject, public Scheduler {
    Q_OBJECT
public:
    explicit QtScheduler(QObject* parent = nullptr);
    ~QtScheduler() override;

    double now() const override;

protected:
    void enqueue(const TaskToken& token, double seconds, std::function<void()> fn) override;
    void runBackground(const TaskToken& token, std::function<std::function<void()>()> job) override;

private:
    double monotonic() const;
    void rearm();
    void fire();

    QTimer timer_;
    QThreadPool pool_;
    StepQueue queue_;  // due times in monotonic seconds
};

}  // namespace zv
