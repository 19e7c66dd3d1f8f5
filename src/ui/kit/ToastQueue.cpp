/*
 * Shows the first notice of a store's queue and removes it when its time is up. The store is
 * reached only by property and method names, and its change signal drives readQueue(). A timer's
 * end calls dismissToast(), the store's removal raises that signal, and readQueue() then starts
 * the next notice.
 */
#include "ui/kit/ToastQueue.h"

#include <QMetaMethod>
#include <QMetaProperty>

namespace zv::ui {

ToastQueue::ToastQueue(QObject* parent) : ToastQueue(Scheduler::shared(), parent) {}

ToastQueue::ToastQueue(Scheduler& scheduler, QObject* parent) : QObject(parent), scheduler_(scheduler) {}

ToastQueue::~ToastQueue() { task_.cancel(); }

void ToastQueue::setProgress(QObject* progress) {
    if (progress_ == progress) return;
    disconnect(watch_);
    progress_ = progress;
    if (progress) {
        const QMetaObject* meta = progress->metaObject();
        const int index = meta->indexOfProperty("toasts");
        if (index >= 0) {
            const QMetaProperty property = meta->property(index);
            if (property.hasNotifySignal()) {
                // The notify signal is known only at run time, so the slot is looked up as a
                // QMetaMethod too.
                const QMetaMethod slot = metaObject()->method(metaObject()->indexOfSlot("readQueue()"));
                watch_ = connect(progress, property.notifySignal(), this, slot);
            }
        }
    }
    emit progressChanged();
    // Picks up notices queued before the store was attached, and clears the card when the store is
    // null.
    readQueue();
}

QVariantList ToastQueue::queue() const {
    if (!progress_) return {};
    return progress_->property("toasts").toList();
}

void ToastQueue::readQueue() {
    const QVariantList toasts = queue();
    const QVariantMap first = toasts.isEmpty() ? QVariantMap{} : toasts.first().toMap();
    const QString firstId = first.value(QStringLiteral("id")).toString();
    // Appending to the queue leaves the first id unchanged, so the running timer is not restarted.
    if (firstId == currentId_) return;

    // A new first notice, or none: the old card's task ends here (its removal
    // finds nothing once the store has moved on), and a new card gets its own.
    const QString leaving = currentId_;
    // The new state is in place before any signal or removal below, since either may re-enter
    // readQueue().
    task_.cancel();
    current_ = firstId.isEmpty() ? QVariantMap{} : first;
    currentId_ = firstId;
    if (!firstId.isEmpty()) {
        // Guards against the timer firing after this object is gone.
        QPointer<ToastQueue> self(this);
        task_ = scheduler_.after(kToastSeconds, [self, firstId] {
            if (self) self->dismissToast(firstId);
        });
    }
    emit currentChanged();
    if (!leaving.isEmpty()) dismissToast(leaving);
}

void ToastQueue::dismissToast(const QString& id) {
    if (id.isEmpty()) return;
    // Repeats for consecutive notices with the same id; removal can change the store, so
    // everything is read afresh each round.
    while (progress_) {
        const QVariantList toasts = queue();
        if (toasts.isEmpty() || toasts.first().toMap().value(QStringLiteral("id")).toString() != id) return;
        const int before = static_cast<int>(toasts.size());
        QMetaObject::invokeMethod(progress_, "removeFirstToast");
        // Without this check, a store that keeps its first notice would loop forever.
        if (queue().size() >= before) return;  // the store did not remove it
    }
}

}  // namespace zv::ui
