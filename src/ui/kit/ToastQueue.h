#pragma once
// The timing behind the toast host: which progress notice is on screen and
// when it goes.
//
// The store (a ProgressStore, or any object of the same shape: a `toasts`
// list property of maps with an "id", its change signal, and an invokable
// removeFirstToast()) owns the queue and appends to it. The host shows the
// first notice; each shown notice gets one timed task of 3.4 seconds, bound
// to the notice's id. When the task ends, whether its time ran out or it was
// cancelled because the first notice changed, it removes its notice from the
// store, which makes the next one first and starts the next task. So notices
// are shown one after another in push order, each for 3.4 seconds, and only
// one task exists at a time however long the queue is.
//
// Pushing more notices only lengthens the queue: the shown notice and its
// timer are left alone. Emptying the queue from outside (a reset) takes the
// shown notice away at once and cancels its task, whose removal then finds
// nothing.

#include "platform/Scheduler.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace zv::ui {

inline constexpr double kToastSeconds = 3.4;

class ToastQueue : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* progress READ progress WRITE setProgress NOTIFY progressChanged)
    // The shown notice, {id, kind, icon, title, subtitle}; empty when idle.
    Q_PROPERTY(QVariantMap current READ current NOTIFY currentChanged)
    Q_PROPERTY(QString currentId READ currentId NOTIFY currentChanged)
    Q_PROPERTY(bool showing READ showing NOTIFY currentChanged)

public:
    explicit ToastQueue(QObject* parent = nullptr);
    ToastQueue(Scheduler& scheduler, QObject* parent = nullptr);
    ~ToastQueue() override;

    QObject* progress() const { return progress_; }
    void setProgress(QObject* progress);

    const QVariantMap& current() const { return current_; }
    QString currentId() const { return currentId_; }
    bool showing() const { return !currentId_.isEmpty(); }
    // Whether the shown notice's timed task is waiting.
    bool waiting() const { return task_.isPending(); }

    // Removes from the store's queue the notices whose id is `id`. Ids are
    // unique and only the first notice is ever shown, so this removes the
    // first notice when it carries the id; any other id changes nothing.
    Q_INVOKABLE void dismissToast(const QString& id);

signals:
    void progressChanged();
    void currentChanged();

private slots:
    void readQueue();

private:
    QVariantList queue() const;

    Scheduler& scheduler_;
    QPointer<QObject> progress_;
    QMetaObject::Connection watch_;
    QVariantMap current_;
    QString currentId_;
    Task task_;
};

}  // namespace zv::ui
