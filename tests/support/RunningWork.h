#pragma once
// What keeps a view busy: the QML timers that are running and the animations
// that are running under an object, each as "type (QML file)". A screen at
// rest lists nothing here (apart from what it is meant to run), so that the
// window draws nothing while nobody looks on.

#include <QObject>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSet>
#include <QStringList>

namespace zv::testing {

inline void collectRunningWork(QObject* object, QSet<QObject*>& seen, QStringList& out) {
    if (!object || seen.contains(object)) return;
    seen.insert(object);
    const QByteArray type = object->metaObject()->className();
    if (type.contains("Timer") || type.contains("Animation") || type.contains("Animator")) {
        const QVariant running = object->property("running");
        if (running.isValid() && running.toBool()) {
            const QQmlContext* context = qmlContext(object);
            out << QStringLiteral("%1 (%2)").arg(QString::fromLatin1(type),
                                                 context ? context->baseUrl().fileName() : QStringLiteral("-"));
        }
    }
    for (QObject* child : object->children()) collectRunningWork(child, seen, out);
    if (auto* item = qobject_cast<QQuickItem*>(object))
        for (QQuickItem* child : item->childItems()) collectRunningWork(child, seen, out);
}

inline QStringList runningWork(QObject* root) {
    QSet<QObject*> seen;
    QStringList out;
    collectRunningWork(root, seen, out);
    return out;
}

// Only the running timers of runningWork.
inline QStringList runningTimers(QObject* root) {
    QStringList out;
    for (const QString& entry : runningWork(root))
        if (entry.contains(QLatin1String("Timer"))) out << entry;
    return out;
}

}  // namespace zv::testing
